// SPDX-License-Identifier: GPL-3.0-or-later
// The equation-of-time chart: the recorded picture and the readout that follows the mouse.
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "tools/VentanaEcuacionTiempo.h"

class PruebaVentanaEcuacionTiempo : public QObject {
    Q_OBJECT

    static QImage Pinta(const QPicture& picture) {
        QImage img(474, 287, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.drawPicture(0, 0, picture);
        p.end();
        return img;
    }
    static bool HayNegroEnColumna(const QImage& img, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (qGray(img.pixel(x, y)) < 60) return true;
        return false;
    }
    static void Mueve(Tfrm_Tiempo& v, int X, int Y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(X, Y), v.papel->mapToGlobal(QPointF(X, Y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v.papel, &e);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void ventana() {
        Tfrm_Tiempo v;
        QCOMPARE(v.windowTitle(), QString::fromUtf8("Ecuación del Tiempo"));
        QCOMPARE(v.size(), QSize(474, 287));
        QVERIFY(v.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(v.papel->geometry(), QRect(0, 0, 474, 287));
        QCOMPARE(v.findChild<QLabel*>("Label1")->text(), QString("E"));
        QCOMPARE(v.findChild<QLabel*>("Label12")->x(), 428);
        // The labels carry the sign of the values on their lines: the February hump, -14.12
        // at y = 55, stands by "-15"; positive values lie below the zero line.
        QCOMPARE(v.findChild<QLabel*>("Label16")->text(), QString("-15"));
        QCOMPARE(v.findChild<QLabel*>("Label16")->y(), 44);
        QCOMPARE(v.findChild<QLabel*>("Label13")->text(), QString("0"));
        QCOMPARE(v.findChild<QLabel*>("Label13")->y(), 134);
        QCOMPARE(v.findChild<QLabel*>("Label21")->text(), QString("+20"));
        QCOMPARE(v.findChild<QLabel*>("Label21")->y(), 254);
        QVERIFY(v.lb_convenio->text().contains(QString::fromUtf8("+ el reloj de sol adelanta")));
        QVERIFY(v.lb_convenio->geometry().bottom() < 20);   // above the grid
        QCOMPARE(v.SALIR->geometry(), QRect(382, 43, 59, 25));
        QVERIFY(v.lb_ayuda->isHidden());
    }

    void graficaGrabada() {
        Tfrm_Tiempo v;
        const QImage img = Pinta(v.Grafica());
        // Grid: grey verticals and horizontals, black frame and zero line.
        QCOMPARE(img.pixelColor(30 + 35 * 3, 200), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(100, 80), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(30, 100), QColor(0, 0, 0));
        QCOMPARE(img.pixelColor(450, 100), QColor(0, 0, 0));
        QCOMPARE(img.pixelColor(300, 20), QColor(0, 0, 0));
        QCOMPARE(img.pixelColor(300, 260), QColor(0, 0, 0));
        QCOMPARE(img.pixelColor(100, 10), QColor(255, 255, 255));
        // The curve: day 44 (x = 81) near y = 140 - 6 * 14.12 = 55, day 305 (x = 381) near 238.
        QVERIFY(HayNegroEnColumna(img, 81, 52, 58));
        QVERIFY(!HayNegroEnColumna(img, 81, 100, 135));
        QVERIFY(HayNegroEnColumna(img, 381, 235, 241));
        QVERIFY(!HayNegroEnColumna(img, 381, 150, 225));
        // It starts at the left edge at its own height: no mark runs up the axis from the zero line.
        QVERIFY(HayNegroEnColumna(img, 31, 119, 126));
        QVERIFY(!HayNegroEnColumna(img, 31, 128, 138));
        QVERIFY(!HayNegroEnColumna(img, 32, 128, 138));
    }

    void seDibujaAlActivarse() {
        Tfrm_Tiempo v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QImage img = v.papel->grab().toImage();
        QVERIFY(HayNegroEnColumna(img, 81, 52, 58));
        QCOMPARE(img.pixelColor(30 + 35 * 3, 200), QColor(128, 128, 128));
        // Closing and showing again draws the same recorded picture.
        v.SALIRClick();
        QVERIFY(v.isHidden());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.papel->grab().toImage(), img);
    }

    void lectura_data() {
        QTest::addColumn<int>("X");
        QTest::addColumn<int>("Y");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("arriba");
        QTest::newRow("X = 81: day 44") << 81 << 100 << true << "13 feb: atrasa 14.1 min" << 140 - 6 * 14 - 10;
        QTest::newRow("X = 28: day -2, outside the year") << 28 << 100 << true << "29 dic: atrasa 1.7 min"
                                                          << 140 - 6 * 2 - 10;
        QTest::newRow("X = 450: day 365") << 450 << 200 << true << "31 dic: atrasa 2.5 min" << 140 - 6 * 2 - 10;
        QTest::newRow("X = 381: day 305") << 381 << 30 << true << "1 nov: adelanta 16.4 min" << 140 + 6 * 16 - 10;
        QTest::newRow("X = 27: left of the grid") << 27 << 100 << false << "" << 0;
        QTest::newRow("Y = 258: below the grid") << 200 << 258 << false << "" << 0;
        QTest::newRow("Y = 17: above the grid") << 200 << 17 << false << "" << 0;
    }
    void lectura() {
        QFETCH(int, X);
        QFETCH(int, Y);
        QFETCH(bool, visible);
        QFETCH(QString, texto);
        QFETCH(int, arriba);
        Tfrm_Tiempo v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // First a point inside, so that leaving the grid has something to hide.
        Mueve(v, 200, 100);
        QVERIFY(v.lb_ayuda->isVisible());
        Mueve(v, X, Y);
        QCOMPARE(v.lb_ayuda->isVisible(), visible);
        if (!visible) return;
        QCOMPARE(v.lb_ayuda->text(), texto);
        // At the pointer, or as far right as the window lets the whole text be seen.
        QCOMPARE(v.lb_ayuda->pos(), QPoint(std::min(X, v.width() - v.lb_ayuda->width()), arriba));
        QVERIFY(v.lb_ayuda->geometry().right() < v.width());
        QVERIFY(v.lb_ayuda->width() >= v.lb_ayuda->fontMetrics().horizontalAdvance(texto));
    }
};

QTEST_MAIN(PruebaVentanaEcuacionTiempo)
#include "qtest_VentanaEcuacionTiempo.moc"
