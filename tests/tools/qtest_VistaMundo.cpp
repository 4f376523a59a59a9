// SPDX-License-Identifier: GPL-3.0-or-later
// The map's world view: the picture's mapping, pointing at it, searching and choosing a place.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "tools/VistaMundo.h"

class PruebaMapaMundo : public QObject {
    Q_OBJECT
private slots:
    void PixelsAndPositions() {
        struct {
            int x, y;
            double lat, lon;
        } const casos[] = {{0, 0, 90, -180}, {720, 360, -90, 180}, {360, 180, 0, 0}, {662, 248, -34, 151}};
        for (const auto& c : casos) {
            double la, lo;
            PixelAPosicion(LimitesMundo, c.x, c.y, 720, 360, la, lo);
            QCOMPARE(la, c.lat);
            QCOMPARE(lo, c.lon);
            int x, y;
            PosicionAPixel(LimitesMundo, la, lo, 720, 360, x, y);
            QCOMPARE(x, c.x);
            QCOMPARE(y, c.y);
        }
    }

    void PointingAtThePicture() {
        TMapaMundo m;
        QSignalSpy s(&m, &TMapaMundo::PosicionElegida);
        QVERIFY(m.ImagenMundo->pixmap().width() == 720);
        QTest::mousePress(m.ImagenMundo, Qt::LeftButton, {}, QPoint(662, 248));
        QTest::mouseRelease(m.ImagenMundo, Qt::LeftButton, {}, QPoint(662, 248));
        QCOMPARE(s.count(), 1);
        QCOMPARE(m.LatitudMapa, -34.0);
        QCOMPARE(m.LongitudMapa, 151.0);
        QVERIFY(m.ZonaMapa.empty());
        QVERIFY(m.LabelPosicion->text().contains("34.00º S"));
        QVERIFY(m.LabelPosicion->text().contains("151.00º E"));
    }

    void SearchingAndChoosingAPlace() {
        TMapaMundo m;
        QVERIFY(m.ListaCiudades->count() > 300);
        m.EdBuscaCiudad->setText("buenos");
        QCOMPARE(m.ListaCiudades->count(), 1);
        QVERIFY(m.ListaCiudades->item(0)->text().startsWith("Buenos Aires"));
        QSignalSpy s(&m, &TMapaMundo::PosicionElegida);
        QTest::keyClick(m.EdBuscaCiudad, Qt::Key_Return);
        QCOMPARE(s.count(), 1);
        QCOMPARE(m.ZonaMapa, std::string("America/Argentina/Buenos_Aires"));
        QVERIFY(std::fabs(m.LatitudMapa + 34.6) < 0.01);
        QVERIFY(std::fabs(m.LongitudMapa + 58.45) < 0.01);
        // Accents and case do not matter; a zone's name is found too.
        m.EdBuscaCiudad->setText("SÃO PAULO");
        QCOMPARE(m.ListaCiudades->count(), 1);
        m.EdBuscaCiudad->setText("Australia/");
        QVERIFY(m.ListaCiudades->count() >= 10);
        m.EdBuscaCiudad->setText("no such place");
        QCOMPARE(m.ListaCiudades->count(), 0);
        QTest::keyClick(m.EdBuscaCiudad, Qt::Key_Return);
        QCOMPARE(s.count(), 1);
    }
};

QTEST_MAIN(PruebaMapaMundo)
#include "qtest_VistaMundo.moc"
