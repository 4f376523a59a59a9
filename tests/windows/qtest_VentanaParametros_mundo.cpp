// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter window for dials outside Iberia: the southern radio, the zone picker filling
// the meridian and the hours ahead, the radios' captions, the status bar, and a southern design
// copied back into the window.
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "windows/SelectorZona.h"
#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"
#include "formulas/formulas.h"

namespace {
class TPrincipalFalsa : public IVentanaPrincipal {
public:
    QStringList paneles = QStringList(7, QStringLiteral("?"));
    TDiseno diseno;
    const TDiseno& Diseno() const override { return diseno; }
    void PonDiseno(const TDiseno& d) override { diseno = d; }
    void PonTextoPanel(int panel, const QString& texto) override { paneles[panel] = texto; }
    bool DibujaPantalla() override { return true; }
    void OcultaFondo() override {}
};
}  // namespace

class PruebaVentanaParametrosMundo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        principal.diseno = TDiseno{};
        mensajes.clear();
        EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
        v = new TCaracteristicas;
        v->EstableceVentanaPrincipal(&principal);
    }
    void cleanup() {
        delete v;
        EstableceFuncionMensaje({});
    }

    void defaultsAreTodays() {
        QVERIFY(v->S->isEnabled());
        QVERIFY(v->N->isChecked());
        QCOMPARE(v->EdMeridiano->value(), 0.0);
        QCOMPARE(v->EdAdelantoInvierno->value(), 60);
        QCOMPARE(v->EdAdelantoVerano->value(), 120);
        QCOMPARE(v->EdZona->Zona(), std::string());
        QCOMPARE(v->UnaHoraMas->text(), QStringLiteral("+ 1 Hora   (generalmente para invierno)"));
        QCOMPARE(v->DosHorasMas->text(), QStringLiteral("+ 2 Horas  (generalmente para verano)"));
        v->BitBtn1Click();
        QVERIFY(principal.diseno.mundo.PorDefecto());
        QCOMPARE(principal.paneles[3], QStringLiteral("Lat: 45.40º N"));
        QCOMPARE(principal.paneles[4], QStringLiteral("Lon: 7.66º W"));
    }

    void choosingAZoneFillsTheClock() {
        v->EdZona->setCurrentIndex(v->EdZona->findText("Australia/Sydney"));
        emit v->EdZona->textActivated(v->EdZona->currentText());
        QCOMPARE(v->EdMeridiano->value(), 150.0);
        QCOMPARE(v->EdAdelantoInvierno->value(), 0);
        QCOMPARE(v->EdAdelantoVerano->value(), 60);
        // The radios name the zone's clocks, and the dial is numbered in its standard time.
        QCOMPARE(v->UnaHoraMas->text(), QString::fromUtf8("+ 0 Horas  (hora estándar, AEST UTC+10)"));
        QCOMPARE(v->DosHorasMas->text(), QStringLiteral("+ 1 Hora   (hora de verano, AEDT UTC+11)"));
        QVERIFY(v->UnaHoraMas->isChecked());
        // London after summer time had been chosen: its noon is 12 again, in GMT.
        v->DosHorasMas->setChecked(true);
        v->EdZona->setCurrentIndex(v->EdZona->findText("Europe/London"));
        emit v->EdZona->textActivated(v->EdZona->currentText());
        QVERIFY(v->UnaHoraMas->isChecked());
        QCOMPARE(v->UnaHoraMas->text(), QString::fromUtf8("+ 0 Horas  (hora estándar, GMT UTC+0)"));
        QCOMPARE(v->DosHorasMas->text(), QStringLiteral("+ 1 Hora   (hora de verano, BST UTC+1)"));
        // Mexico and the tropics keep one time all year.
        v->EdZona->setCurrentIndex(v->EdZona->findText("America/Mexico_City"));
        emit v->EdZona->textActivated(v->EdZona->currentText());
        QCOMPARE(v->UnaHoraMas->text(), QString::fromUtf8("+ 1 Hora   (hora estándar, CST UTC-6)"));
        QCOMPARE(v->DosHorasMas->text(), QStringLiteral("+ 1 Hora   (la zona no cambia la hora en verano)"));
        // A meridian typed by hand is no longer the zone's: the notes say what they always said.
        v->EdMeridiano->setValue(-75);
        QCOMPARE(v->UnaHoraMas->text(), QStringLiteral("+ 1 Hora   (generalmente para invierno)"));
        // Europe/Madrid gives today's values back.
        v->EdZona->setCurrentIndex(v->EdZona->findText("Europe/Madrid"));
        emit v->EdZona->textActivated(v->EdZona->currentText());
        QCOMPARE(v->EdMeridiano->value(), 0.0);
        QCOMPARE(v->EdAdelantoInvierno->value(), 60);
        QCOMPARE(v->EdAdelantoVerano->value(), 120);
        QCOMPARE(v->UnaHoraMas->text(), QStringLiteral("+ 1 Hora   (hora estándar, CET UTC+1)"));
        // A name the tz database does not know is said and changes nothing.
        v->EdZona->setEditText("Mars/Olympus");
        v->EdZona->Elige();
        QCOMPARE(mensajes.size(), std::size_t{1});
        QCOMPARE(mensajes[0], std::string("Zona horaria desconocida: Mars/Olympus"));
        QCOMPARE(v->EdMeridiano->value(), 0.0);
    }

    void aSouthernDesignForSydney() {
        v->EdLatitudUni->setText("33");
        v->EdLatitudDec->setText("87");
        v->S->setChecked(true);
        v->EdLongitudUni->setText("151");
        v->EdLongitudDec->setText("21");
        v->E->setChecked(true);
        v->EdDeclinacionUni->setText("18");
        v->EdDeclinacionDec->setText("5");
        // At Greenwich the longitude is refused, the zone or the meridian offered, and the
        // page that holds them comes to the front.
        v->BitBtn4Click();
        QCOMPARE(mensajes, std::vector<std::string>{Mensaje::LongitudMeridiano});
        QCOMPARE(v->CUADERNO1->currentWidget(), static_cast<QWidget*>(v->TabSheet1));
        v->EdZona->setCurrentIndex(v->EdZona->findText("Australia/Sydney"));
        emit v->EdZona->textActivated(v->EdZona->currentText());
        v->BitBtn1Click();
        QCOMPARE(mensajes.size(), std::size_t{1});
        QCOMPARE(v->EdEstilar->text(), QStringLiteral("   51.9429"));
        QCOMPARE(v->EdSubestilar->text(), QStringLiteral("   25.3017"));
        QVERIFY(principal.diseno.mundo.Sur);
        QCOMPARE(principal.diseno.mundo.Meridiano, 150.0);
        QCOMPARE(principal.diseno.mundo.Zona, std::string("Australia/Sydney"));
        QVERIFY(std::fabs(principal.diseno.correccion - 1.21) < 1e-9);
        QCOMPARE(principal.diseno.reloj.Longitud, 151.21);
        QCOMPARE(principal.paneles[3], QStringLiteral("Lat: 33.87º S"));
        QCOMPARE(principal.paneles[4], QStringLiteral("Lon: 151.21º E  Australia/Sydney AEST UTC+10"));
        // Past 80 degrees stays refused, with today's message.
        mensajes.clear();
        v->EdLatitudUni->setText("81");
        v->BitBtn4Click();
        QCOMPARE(mensajes, std::vector<std::string>{Mensaje::Latitud});
    }

    void aSouthernDesignCopiedBack() {
        principal.diseno.mundo.Sur = true;
        principal.diseno.mundo.Meridiano = -60;
        principal.diseno.mundo.AdelantoInviernoMin = 60;
        principal.diseno.mundo.AdelantoVeranoMin = 60;
        principal.diseno.mundo.Zona = "America/Argentina/Buenos_Aires";
        v->CopiaDatosAVentana();
        QVERIFY(v->S->isChecked());
        QVERIFY(!v->N->isChecked());
        QCOMPARE(v->EdMeridiano->value(), -60.0);
        QCOMPARE(v->EdAdelantoVerano->value(), 60);
        QCOMPARE(v->EdZona->Zona(), std::string("America/Argentina/Buenos_Aires"));
        // And a plain record brings the window back to the north at Greenwich.
        principal.diseno.mundo = TDatosMundo{};
        v->CopiaDatosAVentana();
        QVERIFY(v->N->isChecked());
        QCOMPARE(v->EdMeridiano->value(), 0.0);
        QCOMPARE(v->EdAdelantoInvierno->value(), 60);
        QCOMPARE(v->EdAdelantoVerano->value(), 120);
        QCOMPARE(v->EdZona->Zona(), std::string());
    }

    // A half-hour zone from the picker, minutes typed as the user types them, the true sun and
    // both legal times: into the design, and back into the window from the design.
    void halfHourZonesMinutesAndTheTrueSun() {
        v->EdZona->setCurrentIndex(v->EdZona->findText("Asia/Kolkata"));
        emit v->EdZona->textActivated(v->EdZona->currentText());
        QCOMPARE(v->EdMeridiano->value(), 82.5);
        QCOMPARE(v->EdAdelantoInvierno->value(), 0);
        QCOMPARE(v->EdAdelantoVerano->value(), 0);
        v->EdLatitudUni->setText("28");
        v->EdLatitudDec->setText("61");
        v->E->setChecked(true);
        v->EdLongitudUni->setText("77");
        v->EdLongitudDec->setText("21");
        // Typed into the boxes: decimals with a point, hours and minutes with a colon.
        v->EdMeridiano->clear();
        QTest::keyClicks(v->EdMeridiano, "86.25");
        v->EdAdelantoVerano->selectAll();
        QTest::keyClicks(v->EdAdelantoVerano, "+0:45");
        QTest::keyClick(v->EdAdelantoVerano, Qt::Key_Tab);
        QCOMPARE(v->EdMeridiano->value(), 86.25);
        QCOMPARE(v->EdAdelantoVerano->value(), 45);
        QCOMPARE(v->EdAdelantoVerano->text(), QStringLiteral("+0:45"));
        QCOMPARE(v->DosHorasMas->text(), QStringLiteral("+ 0:45 Horas (generalmente para verano)"));
        v->CheckSolPreciso->click();
        v->EdAnio->setValue(2026);
        v->CheckDobleEscala->click();
        v->BitBtn1Click();
        QVERIFY2(mensajes.empty(), mensajes.empty() ? "" : mensajes[0].c_str());
        QCOMPARE(principal.diseno.mundo.Meridiano, 86.25);
        QCOMPARE(principal.diseno.mundo.AdelantoInviernoMin, 0);
        QCOMPARE(principal.diseno.mundo.AdelantoVeranoMin, 45);
        QVERIFY(principal.diseno.mundo.SolPreciso);
        QCOMPARE(principal.diseno.mundo.Anio, 2026);
        QVERIFY(principal.diseno.mundo.DobleEscala);
        QCOMPARE(principal.paneles[5], QString::fromUtf8("Dec: 0.0º E  Sol verdadero de 2026"));
        // A new window shows the design as it is.
        TCaracteristicas otra;
        otra.EstableceVentanaPrincipal(&principal);
        otra.CopiaDatosAVentana();
        QCOMPARE(otra.EdMeridiano->value(), 86.25);
        QCOMPARE(otra.EdAdelantoVerano->text(), QStringLiteral("+0:45"));
        QVERIFY(otra.CheckSolPreciso->isChecked());
        QCOMPARE(otra.EdAnio->value(), 2026);
        QVERIFY(otra.CheckDobleEscala->isChecked());
        // The mean year shows as such, and a year before 1000 is not taken.
        otra.EdAnio->setValue(0);
        QCOMPARE(otra.EdAnio->text(), QStringLiteral("medio"));
        otra.EdAnio->setValue(500);
        otra.BitBtn4Click();
        QCOMPARE(principal.diseno.mundo.Anio, 1000);
    }

private:
    TCaracteristicas* v = nullptr;
    TPrincipalFalsa principal;
    std::vector<std::string> mensajes;
};

QTEST_MAIN(PruebaVentanaParametrosMundo)
#include "qtest_VentanaParametros_mundo.moc"
