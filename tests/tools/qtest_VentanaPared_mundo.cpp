// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-declination tool for a dial south of the equator: it takes the parameter window's
// place with its hemisphere and the zone of the dial, counts the wall from due north, and its
// mean goes back into the window as a declination east or west of north.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QDateEdit>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "data/Diseno.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "toolcalc/DeclinacionPared.h"
#include "tools/VentanaPared.h"
#include "windows/SelectorZona.h"
#include "windows/VentanaParametros.h"

class PruebaParedMundo : public QObject {
    Q_OBJECT
    std::vector<std::string> mensajes;

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    }
    void cleanup() { EstableceFuncionMensaje({}); }

    void aWallInSydney() {
        TCaracteristicas parametros;
        parametros.EdLatitudUni->setText("33");
        parametros.EdLatitudDec->setText("87");
        parametros.S->setChecked(true);
        parametros.EdLongitudUni->setText("151");
        parametros.EdLongitudDec->setText("21");
        parametros.E->setChecked(true);
        parametros.PonZona("Australia/Sydney");
        Tfrm_pared v;
        v.EstableceVentanaParametros(&parametros);
        v.show();
        QCOMPARE(v.EdLatitud->text(), QString("-33.87"));
        QCOMPARE(v.EdLongitud->text(), QString("151.21"));
        QCOMPARE(v.EdZona->currentText(), QString("Australia/Sydney"));
        QVERIFY(dynamic_cast<TSelectorZona*>(v.EdZona) != nullptr);  // the program's own picker

        // A summer evening: the sun's azimuth first, then the shadow a wall 60 degrees west
        // of north would show.
        v.paginas->setCurrentWidget(v.Tarde);
        v.fecha->setDate(QDate(2025, 1, 10));
        v.hora->setValue(17);
        v.minuto->setValue(0);
        v.segundo->setValue(0);
        TObservacionPared o;
        o.fecha = QDate(2025, 1, 10);
        o.hora = QTime(17, 0);
        o.zona = "Australia/Sydney";
        o.latitud = -33.87;
        o.longitud = 151.21;
        o.mu = 90;
        const TResultadoPared sol = CalculaObservacion(o);
        QVERIFY(sol.haySol);
        // A wall D east of north has its normal 180 + D from the south: here 120.
        const double mu = 90.0 - sol.azimut - (60.0 - 180.0);
        v.t_mu->setText(QString::number(mu, 'f', 4));
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QCOMPARE(v.tabla->rowCount(), 1);
        QVERIFY(v.Resultados()[0].aceptada);
        QVERIFY(std::fabs(v.Resultados()[0].declinacion + 60.0) < 0.01);
        QVERIFY(v.tabla->item(0, 5)->text().endsWith(" O"));

        QTest::mouseClick(v.btn_copia, Qt::LeftButton);
        QCOMPARE(parametros.EdDeclinacionUni->text(), QString("60"));
        QVERIFY(parametros.WD->isChecked());
        QVERIFY(parametros.CalculaReloj());
        QVERIFY(parametros.Diseno().mundo.Sur);
    }
};

QTEST_MAIN(PruebaParedMundo)
#include "qtest_VentanaPared_mundo.moc"
