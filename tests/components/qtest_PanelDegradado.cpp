// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient panel: band colours, band rows, rounding, system colours, caption.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "components/PanelDegradado.h"

namespace {
// Independent reference: nearest integer, halves away from zero.
int Redondea(double x) { return x < 0 ? -static_cast<int>(std::floor(-x + 0.5)) : static_cast<int>(std::floor(x + 0.5)); }

QImage Pinta(TgradientPanel& panel, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter p(&img);
    panel.PintaDegradado(p, w, h);
    return img;
}

// The band that holds row y of a panel h high, by the band edges of the gradient.
int BandaDeFila(int y, int h) {
    int banda = -1;
    for (int i = 0; i <= 255; ++i)
        if (Redondea(i * double(h) / 255) <= y && y < Redondea((i + 1) * double(h) / 255)) banda = i;
    return banda;
}
}  // namespace

class PruebaPanelDegradado : public QObject {
    Q_OBJECT
private slots:
    void valoresDeCreacion();
    void mulDiv_data();
    void mulDiv();
    void filasNegroABlanco_data();
    void filasNegroABlanco();
    void filasDeLaBarraDeHerramientas();
    void entradaPasadoElFinal();
    void coloresIgualesDanPanelLiso();
    void horizontalVaDeIzquierdaADerecha();
    void colorDelSistemaSeResuelveAlPintar();
    void pintaLaLeyenda();
};

void PruebaPanelDegradado::valoresDeCreacion() {
    TgradientPanel panel;
    QCOMPARE(panel.width(), 377);
    QCOMPARE(panel.height(), 121);
    QCOMPARE(panel.NumColores(), 255);
    QVERIFY(panel.Direccion() == TDireccion::Vertical);
    QVERIFY(panel.BeginColor().EsSistema());
    QVERIFY(panel.BeginColor() == ColorSombraBoton());
    QCOMPARE(panel.EndColor().Resuelve(panel.palette()), qRgb(192, 192, 192));
    QVERIFY(panel.Caption().isEmpty());
}

void PruebaPanelDegradado::mulDiv_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("esperado");
    QTest::newRow("exact") << 6 << 4 << 3 << 8;
    QTest::newRow("half rounds up") << 1 << 1 << 2 << 1;
    QTest::newRow("negative half rounds down") << -1 << 1 << 2 << -1;
    QTest::newRow("one and a half") << 3 << 1 << 2 << 2;
    QTest::newRow("a quarter") << 5 << 1 << 4 << 1;
    QTest::newRow("grey 127 of 254 steps") << 127 << 255 << 254 << 128;
    QTest::newRow("negative step") << 127 << -255 << 254 << -128;
    QTest::newRow("64-bit product") << 2000000000 << 3 << 4 << 1500000000;
    QTest::newRow("zero divisor") << 5 << 5 << 0 << -1;
}

void PruebaPanelDegradado::mulDiv() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, esperado);
    QCOMPARE(MulDiv(a, b, c), esperado);
}

void PruebaPanelDegradado::filasNegroABlanco_data() {
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("gris");
    QTest::newRow("top row black") << 0 << 0;
    QTest::newRow("second row") << 1 << 1;
    QTest::newRow("middle row rounds its half up") << 127 << 128;
    QTest::newRow("row 253") << 253 << 254;
    QTest::newRow("bottom row white") << 254 << 255;
}

void PruebaPanelDegradado::filasNegroABlanco() {
    QFETCH(int, fila);
    QFETCH(int, gris);
    TgradientPanel panel;
    panel.setBeginColor(ColorNegro());
    panel.setEndColor(ColorBlanco());
    const QImage img = Pinta(panel, 8, 255);
    QCOMPARE(img.pixel(3, fila), qRgb(gris, gris, gris));
    // every row its own grey, rising
    for (int y = 1; y < 255; ++y) QVERIFY2(qRed(img.pixel(0, y)) > qRed(img.pixel(0, y - 1)), qPrintable(QString::number(y)));
}

void PruebaPanelDegradado::filasDeLaBarraDeHerramientas() {
    TgradientPanel panel;
    panel.setBeginColor(ColorNegro());
    panel.setEndColor(ColorBlanco());
    const QImage img = Pinta(panel, 20, 31);
    // bands 0 to 3 are empty: the top row is band 4, the bottom one band 250
    QCOMPARE(img.pixel(10, 0), qRgb(4, 4, 4));
    QCOMPARE(img.pixel(10, 30), qRgb(251, 251, 251));
    for (int y = 0; y < 31; ++y) {
        const int banda = BandaDeFila(y, 31);
        QVERIFY(banda >= 0);
        const int gris = Redondea(banda * 255.0 / 254);
        QCOMPARE(img.pixel(0, y), qRgb(gris, gris, gris));
        QCOMPARE(img.pixel(19, y), qRgb(gris, gris, gris));
    }
}

void PruebaPanelDegradado::entradaPasadoElFinal() {
    TgradientPanel panel;
    panel.setBeginColor(ColorNegro());
    panel.setEndColor(ColorBlanco());
    panel.CalculaColores();
    QCOMPARE(panel.Colores()[0], qRgb(0, 0, 0));
    QCOMPARE(panel.Colores()[254], qRgb(255, 255, 255));
    // one step past white is 256, which wraps to 0
    QCOMPARE(panel.Colores()[255], qRgb(0, 0, 0));

    panel.setBeginColor(TColorPanel::Rgb(100, 0, 200));
    panel.setEndColor(TColorPanel::Rgb(0, 254, 200));
    panel.CalculaColores();
    QCOMPARE(panel.Colores()[254], qRgb(0, 254, 200));
    // red 100 - 100.39 rounds to 0, green 254 + 1 step = 255: a step past the end
    QCOMPARE(panel.Colores()[255], qRgb(0, 255, 200));
}

void PruebaPanelDegradado::coloresIgualesDanPanelLiso() {
    TgradientPanel panel;
    panel.setBeginColor(TColorPanel::Rgb(10, 120, 30));
    panel.setEndColor(TColorPanel::Rgb(10, 120, 30));
    const QImage img = Pinta(panel, 30, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 30; x += 7) QCOMPARE(img.pixel(x, y), qRgb(10, 120, 30));
}

void PruebaPanelDegradado::horizontalVaDeIzquierdaADerecha() {
    TgradientPanel panel;
    panel.setDireccion(TDireccion::Horizontal);
    panel.setBeginColor(ColorNegro());
    panel.setEndColor(ColorBlanco());
    const QImage img = Pinta(panel, 255, 5);
    QCOMPARE(img.pixel(0, 2), qRgb(0, 0, 0));
    QCOMPARE(img.pixel(127, 4), qRgb(128, 128, 128));
    QCOMPARE(img.pixel(254, 0), qRgb(255, 255, 255));
    // a column has one colour
    QCOMPARE(img.pixel(60, 0), img.pixel(60, 4));
}

void PruebaPanelDegradado::colorDelSistemaSeResuelveAlPintar() {
    TgradientPanel panel;
    panel.resize(10, 255);
    QPalette p = panel.palette();
    p.setColor(QPalette::Dark, QColor(40, 50, 60));
    panel.setPalette(p);
    panel.setEndColor(ColorBlanco());
    QCOMPARE(panel.grab().toImage().pixel(5, 0), qRgb(40, 50, 60));
    // a new scheme shows at the next paint
    p.setColor(QPalette::Dark, QColor(200, 0, 0));
    panel.setPalette(p);
    QCOMPARE(panel.grab().toImage().pixel(5, 0), qRgb(200, 0, 0));
    QCOMPARE(panel.grab().toImage().pixel(5, 254), qRgb(255, 255, 255));
}

void PruebaPanelDegradado::pintaLaLeyenda() {
    TgradientPanel panel;
    panel.resize(120, 40);
    panel.setBeginColor(ColorNegro());
    panel.setEndColor(ColorNegro());
    QPalette p = panel.palette();
    p.setColor(QPalette::WindowText, Qt::white);
    panel.setPalette(p);
    const QImage sin = panel.grab().toImage();
    panel.setCaption(QStringLiteral("WWW"));
    const QImage con = panel.grab().toImage();
    int claros = 0, antesDe4 = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            QCOMPARE(sin.pixel(x, y), qRgb(0, 0, 0));
            if (qRed(con.pixel(x, y)) > 128) {
                ++claros;
                if (x < 4) ++antesDe4;
            }
        }
    QVERIFY(claros > 20);
    QCOMPARE(antesDe4, 0);  // written from x = 4
}

QTEST_MAIN(PruebaPanelDegradado)
#include "qtest_PanelDegradado.moc"
