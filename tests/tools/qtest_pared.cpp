// The wall-declination window: its computation on both tabs, its messages, the calendar.
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "data/Datos.h"
#include "data/Mensajes.h"
#include "formulas/formulas.h"
#include "tools/pared.h"

class PruebaPared : public QObject {
    Q_OBJECT

    std::vector<std::string> mensajes;

    void Observa(Tfrm_pared& v, int dia, int hora, int minuto) {
        v.dia->setValue(dia);
        v.hora->setValue(hora);
        v.minuto->setValue(minuto);
    }
    static double Numero(QLineEdit* e) {
        bool ok = false;
        const double x = e->text().toDouble(&ok);
        if (!ok) return NAN;
        return x;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() {
        ReiniciaDatos();
        Datos.Latitud = GradosARad(40.0);
        Datos.Longitud = -3.7;
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    }
    void cleanup() { EstableceFuncionMensaje({}); }

    void ventanaYControles() {
        Tfrm_pared v;
        QCOMPARE(v.windowTitle(), QString::fromUtf8("Calculo declinación pared"));
        QCOMPARE(v.hora->value(), 11);
        QCOMPARE(v.minuto->value(), 30);
        QCOMPARE(v.minuto->singleStep(), 5);
        QCOMPARE(v.dia->value(), 30);
        QCOMPARE(v.dia->maximum(), 365);
        QCOMPARE(v.p_mu->text(), QString("15"));
        QCOMPARE(v.t_mu->text(), QString("15"));
        QVERIFY(v.p_beta->isReadOnly() && v.t_delta->isReadOnly());
        QCOMPARE(v.paginas->currentWidget(), v.Manana);
        QCOMPARE(v.paginas->tabText(1), QString("Tarde"));
        QVERIFY(v.GroupBox2->isHidden());
        QCOMPARE(v.Calendar1->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(v.Calendar1->selectedDate(), QDate(1999, 1, 1));
        QVERIFY(v.findChild<QSpinBox*>("dia") == v.dia);
    }

    void ejemplos_data() {
        QTest::addColumn<bool>("tarde");
        QTest::addColumn<int>("hora");
        QTest::addColumn<int>("minuto");
        QTest::addColumn<double>("beta");
        QTest::addColumn<double>("delta");
        QTest::newRow("afternoon tab at 16:00") << true << 16 << 0 << 38.9539 << 36.0461;
        QTest::newRow("morning tab at 11:30") << false << 11 << 30 << -30.9739 << 105.9739;
    }
    void ejemplos() {
        QFETCH(bool, tarde);
        QFETCH(int, hora);
        QFETCH(int, minuto);
        QFETCH(double, beta);
        QFETCH(double, delta);
        Tfrm_pared v;
        Observa(v, 30, hora, minuto);
        QPushButton* boton = tarde ? v.t_calcula : v.btn_calcula;
        QTest::mouseClick(boton, Qt::LeftButton);
        QLineEdit* b = tarde ? v.t_beta : v.p_beta;
        QLineEdit* d = tarde ? v.t_delta : v.p_delta;
        QVERIFY2(std::fabs(Numero(b) - beta) < 5e-5, qPrintable(b->text()));
        QVERIFY2(std::fabs(Numero(d) - delta) < 5e-5, qPrintable(d->text()));
        // General format: many digits, no fixed decimals.
        QVERIFY(b->text().size() > 8);
        QVERIFY(mensajes.empty());
        QVERIFY(v.lab_signomenos->isHidden() && v.t_signomenos->isHidden());
        // The other tab is left alone.
        QVERIFY((tarde ? v.p_beta : v.t_beta)->text().isEmpty());
    }

    void adelantoPorDia_data() {
        QTest::addColumn<int>("dia");
        QTest::addColumn<int>("adelanto");
        QTest::newRow("day 90, winter offset") << 90 << 1;
        QTest::newRow("day 91, summer offset") << 91 << 2;
        QTest::newRow("day 272, summer offset") << 272 << 2;
        QTest::newRow("day 273, winter offset") << 273 << 1;
    }
    void adelantoPorDia() {
        QFETCH(int, dia);
        QFETCH(int, adelanto);
        Tfrm_pared v;
        Observa(v, dia, 17, 0);
        v.t_calculaClick();
        // The azimuth from the observation's definition, with the offset of the row.
        const double T0 = 12.0 - EcuacionTiempo(dia) / 60.0 + 3.7 / 15.0 + adelanto;
        const double H = GradosARad(15.0 * (17.0 - T0));
        const double fi = GradosARad(40.0), ds = GradosARad(DeclinacionDia(dia));
        const double beta = RadAGrados(std::atan(std::sin(H) / (std::sin(fi) * std::cos(H) - std::cos(fi) * std::tan(ds))));
        QVERIFY2(std::fabs(Numero(v.t_beta) - beta) < 1e-9, qPrintable(v.t_beta->text()));
        // The other offset would put the sun 15 degrees of hour angle elsewhere: far apart.
        const double H2 = GradosARad(15.0 * (17.0 - (T0 + (adelanto == 1 ? 1 : -1))));
        const double otro = RadAGrados(std::atan(std::sin(H2) / (std::sin(fi) * std::cos(H2) - std::cos(fi) * std::tan(ds))));
        QVERIFY(std::fabs(Numero(v.t_beta) - otro) > 5.0);
    }

    void notaDeSignoNegativoQueda() {
        Tfrm_pared v;
        Observa(v, 30, 16, 0);
        v.t_mu->setText("80");
        v.t_calculaClick();
        QVERIFY(Numero(v.t_delta) < 0.0);
        QVERIFY(!v.t_signomenos->isHidden());
        QVERIFY(v.lab_signomenos->isHidden());
        QCOMPARE(v.t_signomenos->text(), QString("Nota: El signo menos (-) indica sentido opuesto al de la figura"));
        v.t_mu->setText("15");
        v.t_calculaClick();
        QVERIFY(Numero(v.t_delta) > 0.0);
        QVERIFY(!v.t_signomenos->isHidden());
    }

    void muQueNoEsNumero_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("two points") << "1.2.3";
    }
    void muQueNoEsNumero() {
        QFETCH(QString, texto);
        Tfrm_pared v;
        Observa(v, 30, 11, 30);
        v.btn_calculaClick();
        const QString deltaAntes = v.p_delta->text();
        QVERIFY(!deltaAntes.isEmpty());
        Observa(v, 30, 10, 0);
        v.p_mu->setText(texto);
        v.btn_calculaClick();
        QCOMPARE(mensajes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(mensajes[0]), "'" + texto + "' no es un número válido.");
        // beta already shows the new observation; delta keeps its last value.
        QVERIFY(std::fabs(Numero(v.p_beta) - (-30.9739)) > 1.0);
        QCOMPARE(v.p_delta->text(), deltaAntes);
    }

    void muConDecimales() {
        Tfrm_pared v;
        Observa(v, 30, 16, 0);
        v.t_mu->setText("15.5");
        v.t_calculaClick();
        QVERIFY(std::fabs(Numero(v.t_delta) - 35.5461) < 5e-5);
    }

    void grupoCalendario() {
        Tfrm_pared v;
        v.show();
        QTest::mouseClick(v.btn_cal, Qt::LeftButton);
        QVERIFY(v.GroupBox2->isVisible());
        QTest::mouseClick(v.vale, Qt::LeftButton);
        QVERIFY(!v.GroupBox2->isVisible());
        QWidget* campo = v.dia->findChild<QLineEdit*>();
        QVERIFY(campo);
        QTest::mouseDClick(campo, Qt::LeftButton);
        QVERIFY(v.GroupBox2->isVisible());
    }

    void diasDelCalendario_data() {
        QTest::addColumn<int>("boton");   // 0..3: 1999..2002
        QTest::addColumn<int>("mes");
        QTest::addColumn<int>("diaMes");
        QTest::addColumn<int>("numero");
        QTest::newRow("1 January 1999") << 0 << 1 << 1 << 1;
        QTest::newRow("1 March 2000") << 1 << 3 << 1 << 60;
        QTest::newRow("1 March 2001") << 2 << 3 << 1 << 60;
        QTest::newRow("29 February 2000") << 1 << 2 << 29 << 60;
        QTest::newRow("31 December 2002") << 3 << 12 << 31 << 365;
        QTest::newRow("31 December 2000") << 1 << 12 << 31 << 365;
    }
    void diasDelCalendario() {
        QFETCH(int, boton);
        QFETCH(int, mes);
        QFETCH(int, diaMes);
        QFETCH(int, numero);
        Tfrm_pared v;
        QPushButton* botones[4] = {v.a1996, v.a1997, v.a1998, v.a1999};
        QTest::mouseClick(botones[boton], Qt::LeftButton);
        const int ano = 1999 + boton;
        QCOMPARE(v.Calendar1->yearShown(), ano);
        for (int i = 0; i < 4; ++i) QCOMPARE(botones[i]->font().bold(), i == boton);
        v.ComboBox1->setCurrentIndex(mes - 1);
        QCOMPARE(v.Calendar1->monthShown(), mes);
        // What a click on the day does: select it, then report the click.
        v.dia->setValue(200);
        v.Calendar1->setSelectedDate(QDate(ano, mes, diaMes));
        emit v.Calendar1->clicked(QDate(ano, mes, diaMes));
        QCOMPARE(v.dia->value(), numero);
        // Changing the year keeps the day number.
        QTest::mouseClick(botones[(boton + 1) % 4], Qt::LeftButton);
        if (!(mes == 2 && diaMes == 29)) QCOMPARE(v.dia->value(), numero);
    }

    void seOcultaAlActivarOtraVentana() {
        Tfrm_pared v;
        QWidget principal;
        principal.setWindowTitle("principal");
        principal.resize(200, 100);
        principal.show();
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));
        QTRY_VERIFY(v.isHidden());
    }
};

QTEST_MAIN(PruebaPared)
#include "qtest_pared.moc"
