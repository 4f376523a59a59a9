// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter window: defaults, "&Calcular ->", the accept sequence, Cancel, the keys,
// and the copy of a read design back into the window.
#include <QComboBox>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "windows/VentanaParametros.h"

namespace {
// Stands in for the main window and records what the window asks of it.
class TPrincipalFalsa : public IVentanaPrincipal {
public:
    QStringList paneles = QStringList(7, QStringLiteral("?"));
    int dibujos = 0;
    int fondosOcultos = 0;
    QWidget* ventana = nullptr;
    bool visibleAlDibujar = true;
    TDiseno diseno;
    const TDiseno& Diseno() const override { return diseno; }
    void PonDiseno(const TDiseno& d) override { diseno = d; }
    void PonTextoPanel(int panel, const QString& texto) override { paneles[panel] = texto; }
    bool DibujaPantalla() override {
        ++dibujos;
        if (ventana) {
            visibleAlDibujar = ventana->isVisible();
            ventana->hide();  // as the drawing does
        }
        return true;
    }
    void OcultaFondo() override { ++fondosOcultos; }
};

QString Relleno(const char* t) { return QString::fromLatin1(t).rightJustified(10, QLatin1Char(' ')); }
}  // namespace

class PruebaVentanaParametros : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void valoresPorDefecto_data();
    void valoresPorDefecto();
    void paginasYBotones();
    void sugerencias();
    void ordenDeTabulacion();
    void calcularConLosValoresPorDefecto();
    void aceptarRecorreLaSecuencia();
    void aceptarConLatitud81();
    void cancelarConservaLoEscrito();
    void intro_data();
    void intro();
    void escapeCancela();
    void horaInicioBajaConLaFlechaArriba();
    void copiaDatosAVentana();
    void mapaDesdeBotonYEtiqueta();
    void otrasLineas();

private:
    TCaracteristicas* v = nullptr;
    TPrincipalFalsa principal;
    std::vector<std::string> mensajes;
};

void PruebaVentanaParametros::init() {
    mensajes.clear();
    EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    v = new TCaracteristicas;
    principal = TPrincipalFalsa{};
    principal.ventana = v;
    v->EstableceVentanaPrincipal(&principal);
}

void PruebaVentanaParametros::cleanup() {
    delete v;
    v = nullptr;
    EstableceFuncionMensaje({});
}

void PruebaVentanaParametros::valoresPorDefecto_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("esperado");
    auto fila = [](const char* c, const char* e) { QTest::newRow(c) << QString::fromLatin1(c) << QString::fromUtf8(e); };
    fila("EdLatitudUni", "45");
    fila("EdLatitudDec", "40");
    fila("EdLongitudUni", "7");
    fila("EdLongitudDec", "66");
    fila("EdDeclinacionUni", "0");
    fila("EdDeclinacionDec", "0");
    fila("EdAltura", "100");
    fila("EdAnchura", "140");
    fila("EdEstilar", "");
    fila("EdSubestilar", "");
    fila("EdGnomon", "");
    fila("EdLugar", "<LUGAR>");
    fila("EdFecha", "<FECHA>");
    fila("EdAutor", "<AUTOR>");
    fila("EdComentario", "");
    fila("N", "checked");
    fila("S", "unchecked");
    fila("E", "unchecked");
    fila("W", "checked");
    fila("ED", "checked");
    fila("WD", "unchecked");
    fila("Inviernoprimavera2", "checked");
    fila("Veranootono2", "checked");
    fila("CheckHiperbolas", "checked");
    fila("CheckLineasCompletas", "unchecked");
    fila("CheckRotulos", "unchecked");
    fila("UnaHoraMas", "unchecked");
    fila("DosHorasMas", "checked");
    fila("EdMes", "3 in 0..4");
    fila("EdPrecision2", "7 in 7..9");
    fila("EdSeparaciones2", "3 in 0..4");
    fila("EdHoraInicio", "7 in 4..12");
    fila("EdHoraFinal", "7 in 0..9");
}

void PruebaVentanaParametros::valoresPorDefecto() {
    QFETCH(QString, control);
    QFETCH(QString, esperado);
    QObject* o = v->findChild<QObject*>(control);
    QVERIFY2(o, qPrintable(control));
    QString visto;
    if (auto* e = qobject_cast<QLineEdit*>(o)) visto = e->text();
    else if (auto* s = qobject_cast<QSpinBox*>(o)) visto = QStringLiteral("%1 in %2..%3").arg(s->value()).arg(s->minimum()).arg(s->maximum());
    else if (auto* r = qobject_cast<QSlider*>(o)) visto = QStringLiteral("%1 in %2..%3").arg(r->value()).arg(r->minimum()).arg(r->maximum());
    else if (auto* b = qobject_cast<QAbstractButton*>(o)) visto = b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    QCOMPARE(visto, esperado);
}

void PruebaVentanaParametros::paginasYBotones() {
    QCOMPARE(v->windowTitle(), QStringLiteral("Características del Reloj de Sol Vertical"));
    // the wall's title only for a vertical wall
    for (const auto& [inclinacion, titulo] : {std::pair{"90", "Características del Reloj de Sol"},
                                              std::pair{"-12,5", "Características del Reloj de Sol"},
                                              std::pair{"0", "Características del Reloj de Sol Vertical"}}) {
        v->EdInclinacion->setText(QString::fromUtf8(inclinacion));
        QCOMPARE(v->windowTitle(), QString::fromUtf8(titulo));
    }
    v->EdTipo->setCurrentIndex(1);
    QCOMPARE(v->windowTitle(), QStringLiteral("Características del Reloj de Sol"));
    v->EdTipo->setCurrentIndex(0);
    QCOMPARE(v->size(), QSize(528, 291));
    QCOMPARE(v->CUADERNO1->count(), 4);
    const QStringList titulos{QStringLiteral("Localización y Dimensiones"), QStringLiteral("Propiedades del Dibujo"),
                              QStringLiteral("Descripción del reloj"), QStringLiteral("Horas Adelanto")};
    const QStringList nombres{QStringLiteral("Pagina2"), QStringLiteral("Pagina3"), QStringLiteral("Pagina4"), QStringLiteral("TabSheet1")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(v->CUADERNO1->tabText(i), titulos[i]);
        QCOMPARE(v->CUADERNO1->widget(i)->objectName(), nombres[i]);
    }
    QCOMPARE(v->CUADERNO1->currentWidget(), v->Pagina2);
    QCOMPARE(v->BitBtn4->text(), QStringLiteral("&Calcular ->"));
    QCOMPARE(v->BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(v->BitBtn1->font().bold());
    QCOMPARE(v->BitBtn2->text(), QStringLiteral("Cancel"));
    QVERIFY(v->S->isEnabled());
    QCOMPARE(v->W->text(), QStringLiteral("O"));
    QCOMPARE(v->Label36->text(), QStringLiteral("( Usar mapa            )"));
    QCOMPARE(v->UnaHoraMas->text(), QStringLiteral("+ 1 Hora   (generalmente para invierno)"));
    QCOMPARE(v->EdHoraInicio->findChild<QLineEdit*>()->maxLength(), 2);
    for (QLineEdit* r : {v->EdEstilar, v->EdSubestilar, v->EdGnomon}) {
        QVERIFY(r->isReadOnly());
        QCOMPARE(r->focusPolicy(), Qt::NoFocus);
    }
    // The labels' check box shows whole on its page, clear of the others.
    v->show();
    v->CUADERNO1->setCurrentWidget(v->Pagina3);
    QVERIFY(QTest::qWaitForWindowExposed(v));
    QCOMPARE(v->CheckRotulos->text(), QStringLiteral("Rótulos de las fechas"));
    QVERIFY(v->Pagina3->rect().contains(v->CheckRotulos->geometry()));
    QVERIFY(!v->CheckRotulos->geometry().intersects(v->CheckLineasCompletas->geometry()));
    QVERIFY(v->CheckRotulos->sizeHint().width() <= v->CheckRotulos->width());
}

void PruebaVentanaParametros::sugerencias() {
    QCOMPARE(v->EdLatitudDec->toolTip(), QStringLiteral("N -> Hemisferio Norte  : S -> Hem. Sur"));
    QCOMPARE(v->N->toolTip(), QStringLiteral("N -> Hemisferio Norte  - S -> Hem. Sur"));
    QCOMPARE(v->EdLongitudUni->toolTip(), QStringLiteral("E -> Longitud Este :  W -> Longitud Oeste"));
    QCOMPARE(v->Label3->toolTip(), QStringLiteral("la declinación será E \n si la pared mira al Levante,\n es decir al Este"));
    QCOMPARE(v->EdAltura->toolTip(), QStringLiteral("Altura REAL del reloj en la pared"));
    QCOMPARE(v->BitBtn4->toolTip(), QStringLiteral("Calcula los valores del recuadro"));
    QCOMPARE(v->SpeedButton1->toolTip(), QStringLiteral("Mapa para determinar graficamente Lat. y Long."));
    QVERIFY(v->EdHoraInicio->toolTip().isEmpty());
}

void PruebaVentanaParametros::ordenDeTabulacion() {
    const QList<QWidget*> orden{v->EdLatitudUni, v->EdLatitudDec, v->EdLongitudUni, v->EdLongitudDec,
                                v->EdDeclinacionUni, v->EdDeclinacionDec, v->EdInclinacion, v->EdAltura,
                                v->EdAnchura, v->BitBtn4};
    v->show();
    v->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(v));
    v->EdLatitudUni->setFocus();
    for (int i = 0; i + 1 < orden.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), orden[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), orden.last());
}

void PruebaVentanaParametros::calcularConLosValoresPorDefecto() {
    v->show();
    v->BitBtn4->click();
    QVERIFY(mensajes.empty());
    QCOMPARE(v->EdEstilar->text(), Relleno("44.6000"));
    QCOMPARE(v->EdSubestilar->text(), Relleno("0.0000"));
    QCOMPARE(v->EdGnomon->text(), Relleno("40.7450"));
    QVERIFY(v->isVisible());
    QCOMPARE(principal.dibujos, 0);
    const double lat = principal.diseno.reloj.Latitud;
    QVERIFY(std::fabs(lat - 45.4 * M_PI / 180) < 1e-12);
}

void PruebaVentanaParametros::aceptarRecorreLaSecuencia() {
    v->EdLugar->setText(QStringLiteral("Cádiz"));
    v->EdComentario->setText(QStringLiteral("junto a la puerta"));
    v->show();
    v->BitBtn1->click();
    QVERIFY(mensajes.empty());
    QCOMPARE(principal.paneles, QStringList({QStringLiteral("Cádiz"), QStringLiteral("<FECHA>"), QStringLiteral("<AUTOR>"),
                                             QStringLiteral("Lat: 45.40º N"), QStringLiteral("Lon: 7.66º W"), QStringLiteral("Dec: 0.0º E"),
                                             QStringLiteral("junto a la puerta")}));
    QCOMPARE(principal.dibujos, 1);
    QVERIFY(principal.visibleAlDibujar);  // the drawing hides the window, not the button
    QCOMPARE(principal.fondosOcultos, 1);
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Accepted));
    QCOMPARE(v->EdGnomon->text(), Relleno("40.7450"));
}

void PruebaVentanaParametros::aceptarConLatitud81() {
    v->BitBtn4->click();  // a first computed dial
    TDatosReloj antes;
    std::memcpy(&antes, &principal.diseno.reloj, sizeof principal.diseno.reloj);
    v->EdLatitudUni->setText(QStringLiteral("81"));
    v->show();
    v->BitBtn1->click();
    QCOMPARE(mensajes, std::vector<std::string>{Mensaje::Latitud});
    QCOMPARE(principal.paneles[3], QStringLiteral("Lat: 81.40º N"));
    QCOMPARE(principal.paneles[0], QStringLiteral("<LUGAR>"));
    QCOMPARE(principal.dibujos, 1);
    QVERIFY(!v->isVisible());
    // the dial drawn is the one still held
    QCOMPARE(std::memcmp(&antes, &principal.diseno.reloj, sizeof principal.diseno.reloj), 0);
    QCOMPARE(v->EdEstilar->text(), Relleno("44.6000"));
}

void PruebaVentanaParametros::cancelarConservaLoEscrito() {
    TDatosReloj antes;
    std::memcpy(&antes, &principal.diseno.reloj, sizeof principal.diseno.reloj);
    v->show();
    v->EdLugar->setText(QStringLiteral("Sevilla"));
    v->EdAltura->setText(QStringLiteral("80"));
    v->CheckHiperbolas->setChecked(false);
    v->BitBtn2->click();
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Rejected));
    QCOMPARE(principal.dibujos, 0);
    QCOMPARE(std::memcmp(&antes, &principal.diseno.reloj, sizeof principal.diseno.reloj), 0);
    v->show();
    QCOMPARE(v->EdLugar->text(), QStringLiteral("Sevilla"));
    QCOMPARE(v->EdAltura->text(), QStringLiteral("80"));
    QVERIFY(!v->CheckHiperbolas->isChecked());
}

void PruebaVentanaParametros::intro_data() {
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("foco");
    QTest::addColumn<bool>("acepta");
    QTest::addColumn<bool>("calcula");
    QTest::newRow("first page, in an edit: Calcular") << 0 << "EdAltura" << false << true;
    QTest::newRow("second page, on a slider: OK") << 1 << "EdMes" << true << true;
    QTest::newRow("third page, in an edit: OK") << 2 << "EdLugar" << true << true;
    QTest::newRow("first page, focused Cancel takes it") << 0 << "BitBtn2" << false << false;
}

void PruebaVentanaParametros::intro() {
    QFETCH(int, pagina);
    QFETCH(QString, foco);
    QFETCH(bool, acepta);
    QFETCH(bool, calcula);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    v->CUADERNO1->setCurrentIndex(pagina);
    auto* w = v->findChild<QWidget*>(foco);
    QVERIFY(w);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(principal.dibujos, acepta ? 1 : 0);
    QCOMPARE(v->EdEstilar->text().isEmpty(), !calcula);
    QCOMPARE(v->isVisible(), !acepta && foco != QLatin1String("BitBtn2"));
}

void PruebaVentanaParametros::escapeCancela() {
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    v->EdLatitudUni->setFocus();
    v->EdLatitudUni->setText(QStringLiteral("50"));
    QTest::keyClick(v->EdLatitudUni, Qt::Key_Escape);
    QVERIFY(!v->isVisible());
    QCOMPARE(v->result(), int(QDialog::Rejected));
    QCOMPARE(principal.dibujos, 0);
    QVERIFY(v->EdEstilar->text().isEmpty());
    QCOMPARE(v->EdLatitudUni->text(), QStringLiteral("50"));
}

void PruebaVentanaParametros::horaInicioBajaConLaFlechaArriba() {
    v->EdHoraInicio->stepUp();
    QCOMPARE(v->EdHoraInicio->value(), 6);
    v->EdHoraInicio->stepDown();
    v->EdHoraInicio->stepDown();
    QCOMPARE(v->EdHoraInicio->value(), 8);
    v->EdHoraFinal->stepUp();
    QCOMPARE(v->EdHoraFinal->value(), 8);
}

void PruebaVentanaParametros::copiaDatosAVentana() {
    v->EdLugar->setText(QStringLiteral("Teruel"));
    v->EdFecha->setText(QStringLiteral("marzo"));
    v->EdAutor->setText(QStringLiteral("Ana"));
    v->EdComentario->setText(QStringLiteral("portal"));
    v->EdLatitudUni->setText(QStringLiteral("40"));
    v->EdLatitudDec->setText(QStringLiteral("34"));
    v->E->setChecked(true);
    v->WD->setChecked(true);
    v->EdDeclinacionUni->setText(QStringLiteral("20"));
    v->EdAltura->setText(QStringLiteral("90"));
    v->EdAnchura->setText(QStringLiteral("120"));
    v->EdMes->setValue(2);
    v->EdPrecision2->setValue(9);
    v->EdSeparaciones2->setValue(1);
    v->EdHoraInicio->setValue(5);
    v->EdHoraFinal->setValue(8);
    v->CheckLineasCompletas->setChecked(true);
    v->CheckRotulos->setChecked(true);
    v->Veranootono2->setChecked(false);
    v->BitBtn4->click();
    QVERIFY(mensajes.empty());
    QVERIFY(!v->EdEstilar->text().isEmpty());
    const TParametrosReloj guardado = v->LeeParametros();

    // everything else in the window changes, then the record comes back
    v->EscribeParametros(TParametrosReloj{});
    v->UnaHoraMas->setChecked(true);
    v->CopiaDatosAVentana();
    const TParametrosReloj leido = v->LeeParametros();
    QCOMPARE(leido.EdLugar, guardado.EdLugar);
    QCOMPARE(leido.EdFecha, guardado.EdFecha);
    QCOMPARE(leido.EdAutor, guardado.EdAutor);
    QCOMPARE(leido.EdComentario, guardado.EdComentario);
    QCOMPARE(leido.EdLatitudUni, std::string("40"));
    QCOMPARE(leido.EdLatitudDec, std::string("34"));
    QCOMPARE(leido.EdDeclinacionUni, std::string("20"));
    QVERIFY(leido.E && !leido.W);
    QVERIFY(leido.WD && !leido.ED);
    QCOMPARE(leido.EdAltura, std::string("90"));
    QCOMPARE(leido.EdAnchura, std::string("120"));
    QCOMPARE(leido.EdMes, 2);
    QCOMPARE(leido.EdPrecision2, 9);
    QCOMPARE(leido.EdSeparaciones2, 1);
    QCOMPARE(leido.EdHoraInicio, 5);
    QCOMPARE(leido.EdHoraFinal, 8);
    QVERIFY(leido.CheckLineasCompletas);
    QVERIFY(leido.CheckRotulos);
    QVERIFY(!leido.Veranootono2);
    QVERIFY(leido.Inviernoprimavera2);
    // emptied results; hours-ahead left as it was
    QVERIFY(v->EdEstilar->text().isEmpty() && v->EdSubestilar->text().isEmpty() && v->EdGnomon->text().isEmpty());
    QVERIFY(v->UnaHoraMas->isChecked());
}

void PruebaVentanaParametros::mapaDesdeBotonYEtiqueta() {
    int mapas = 0;
    v->MuestraMapa = [&] { ++mapas; };
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v));
    v->SpeedButton1->click();
    QCOMPARE(mapas, 1);
    QTest::mouseClick(v->Label36, Qt::LeftButton);
    QCOMPARE(mapas, 2);
}

// "Otras líneas...": the box opens from the drawing page; what is set there is computed into the
// design and comes back with it; a date list that is no list is refused at its own field.
void PruebaVentanaParametros::otrasLineas() {
    v->show();
    v->CUADERNO1->setCurrentIndex(1);
    auto* boton = v->findChild<QPushButton*>(QStringLiteral("BotonLineas"));
    QVERIFY(boton);
    QVERIFY(boton->isVisible());
    auto* caja = v->findChild<QDialog*>(QStringLiteral("DialogoLineas"));
    QVERIFY(caja);
    QVERIFY(!caja->isVisible());
    boton->click();
    QVERIFY(caja->isVisible());
    for (const char* nombre : {"CheckCorreccionLongitud", "CheckMediodia", "CheckItalicas", "CheckBabilonicas", "CheckTemporarias"}) {
        auto* c = caja->findChild<QCheckBox*>(QString::fromLatin1(nombre));
        QVERIFY2(c && c->isVisible() && !c->isChecked(), nombre);
    }
    v->CheckItalicas->setChecked(true);
    v->CheckCorreccionLongitud->setChecked(true);
    v->EdFechas->setText(QStringLiteral("15-03, 4-7"));
    v->BitBtn4->click();
    QVERIFY(mensajes.empty());
    QVERIFY(principal.diseno.mundo.Italicas && principal.diseno.mundo.CorreccionLongitud);
    QVERIFY(!principal.diseno.mundo.Babilonicas);
    QCOMPARE(principal.diseno.mundo.Fechas.size(), std::size_t{2});
    v->EscribeParametros(TParametrosReloj{});
    QVERIFY(!v->CheckItalicas->isChecked());
    v->CopiaDatosAVentana();
    QVERIFY(v->CheckItalicas->isChecked() && v->CheckCorreccionLongitud->isChecked());
    QCOMPARE(v->EdFechas->text(), QStringLiteral("15-03,04-07"));
    // Refused: its message, the box open at the dates.
    caja->hide();
    v->EdFechas->setText(QStringLiteral("31-02"));
    v->BitBtn4->click();
    QCOMPARE(mensajes.size(), std::size_t{1});
    QCOMPARE(mensajes[0], std::string(Mensaje::Fechas));
    QVERIFY(caja->isVisible());
}

QTEST_MAIN(PruebaVentanaParametros)
#include "qtest_VentanaParametros.moc"
