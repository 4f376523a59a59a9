// SPDX-License-Identifier: GPL-3.0-or-later
// The map with the real parameter window: "&Sí" fills its location boxes, and the next
// computation uses the place chosen on the map.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "data/Geometria.h"
#include "tools/VentanaMapa.h"

class PruebaMapaParametros : public QObject {
    Q_OBJECT
    std::vector<std::string> mensajes;

private slots:
    void init() {
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    }
    void cleanup() { EstableceFuncionMensaje({}); }

    void lugarDelMapaEnElCalculo_data() {
        QTest::addColumn<QString>("ciudad");
        QTest::addColumn<double>("latitud");    // what the boxes can hold, degrees
        QTest::addColumn<double>("longitud");   // east positive
        // The real cities as the boxes show them, two decimals.
        QTest::newRow("Madrid") << "Madrid" << 40.42 << -3.7;
        QTest::newRow("Barcelona") << "Barcelona" << 41.39 << 2.17;
        QTest::newRow("Sevilla") << "Sevilla" << 37.39 << -5.98;
    }
    void lugarDelMapaEnElCalculo() {
        QFETCH(QString, ciudad);
        QFETCH(double, latitud);
        QFETCH(double, longitud);
        TCaracteristicas parametros;
        Tmap mapa;
        mapa.EstableceVentanaParametros(&parametros);
        parametros.MuestraMapa = [&mapa] { mapa.show(); };

        parametros.SpeedButton1Click();
        QVERIFY(mapa.isVisible());
        mapa.ComboBox1->setCurrentIndex(mapa.ComboBox1->findText(ciudad));
        QTest::mouseClick(mapa.BitBtn1, Qt::LeftButton);
        QVERIFY(mapa.isHidden());

        parametros.CalculaReloj();
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QVERIFY(std::fabs(RadAGrados(parametros.Diseno().reloj.Latitud) - latitud) < 1e-9);
        QVERIFY(std::fabs(parametros.Diseno().reloj.Longitud - longitud) < 1e-9);
        QCOMPARE(parametros.Diseno().correccion, parametros.Diseno().reloj.Longitud);
        QCOMPARE(parametros.N->isChecked(), true);
        QCOMPARE(parametros.E->isChecked(), longitud >= 0);
        QCOMPARE(parametros.W->isChecked(), longitud < 0);
        QVERIFY(!parametros.EdEstilar->text().trimmed().isEmpty());
    }

    void cancelarDejaLaVentanaComoEstaba() {
        TCaracteristicas parametros;
        const TParametrosReloj antes = parametros.LeeParametros();
        Tmap mapa;
        mapa.EstableceVentanaParametros(&parametros);
        mapa.show();
        mapa.ComboBox1->setCurrentIndex(mapa.ComboBox1->findText("Bilbao"));
        QTest::mouseClick(mapa.BitBtn2, Qt::LeftButton);
        const TParametrosReloj despues = parametros.LeeParametros();
        QCOMPARE(despues.EdLatitudUni, antes.EdLatitudUni);
        QCOMPARE(despues.EdLatitudDec, antes.EdLatitudDec);
        QCOMPARE(despues.EdLongitudUni, antes.EdLongitudUni);
        QCOMPARE(despues.EdLongitudDec, antes.EdLongitudDec);
        QCOMPARE(despues.E, antes.E);
        QCOMPARE(despues.W, antes.W);
    }
};

QTEST_MAIN(PruebaMapaParametros)
#include "qtest_VentanaMapa_parametros.moc"
