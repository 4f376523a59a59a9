// SPDX-License-Identifier: GPL-3.0-or-later
// The map's world view with the real parameter window: a place found by the search box and
// accepted fills the latitude with its hemisphere, the longitude, the zone and the zone's
// clock, and the next computation draws that place's dial.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "windows/SelectorZona.h"
#include "data/Diseno.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "formulas/formulas.h"
#include "tools/VentanaMapa.h"
#include "tools/VistaMundo.h"

class PruebaMapaMundoParametros : public QObject {
    Q_OBJECT
    std::vector<std::string> mensajes;

private slots:
    void init() {
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    }
    void cleanup() { EstableceFuncionMensaje({}); }

    void aPlaceOfTheWorldIntoTheWindow_data() {
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("zona");
        QTest::addColumn<bool>("sur");
        QTest::addColumn<QString>("latitud");
        QTest::addColumn<bool>("este");
        QTest::addColumn<double>("meridiano");
        QTest::addColumn<int>("invierno");
        QTest::addColumn<int>("verano");
        QTest::newRow("Sydney") << "sydney" << "Australia/Sydney" << true << "33" << true << 150.0 << 0 << 60;
        QTest::newRow("Buenos Aires") << "buenos" << "America/Argentina/Buenos_Aires" << true << "34" << false << -60.0
                                      << 60 << 60;
        QTest::newRow("New York") << "new york" << "America/New_York" << false << "40" << false << -75.0 << 0 << 60;
    }
    void aPlaceOfTheWorldIntoTheWindow() {
        QFETCH(QString, busca);
        QFETCH(QString, zona);
        QFETCH(bool, sur);
        QFETCH(QString, latitud);
        QFETCH(bool, este);
        QFETCH(double, meridiano);
        QFETCH(int, invierno);
        QFETCH(int, verano);
        TCaracteristicas v;
        Tmap m;
        m.EstableceVentanaParametros(&v);
        m.show();
        QVERIFY(!m.EnMundo());
        QVERIFY(m.Image1->isVisible());
        m.BotonMundo->click();
        QVERIFY(m.EnMundo());
        QVERIFY(m.Mundo->isVisible());
        QVERIFY(!m.Image1->isVisible());
        QCOMPARE(m.BotonMundo->text(), QString::fromUtf8("Península"));
        m.Mundo->EdBuscaCiudad->setText(busca);
        QCOMPARE(m.Mundo->ListaCiudades->count(), 1);
        QTest::keyClick(m.Mundo->EdBuscaCiudad, Qt::Key_Return);
        QCOMPARE(m.Label3->text(), QString(sur ? "S" : "N"));
        m.BitBtn1Click();
        QCOMPARE(v.EdLatitudUni->text(), latitud);
        QCOMPARE(v.S->isChecked(), sur);
        QCOMPARE(v.E->isChecked(), este);
        QCOMPARE(QString::fromStdString(v.EdZona->Zona()), zona);
        QCOMPARE(v.EdMeridiano->value(), meridiano);
        QCOMPARE(v.EdAdelantoInvierno->value(), invierno);
        QCOMPARE(v.EdAdelantoVerano->value(), verano);
        // The place passes the window's checks and becomes the design.
        v.BitBtn4Click();
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QCOMPARE(v.Diseno().mundo.Sur, sur);
        QCOMPARE(v.Diseno().mundo.Zona, zona.toStdString());
        QVERIFY(std::fabs(v.Diseno().correccion) <= 15.0);
    }

    void pointingAtTheWorldKeepsTheZone() {
        TCaracteristicas v;
        Tmap m;
        m.EstableceVentanaParametros(&v);
        m.show();
        m.MuestraMundo(true);
        // A point of the picture is a position without a place: the zone stays as it was.
        QTest::mousePress(m.Mundo->ImagenMundo, Qt::LeftButton, {}, QPoint(662, 248));
        QTest::mouseRelease(m.Mundo->ImagenMundo, Qt::LeftButton, {}, QPoint(662, 248));
        QCOMPARE(m.lat->text().trimmed(), QString("-34.00"));
        QCOMPARE(m.long_->text().trimmed(), QString("151.00"));
        m.BitBtn1Click();
        QCOMPARE(v.EdLatitudUni->text(), QString("34"));
        QVERIFY(v.S->isChecked());
        QCOMPARE(v.EdLongitudUni->text(), QString("151"));
        QCOMPARE(v.EdZona->Zona(), std::string());
        QCOMPARE(v.EdMeridiano->value(), 0.0);
        // Back to the Iberian view, as it always was.
        m.MuestraMundo(false);
        QVERIFY(!m.Image1->isHidden());
        QVERIFY(m.Mundo->isHidden());
        QCOMPARE(m.size(), QSize(477, 372));
        QCOMPARE(m.BitBtn1->pos(), QPoint(32, 320));
    }
};

QTEST_MAIN(PruebaMapaMundoParametros)
#include "qtest_VentanaMapa_mundo.moc"
