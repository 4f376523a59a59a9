// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-declination window as a gnomonist uses it: observations typed on both tabs, the
// zone and place it says it used, refusals, the table of observations and its mean copied into
// the parameter window. The angles mu of the cases were worked out from a second ephemeris
// for walls of known declination.
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QMainWindow>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "formulas/formulas.h"
#include "tools/VentanaPared.h"
#include "toolcalc/GeografiaMapa.h"

class PruebaPared : public QObject {
    Q_OBJECT

    std::vector<std::string> mensajes;

    static void Observa(Tfrm_pared& v, QDate fecha, int hora, int minuto, int segundo = 0,
                        const char* zona = "Europe/Madrid") {
        v.fecha->setDate(fecha);
        v.hora->setValue(hora);
        v.minuto->setValue(minuto);
        v.segundo->setValue(segundo);
        v.EdZona->setEditText(zona);
    }
    static void Lugar(Tfrm_pared& v, const char* lat, const char* lon) {
        v.EdLatitud->setText(lat);
        v.EdLongitud->setText(lon);
    }
    static double Numero(QLineEdit* e) {
        bool ok = false;
        const double x = e->text().toDouble(&ok);
        return ok ? x : NAN;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() {
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    }
    void cleanup() { EstableceFuncionMensaje({}); }

    void ventanaYControles() {
        Tfrm_pared v;
        QCOMPARE(v.windowTitle(), QString::fromUtf8("Calculo declinación pared"));
        QCOMPARE(v.paginas->tabText(0), QString("Manana"));
        QCOMPARE(v.paginas->tabText(1), QString("Tarde"));
        QCOMPARE(v.p_mu->text(), QString("15"));
        QCOMPARE(v.t_mu->text(), QString("15"));
        QCOMPARE(v.btn_calcula->text(), QString("Calcula Declina."));
        QCOMPARE(v.EdZona->currentText(), QString("Europe/Madrid"));
        QCOMPARE(v.segundo->maximum(), 59);
        // Any year.
        QVERIFY(v.fecha->minimumDate() <= QDate(1600, 1, 1));
        QVERIFY(v.fecha->maximumDate() >= QDate(2400, 12, 31));
        QCOMPARE(v.tabla->columnCount(), 6);
        QVERIFY(!v.btn_copia->isEnabled());
        // Every control lies inside the window.
        for (QWidget* w : v.findChildren<QWidget*>())
            if (w->parentWidget() == &v) QVERIFY2(QRect(QPoint(0, 0), v.size()).contains(w->geometry()), qPrintable(w->objectName()));
    }

    void observacionesDeParedesConocidas_data() {
        QTest::addColumn<bool>("tarde");
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QTime>("hora");
        QTest::addColumn<QString>("mu");
        QTest::addColumn<double>("pared");
        QTest::addColumn<QString>("desfase");
        // A summer morning with the sun north of east: the principal value of an arc tangent
        // made this wall 180° wrong (-109.97).
        QTest::newRow("Madrid 10 June 09:00, wall 70 E") << false << QDate(2026, 6, 10) << QTime(9, 0) << "121.2421"
                                                         << 70.0 << "UTC+02:00";
        // A week before the clocks go back: still summer time.
        QTest::newRow("Madrid 20 October 17:10, wall 35 W") << true << QDate(2026, 10, 20) << QTime(17, 10)
                                                            << "73.0635" << -35.0 << "UTC+02:00";
        QTest::newRow("Madrid 27 October 16:10, wall 35 W") << true << QDate(2026, 10, 27) << QTime(16, 10)
                                                            << "74.4579" << -35.0 << "UTC+01:00";
    }
    void observacionesDeParedesConocidas() {
        QFETCH(bool, tarde);
        QFETCH(QDate, fecha);
        QFETCH(QTime, hora);
        QFETCH(QString, mu);
        QFETCH(double, pared);
        QFETCH(QString, desfase);
        Tfrm_pared v;
        Lugar(v, "40.4168", "-3.7038");
        Observa(v, fecha, hora.hour(), hora.minute());
        (tarde ? v.t_mu : v.p_mu)->setText(mu);
        if (tarde)
            QTest::mouseClick(v.t_calcula, Qt::LeftButton);
        else
            QTest::mouseClick(v.btn_calcula, Qt::LeftButton);
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QVERIFY(std::fabs(Numero(tarde ? v.t_delta : v.p_delta) - pared) < 0.02);
        QCOMPARE(!(tarde ? v.t_signomenos : v.lab_signomenos)->isHidden(), pared < 0);
        QVERIFY2(v.lb_sol->text().contains("Zona usada: Europe/Madrid, " + desfase), qPrintable(v.lb_sol->text()));
        QVERIFY2(v.lb_sol->text().contains("altura"), qPrintable(v.lb_sol->text()));
    }

    void ejemploDeLaTarde() {
        // 30 January at 16:00, 40° N 3.7° W, mu 15. The fits for the sun gave beta 38.95 and a
        // wall of 36.05° east; the sun really stood at 39.41 (second ephemeris), so 35.59.
        Tfrm_pared v;
        Lugar(v, "40", "-3.7");
        Observa(v, QDate(2026, 1, 30), 16, 0);
        v.t_calculaClick();
        QVERIFY(mensajes.empty());
        QVERIFY(std::fabs(Numero(v.t_beta) - 39.41) < 0.02);
        QVERIFY(std::fabs(Numero(v.t_delta) - 35.59) < 0.02);
        QVERIFY(v.t_signomenos->isHidden());
    }

    void rechazos_data() {
        QTest::addColumn<int>("hora");
        QTest::addColumn<QString>("mu");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("de noche") << 3 << "40"
                                  << QString::fromUtf8("Observación rechazada: el sol está bajo el horizonte (altura del sol -25.69°).");
        QTest::newRow("sol detrás de la pared") << 16 << "200"
                                                << QString::fromUtf8("Observación rechazada: el sol quedaría detrás de la pared: "
                                                                     "no puede dar la sombra medida (altura del sol 61.78°).");
        QTest::newRow("la mañana de invierno por defecto") << -1 << "15" << QString::fromUtf8("la pared miraría al norte");
    }
    void rechazos() {
        QFETCH(int, hora);
        QFETCH(QString, mu);
        QFETCH(QString, mensaje);
        Tfrm_pared v;
        Lugar(v, "40.4168", "-3.7038");
        if (hora >= 0) Observa(v, QDate(2026, 6, 10), hora, 0);
        v.p_delta->setText("viejo");
        v.p_mu->setText(mu);
        v.btn_calculaClick();
        QCOMPARE(int(mensajes.size()), 1);
        QVERIFY2(QString::fromStdString(mensajes[0]).contains(mensaje), mensajes[0].c_str());
        QVERIFY(v.p_delta->text().isEmpty());
        // The sun's altitude is shown all the same.
        QVERIFY2(v.lb_sol->text().contains("altura"), qPrintable(v.lb_sol->text()));
    }

    void muQueNoEsNumero() {
        Tfrm_pared v;
        v.p_mu->setText("quince");
        v.btn_calculaClick();
        QCOMPARE(int(mensajes.size()), 1);
        QCOMPARE(mensajes[0], std::string("'quince' no es un número válido."));
    }

    void tablaDeObservaciones() {
        TCaracteristicas parametros;
        Tfrm_pared v;
        v.EstableceVentanaParametros(&parametros);
        Lugar(v, "40.4168", "-3.7038");
        v.paginas->setCurrentWidget(v.Tarde);
        Observa(v, QDate(2026, 10, 20), 17, 10);
        v.t_mu->setText("73.0635");
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        Observa(v, QDate(2026, 10, 27), 16, 10, 0);
        v.t_mu->setText("74.4579");
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        Observa(v, QDate(2026, 10, 27), 3, 0, 30);   // at night
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        QVERIFY(mensajes.empty());
        QCOMPARE(v.tabla->rowCount(), 3);
        QCOMPARE(v.tabla->item(0, 0)->text(), QString("2026-10-20"));
        QCOMPARE(v.tabla->item(2, 1)->text(), QString("03:00:30"));
        QCOMPARE(v.tabla->item(0, 2)->text(), QString("Europe/Madrid +02:00"));
        QCOMPARE(v.tabla->item(1, 2)->text(), QString("Europe/Madrid +01:00"));
        QCOMPARE(v.tabla->item(1, 3)->text(), QString("74.4579"));
        QVERIFY(v.tabla->item(0, 5)->text().endsWith(" O"));
        QVERIFY(v.tabla->item(2, 5)->text().startsWith(QString::fromUtf8("rechazada: el sol está bajo el horizonte")));
        QVERIFY(std::fabs(v.Resultados()[0].declinacion + 35.0) < 0.02);
        QVERIFY(std::fabs(v.Resultados()[1].declinacion + 35.0) < 0.02);
        QVERIFY2(v.lb_media->text().contains(QString::fromUtf8("(2 aceptadas de 3)")), qPrintable(v.lb_media->text()));
        QVERIFY2(v.lb_media->text().contains(QString::fromUtf8("dispersión: 0.0")), qPrintable(v.lb_media->text()));
        QVERIFY(v.btn_copia->isEnabled());

        // The mean into the parameter window, and the dial computed from it declines 35° west.
        QTest::mouseClick(v.btn_copia, Qt::LeftButton);
        // to the hundredth, its decimals as typed ("01" for 0.01)
        const double media = std::nearbyint(ResumePared(v.Resultados()).media * 100.0) / 100.0;
        const TGradosPartidos partes = PartePosicion(media);
        QCOMPARE(parametros.EdDeclinacionUni->text(), QString("35"));
        QCOMPARE(parametros.EdDeclinacionDec->text(), QString::fromStdString(partes.Decimales));
        QVERIFY(parametros.WD->isChecked());
        parametros.CalculaReloj();
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QVERIFY(std::fabs(RadAGrados(parametros.Diseno().reloj.Declinacion) - media) < 1e-9);

        // Removing: the selected row, then the last one when none is selected.
        v.tabla->selectRow(0);
        QTest::mouseClick(v.btn_quita, Qt::LeftButton);
        QCOMPARE(v.tabla->rowCount(), 2);
        QCOMPARE(v.tabla->item(0, 0)->text(), QString("2026-10-27"));
        v.tabla->clearSelection();
        QTest::mouseClick(v.btn_quita, Qt::LeftButton);
        QCOMPARE(v.tabla->rowCount(), 1);
        QVERIFY(v.lb_media->text().contains(QString::fromUtf8("(1 aceptadas de 1)")));
        QTest::mouseClick(v.btn_quita, Qt::LeftButton);
        QCOMPARE(v.tabla->rowCount(), 0);
        QVERIFY(!v.btn_copia->isEnabled());
    }

    void lugarDeLaVentanaDeParametros() {
        TCaracteristicas parametros;
        parametros.EdLatitudUni->setText("37");
        parametros.EdLatitudDec->setText("38");
        parametros.EdLongitudUni->setText("5");
        parametros.EdLongitudDec->setText("98");
        parametros.W->setChecked(true);
        Tfrm_pared v;
        v.EstableceVentanaParametros(&parametros);
        v.show();
        QCOMPARE(v.EdLatitud->text(), QString("37.38"));
        QCOMPARE(v.EdLongitud->text(), QString("-5.98"));
        // Typed here, the place stays when the window is shown again...
        v.hide();
        v.EdLatitud->clear();
        QTest::keyClicks(v.EdLatitud, "36.5");
        v.show();
        QCOMPARE(v.EdLatitud->text(), QString("36.5"));
        // ...until the user takes the dial's place again.
        QTest::mouseClick(v.btn_lugar, Qt::LeftButton);
        QCOMPARE(v.EdLatitud->text(), QString("37.38"));
    }

    // The tool takes the dial's place exactly when the computation reads it, and as it reads it:
    // a trailing blank or empty decimals are refused, "$28" is 40.
    void lugarLeidoComoLoLeeElCalculo() {
        struct Caso {
            const char *uni, *dec;
            const char* leida;  // nullptr: not a place, the box keeps what it held
        } casos[] = {{"40 ", "0", nullptr}, {"$28", "5", "40.5"}, {"40", "", nullptr},
                     {"  41", "25", "41.25"}, {"x2A", "0", "42"}, {"cuarenta", "0", nullptr}};
        for (const Caso& c : casos) {
            TCaracteristicas parametros;
            parametros.EdLatitudUni->setText(c.uni);
            parametros.EdLatitudDec->setText(c.dec);
            Tfrm_pared v;
            v.EstableceVentanaParametros(&parametros);
            v.show();
            v.EdLatitud->setText("1.5");
            QTest::mouseClick(v.btn_lugar, Qt::LeftButton);
            QCOMPARE(v.EdLatitud->text(), QString::fromLatin1(c.leida ? c.leida : "1.5"));
            const TCalculo calculo = CalculaDiseno(parametros.LeeParametros(), TDiseno{});
            QCOMPARE(calculo.aceptado, c.leida != nullptr);
            if (!calculo.aceptado) QCOMPARE(calculo.rechazo.campo, ECampoRechazado::Latitud);
        }
    }

    void ahoraSelloAlSegundoEnLaZona() {
        Tfrm_pared v;
        v.EdZona->setEditText("Atlantic/Canary");
        const qint64 antes = QDateTime::currentSecsSinceEpoch();
        QTest::mouseClick(v.btn_ahora, Qt::LeftButton);
        const qint64 despues = QDateTime::currentSecsSinceEpoch();
        const QDateTime sello(v.fecha->date(), QTime(v.hora->value(), v.minuto->value(), v.segundo->value()),
                              QTimeZone("Atlantic/Canary"));
        QVERIFY(sello.toSecsSinceEpoch() >= antes);
        QVERIFY(sello.toSecsSinceEpoch() <= despues);
    }

    void zonaQueSeMuestra() {
        Tfrm_pared v;
        v.fecha->setDate(QDate(2026, 7, 1));
        v.EdZona->setEditText("Atlantic/Canary");
        QCOMPARE(v.lb_zona->text(), QString::fromUtf8("UTC+01:00 ese día a mediodía"));
        v.EdZona->setEditText("-03:30");
        QCOMPARE(v.lb_zona->text(), QString::fromUtf8("UTC-03:30 ese día a mediodía"));
        v.EdZona->setEditText("Marte/Olimpo");
        QCOMPARE(v.lb_zona->text(), QString::fromUtf8("zona desconocida"));
    }

    void lasDosFigurasDibujanUnaParedQueDeclinaAlEste() {
        // North leans right of the wall's perpendicular in both plan views, so a positive result
        // is the wall drawn, morning and afternoon alike.
        auto oscuro = [](const QImage& img, QPointF p) { return qGray(img.pixel(p.toPoint())) < 128; };
        auto polar = [](QPointF c, double r, double grados) {
            const double a = grados * M_PI / 180.0;
            return QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        };
        const QImage tarde = DibujaFiguraTarde().toImage();
        QVERIFY(oscuro(tarde, polar({110, 160}, 100, 70)));    // the north arrow
        QVERIFY(!oscuro(tarde, polar({110, 160}, 100, 110)));  // where it stood, declining west
        QVERIFY(oscuro(tarde, polar({230, 160}, 140, 40)));    // the shadow, up and to the right
        const QImage manana = DibujaFiguraManana().toImage();
        QVERIFY(oscuro(manana, polar({212, 150}, 120, 62)));
        QVERIFY(!oscuro(manana, polar({212, 150}, 120, 118)));
    }

    void clavoYBrujula() {
        // The nail's tab: two marks on a wall declining 35° west, made by the tool's own
        // computation turned round (toolcalc's tests hold it against the 3-D model), into the
        // table; the mean into both boxes of the parameter window.
        TCaracteristicas parametros;
        Tfrm_pared v;
        v.EstableceVentanaParametros(&parametros);
        Lugar(v, "40.4168", "-3.7038");
        v.paginas->setCurrentWidget(v.Clavo);
        QCOMPARE(v.Metodo(), Tfrm_pared::EMetodo::Clavo);
        const auto marca = [&](int hora) {
            Observa(v, QDate(2026, 10, 20), hora, 0);
            TMarcaClavo m;
            QVERIFY(v.Marca(m));
            m.cuando.mu = 90;
            const TResultadoPared sol = CalculaObservacion(m.cuando);
            const double b = sol.azimut * M_PI / 180, h = sol.altura * M_PI / 180;
            // the wall's axes: out of the face, to the right, down
            const double D = -35 * M_PI / 180;
            const double se = -std::sin(b) * std::cos(h), sn = -std::cos(b) * std::cos(h), sz = std::sin(h);
            const double n[3] = {std::sin(D), -std::cos(D), 0}, r[3] = {std::cos(D), std::sin(D), 0};
            const double sN = se * n[0] + sn * n[1], sR = se * r[0] + sn * r[1];
            const double largo = 120;
            v.c_largo->setText("120");
            v.c_derecha->setText(QString::number(-largo * sR / sN, 'f', 3));
            v.c_abajo->setText(QString::number(largo * sz / sN, 'f', 3));
        };
        marca(15);
        v.c_calculaClick();
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QCOMPARE(v.c_delta->text(), QString("35.00 O"));
        QCOMPARE(v.c_incl->text(), QString("0"));
        QVERIFY2(v.c_nota->text().contains("1 mm"), qPrintable(v.c_nota->text()));
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        marca(16);
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        QCOMPARE(v.tabla->rowCount(), 2);
        QVERIFY2(v.tabla->item(1, 5)->text().startsWith("35.00 O"), qPrintable(v.tabla->item(1, 5)->text()));
        QVERIFY2(v.lb_media->text().contains("(2 aceptadas de 2)"), qPrintable(v.lb_media->text()));
        parametros.EdInclinacion->setText("30");
        QTest::mouseClick(v.btn_copia, Qt::LeftButton);
        QCOMPARE(parametros.EdDeclinacionUni->text(), QString("35"));
        QCOMPARE(parametros.EdDeclinacionDec->text(), QString("0"));
        QVERIFY(parametros.WD->isChecked());
        QCOMPARE(parametros.EdInclinacion->text(), QString("0.00"));
        // The plumb line's table is its own, and comes back with its tab.
        v.paginas->setCurrentWidget(v.Manana);
        QCOMPARE(v.tabla->rowCount(), 0);
        QVERIFY(!v.btn_copia->isEnabled());

        // The compass's tab: the magnetic declination of the model, the wall's declination.
        v.paginas->setCurrentWidget(v.Brujula);
        QCOMPARE(v.tabla->rowCount(), 0);
        double magnetica = 0;
        std::string motivo;
        QVERIFY(DeclinacionMagnetica(AnioDecimal(QDate(2026, 10, 20), "Europe/Madrid"), 40.4168, -3.7038, magnetica, motivo));
        v.b_rumbo->setText(QString::number(200.0 - magnetica, 'f', 4));
        v.b_calculaClick();
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QCOMPARE(v.b_delta->text(), QString("20.00 O"));
        QCOMPARE(v.b_magnetica->text(), QString::fromStdString(FormateaDeclinacion(magnetica)));
        QTest::mouseClick(v.btn_anade, Qt::LeftButton);
        QCOMPARE(v.tabla->rowCount(), 1);
        QTest::mouseClick(v.btn_copia, Qt::LeftButton);
        QCOMPARE(parametros.EdDeclinacionUni->text(), QString("20"));
        // Outside the model's years: refused with the reason.
        v.fecha->setDate(QDate(2031, 1, 1));
        v.b_calculaClick();
        QCOMPARE(int(mensajes.size()), 1);
        QVERIFY2(QString::fromStdString(mensajes[0]).contains("fuera del modelo magnético"), mensajes[0].c_str());
        QVERIFY(v.b_delta->text().isEmpty());
        // A box that holds no number says which.
        mensajes.clear();
        v.paginas->setCurrentWidget(v.Clavo);
        v.c_largo->setText("mucho");
        v.c_calculaClick();
        QCOMPARE(mensajes, std::vector<std::string>{"'mucho' no es un número válido."});
    }

    void seOcultaAlActivarLaVentanaPrincipal() {
        // Leaving it for the main window hides it; for another tool or the parameter window
        // (any other window) it stays, usable beside them.
        Tfrm_pared v;
        QMainWindow principal;
        principal.setWindowTitle("principal");
        principal.resize(200, 100);
        QWidget otra;
        otra.setWindowTitle("otra");
        otra.resize(200, 100);
        principal.show();
        otra.show();
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        // Made active by the window system alone, the tool is not yet the user's.
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        QTest::qWait(20);
        QVERIFY(v.isVisible());
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QTest::mouseClick(v.p_mu, Qt::LeftButton);
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        QTest::qWait(20);
        QVERIFY(v.isVisible());
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QTest::mouseClick(v.p_mu, Qt::LeftButton);
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        QTRY_VERIFY(v.isHidden());
    }
};

QTEST_MAIN(PruebaPared)
#include "qtest_VentanaPared.moc"
