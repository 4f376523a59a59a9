// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a desktop: Qt's standard dialogs in Spanish, the open and save dialogs
// starting in the folder of the last design (else the documents folder), and the installed
// examples offered by the open dialog. Each test has a home of its own.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "drawing/Dibujo.h"
#include "shell/About.h"
#include "shell/Aplicacion.h"
#include "shell/Escritorio.h"
#include "shell/VentanaPrincipal.h"
#include "shell/Presentacion.h"
#include "shell/Ventanas.h"

namespace {
// Types a file name into the dialog's own box and confirms, as the user does.
void Elige(QFileDialog* d, const QString& ruta) {
    const QFileInfo info(ruta);
    d->setDirectory(info.absolutePath());
    d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(info.fileName());
    static_cast<QDialog*>(d)->accept();
    if (d->isVisible()) d->reject();
}

struct TVisto {
    QString carpeta;
    QList<QUrl> lateral;
    QString buscarEn, aceptar, titulo;
};

TVisto Mira(QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    if (!d) return {};
    TVisto v;
    v.carpeta = QDir(d->directory()).absolutePath();
    v.lateral = d->sidebarUrls();
    if (auto* l = d->findChild<QLabel*>(QStringLiteral("lookInLabel"))) v.buscarEn = l->text();
    if (auto* caja = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (auto* b = caja->button(d->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                : QDialogButtonBox::Save))
            v.aceptar = b->text();
    v.titulo = d->windowTitle();
    return v;
}
}  // namespace

class PruebaEscritorio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void losDialogosHablanEspanol();
    void abrirEmpiezaEnDocumentosYLuegoEnLaUltimaCarpeta();
    void guardarRecuerdaSuCarpetaParaAbrir();
    void unaCarpetaQueYaNoExisteVuelveADocumentos();
    void sinDocumentosEmpiezaEnLaCasa();
    void abrirOfreceLosEjemplosInstalados();
    void laLineaDeContactoEsUnaYCabeEntera();

private:
    // Opens the main window's open dialog, looks at it, then chooses ruta or cancels.
    TVisto AbreYElige(const QString& ruta);

    std::unique_ptr<QTemporaryDir> casa;
    QString documentos, ejemplos;
    std::vector<std::string> mensajes;
    bool traducido = false;
};

void PruebaEscritorio::initTestCase() {
    PreparaAplicacion(*qApp);
    traducido = QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:");
}

void PruebaEscritorio::init() {
    casa = std::make_unique<QTemporaryDir>();
    QVERIFY(casa->isValid());
    qputenv("HOME", casa->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", casa->filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", casa->filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", casa->filePath(QStringLiteral("sistema")).toLocal8Bit());
    documentos = casa->filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documentos));
    ejemplos = casa->filePath(QStringLiteral("sistema/orvanto/ejemplos"));
    QVERIFY(QDir().mkpath(ejemplos));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTO_FUENTES "/examples/ejemplo.sol"), ejemplos + QStringLiteral("/ejemplo.sol")));

    CreaVentanasRecogiendo(mensajes);
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

void PruebaEscritorio::cleanup() {
    DestruyeVentanasRecogidas();
    casa.reset();
}

TVisto PruebaEscritorio::AbreYElige(const QString& ruta) {
    TVisto visto;
    AlAbrirseModal([&](QWidget* w) {
        visto = Mira(w);
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) {
            w->hide();
            return;
        }
        if (ruta.isEmpty()) {
            d->reject();
            return;
        }
        // an opened design goes on to the parameter window: close it again
        AlAbrirseModal([](QWidget* w) {
            if (w == Caracteristicas) w->hide();
        });
        Elige(d, ruta);
    });
    MainForm->OpenItemClick();
    return visto;
}

void PruebaEscritorio::losDialogosHablanEspanol() {
    QVERIFY2(traducido, "qtbase_es.qm (qt6-translations-l10n) is not installed");
    const TVisto abrir = AbreYElige(QString());
    QCOMPARE(abrir.buscarEn, QStringLiteral("Ver en:"));
    QCOMPARE(abrir.aceptar, QStringLiteral("&Abrir"));
    Caracteristicas->BitBtn1Click();
    TVisto guardar;
    AlAbrirseModal([&](QWidget* w) {
        guardar = Mira(w);
        static_cast<QDialog*>(w)->reject();
    });
    MainForm->SaveItemClick();
    QCOMPARE(guardar.titulo, QStringLiteral("Guardar el Reloj..."));
    QCOMPARE(guardar.aceptar, QStringLiteral("&Guardar"));
    // the question before replacing a file
    QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
             QStringLiteral("El fichero %1 ya existe.\n¿Desea reemplazarlo?"));
}

void PruebaEscritorio::abrirEmpiezaEnDocumentosYLuegoEnLaUltimaCarpeta() {
    const QString otra = casa->filePath(QStringLiteral("proyectos/pared sur"));
    QVERIFY(QDir().mkpath(otra));
    QVERIFY(QFile::copy(ejemplos + QStringLiteral("/ejemplo.sol"), otra + QStringLiteral("/reloj.sol")));
    // never from the program's own folder, which once installed is /usr/bin
    QCOMPARE(AbreYElige(otra + QStringLiteral("/reloj.sol")).carpeta, documentos);
    QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes.front().c_str());
    QCOMPARE(LeeCadena(Documento().reloj.Lugar), std::string("Turín"));
    QCOMPARE(AbreYElige(QString()).carpeta, otra);
    // a failed open is no design: the folder stays the last good one
    const QString corto = casa->filePath(QStringLiteral("corto.sol"));
    QFile f(corto);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("10 bytes..");
    f.close();
    AbreYElige(corto);
    QCOMPARE(mensajes.size(), std::size_t(1));
    QCOMPARE(AbreYElige(QString()).carpeta, otra);
}

void PruebaEscritorio::guardarRecuerdaSuCarpetaParaAbrir() {
    Caracteristicas->BitBtn1Click();
    const QString destino = casa->filePath(QStringLiteral("guardados"));
    QVERIFY(QDir().mkpath(destino));
    TVisto primera;
    AlAbrirseModal([&](QWidget* w) {
        primera = Mira(w);
        if (auto* d = qobject_cast<QFileDialog*>(w)) Elige(d, destino + QStringLiteral("/mio"));
    });
    MainForm->SaveItemClick();
    QCOMPARE(primera.carpeta, documentos);
    QVERIFY(QFileInfo::exists(destino + QStringLiteral("/mio.sol")));
    QCOMPARE(AbreYElige(QString()).carpeta, destino);
    // the next save starts there too
    TVisto otra;
    AlAbrirseModal([&](QWidget* w) {
        otra = Mira(w);
        static_cast<QDialog*>(w)->reject();
    });
    MainForm->SaveItemClick();
    QCOMPARE(otra.carpeta, destino);
}

void PruebaEscritorio::unaCarpetaQueYaNoExisteVuelveADocumentos() {
    const QString efimera = casa->filePath(QStringLiteral("efimera"));
    QVERIFY(QDir().mkpath(efimera));
    RecuerdaCarpeta(efimera + QStringLiteral("/reloj.sol"));
    QCOMPARE(CarpetaInicial(), efimera);
    QVERIFY(QDir(efimera).removeRecursively());
    QCOMPARE(AbreYElige(QString()).carpeta, documentos);
}

void PruebaEscritorio::sinDocumentosEmpiezaEnLaCasa() {
    QVERIFY(QDir(documentos).removeRecursively());
    QCOMPARE(AbreYElige(QString()).carpeta, QDir(casa->path()).absolutePath());
}

void PruebaEscritorio::abrirOfreceLosEjemplosInstalados() {
    const TVisto visto = AbreYElige(QString());
    QVERIFY2(visto.lateral.contains(QUrl::fromLocalFile(ejemplos)),
             qPrintable(QUrl::toStringList(visto.lateral).join(QLatin1Char(' '))));
    // and the example opens from there
    AbreYElige(ejemplos + QStringLiteral("/ejemplo.sol"));
    QVERIFY(mensajes.empty());
    QCOMPARE(LeeCadena(Documento().reloj.Lugar), std::string("Turín"));
}

// The splash and the about box give the same contact line, and neither cuts it.
void PruebaEscritorio::laLineaDeContactoEsUnaYCabeEntera() {
    const QString contacto = carga->Label6->text();
    QVERIFY(contacto.startsWith(QStringLiteral("Contacto: ")));
    QVERIFY(contacto.contains(QLatin1Char('@')));
    QCOMPARE(AboutBox->Comments->text(), contacto);
    for (QLabel* l : {carga->Label6, AboutBox->Comments}) {
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(contacto) <= l->width(), qPrintable(l->objectName()));
        QVERIFY(l->geometry().right() < l->parentWidget()->width());
    }
    // nothing of the splash covers it
    for (QWidget* otro : carga->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otro != carga->Label6 && otro != carga->Image2 && otro->isVisible())
            QVERIFY2(!otro->geometry().intersects(carga->Label6->geometry()), qPrintable(otro->objectName()));
}

QTEST_MAIN(PruebaEscritorio)
#include "qtest_Escritorio.moc"
