// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Print command at the resolutions printers really have: the page read back with
// poppler is the 300-dpi page, word for word and place for place, and looks the same.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "shell/Aplicacion.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Ventanas.h"

namespace {
struct TPalabra {
    QString texto;
    double x0, y0, x1, y1;  // points, y downwards
};

// The words of a PDF page with their boxes, as pdftotext -bbox gives them.
std::vector<TPalabra> Palabras(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<TPalabra> r;
    for (auto m = palabra.globalMatch(html); m.hasNext();) {
        const auto x = m.next();
        r.push_back({x.captured(5), x.captured(1).toDouble(), x.captured(2).toDouble(), x.captured(3).toDouble(),
                     x.captured(4).toDouble()});
    }
    return r;
}

// The page as a grey picture at a low resolution.
QImage Pagina(const QString& pdf, const QString& base) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                         QStringLiteral("50"), QStringLiteral("-singlefile"), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

bool Solapan(const TPalabra& a, const TPalabra& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

class PruebaImpresion : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paginaIgualACualquierResolucion_data();
    void paginaIgualACualquierResolucion();
    void ordenImprimirAUnFichero();

private:
    // The window's print path on a PDF printer of ppp dots per inch.
    QString Imprime(int ppp, const QString& nombre);
    std::vector<std::string> mensajes;
    QTemporaryDir carpeta;
};

void PruebaImpresion::init() {
    CreaVentanasRecogiendo(mensajes);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    Caracteristicas->EdLugar->setText(QStringLiteral("Ourense"));
    Caracteristicas->BitBtn1Click();
    QVERIFY(mensajes.empty());
}

void PruebaImpresion::cleanup() {
    DestruyeVentanasRecogidas();
}

QString PruebaImpresion::Imprime(int ppp, const QString& nombre) {
    // As the window's command makes it, then set as a printer of that resolution would be.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setResolution(ppp);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setOutputFileName(carpeta.filePath(nombre));
    if (!MainForm->ImprimeEn(impresora)) return {};
    return carpeta.filePath(nombre);
}

void PruebaImpresion::paginaIgualACualquierResolucion_data() {
    QTest::addColumn<int>("ppp");
    QTest::newRow("600 dpi, a laser printer") << 600;
    QTest::newRow("1200 dpi, the PDF printer") << 1200;
    QTest::newRow("150 dpi, a draft mode") << 150;
}

void PruebaImpresion::paginaIgualACualquierResolucion() {
    QFETCH(int, ppp);
    const QString referencia = Imprime(300, QStringLiteral("p300.pdf"));
    QVERIFY(!referencia.isEmpty());
    const QString pdf = Imprime(ppp, QStringLiteral("p%1.pdf").arg(ppp));
    QVERIFY(!pdf.isEmpty());
    QVERIFY(mensajes.empty());

    const std::vector<TPalabra> a = Palabras(referencia), b = Palabras(pdf);
    QVERIFY2(a.size() > 20, "the 300-dpi page has its title, legend and hour numbers");
    QCOMPARE(b.size(), a.size());
    double peor = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        QCOMPARE(b[i].texto, a[i].texto);
        for (double d : {b[i].x0 - a[i].x0, b[i].y0 - a[i].y0, b[i].x1 - a[i].x1, b[i].y1 - a[i].y1})
            peor = std::max(peor, std::fabs(d));
    }
    QVERIFY2(peor < 0.5, qPrintable(QStringLiteral("a word moved by %1 pt").arg(peor)));

    // Every word on the page, and the title's words apart from each other.
    for (const TPalabra& w : b) {
        QVERIFY2(w.x0 >= 0 && w.x1 <= 595.3 && w.y0 >= 0 && w.y1 <= 841.9, qPrintable(w.texto));
    }
    std::vector<TPalabra> titulo;
    for (const TPalabra& w : b)
        if (w.y1 < 60) titulo.push_back(w);
    QStringList textos;
    for (const TPalabra& w : titulo) textos << w.texto;
    QCOMPARE(textos, (QStringList{"ORVANTO", "v1.2", "Ourense", "Verano", "-", "Otoño"}));
    for (std::size_t i = 0; i < titulo.size(); ++i)
        for (std::size_t j = i + 1; j < titulo.size(); ++j)
            QVERIFY2(!Solapan(titulo[i], titulo[j]), qPrintable(titulo[i].texto + " over " + titulo[j].texto));
    // The legend inside the page border (50 dots from the sides at 300 dpi: 12 pt).
    for (const TPalabra& w : b)
        if (w.y0 > 700) QVERIFY2(w.x1 < 595.3 - 12.0, qPrintable(w.texto));

    // The pens are as wide as at 300 dpi: the pictures of both pages are the same.
    const QImage x = Pagina(referencia, carpeta.filePath(QStringLiteral("r300"))),
                 y = Pagina(pdf, carpeta.filePath(QStringLiteral("r%1").arg(ppp)));
    QVERIFY(!x.isNull());
    QCOMPARE(y.size(), x.size());
    // The printer may place its margin a fraction of a dot apart, which moves the
    // antialiasing of the thin lines a little; pens four times too thin would halve the ink.
    long oscurosX = 0, oscurosY = 0;
    double tintaX = 0.0, tintaY = 0.0;
    for (int j = 0; j < x.height(); ++j) {
        const uchar* fx = x.constScanLine(j);
        const uchar* fy = y.constScanLine(j);
        for (int i = 0; i < x.width(); ++i) {
            oscurosX += fx[i] < 128;
            oscurosY += fy[i] < 128;
            tintaX += 255 - fx[i];
            tintaY += 255 - fy[i];
        }
    }
    QVERIFY(oscurosX > 2000);
    QVERIFY2(std::abs(oscurosY - oscurosX) < oscurosX / 10,
             qPrintable(QStringLiteral("%1 dark pixels, %2 at 300 dpi").arg(oscurosY).arg(oscurosX)));
    QVERIFY2(std::fabs(tintaY - tintaX) < tintaX / 20,
             qPrintable(QStringLiteral("ink %1, %2 at 300 dpi").arg(tintaY).arg(tintaX)));
}

// The Print command itself: its dialog accepted with the printer writing to a file.
void PruebaImpresion::ordenImprimirAUnFichero() {
    const QString referencia = Imprime(300, QStringLiteral("ref.pdf"));
    const QString destino = carpeta.filePath(QStringLiteral("orden.pdf"));
    bool visto = false;
    AlAbrirseModal([&](QWidget* w) {
        auto* dialogo = qobject_cast<QPrintDialog*>(w);
        if (!dialogo) {
            w->close();
            return;
        }
        visto = true;
        dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo->printer()->setPageSize(QPageSize(QPageSize::A4));
        dialogo->printer()->setOutputFileName(destino);
        // The dialog's own fields win on accept: point the file field at the same name.
        for (auto* campo : dialogo->findChildren<QLineEdit*>())
            if (campo->objectName() == QStringLiteral("filename")) campo->setText(destino);
        dialogo->accept();
    });
    MainForm->Imprimir1Click();
    QVERIFY(visto);
    QVERIFY(mensajes.empty());
    QVERIFY2(QFileInfo::exists(destino), "the Print command wrote no page");
    const std::vector<TPalabra> a = Palabras(referencia), b = Palabras(destino);
    QCOMPARE(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        QCOMPARE(b[i].texto, a[i].texto);
        QVERIFY(std::fabs(b[i].x0 - a[i].x0) < 0.5 && std::fabs(b[i].y0 - a[i].y0) < 0.5);
    }
}

QTEST_MAIN(PruebaImpresion)
#include "qtest_Impresion.moc"
