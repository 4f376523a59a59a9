// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/VentanaParametros.h"

#include "data/DatosMundo.h"
#include "windows/Letras.h"

#include "windows/SelectorZona.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "data/Mensajes.h"
#include "formulas/formulas.h"
#include "idioma/Idioma.h"
#include "idioma/NombresZona.h"
#include "windows/ControlesParametros.h"

using namespace Controles;

namespace {
// "45.40º N": the degrees as the computation reads the two boxes, with as many decimals as the
// fraction box has digits, and the side; a text that is no number is shown as typed.
QString GradosConLado(const QLineEdit* uni, const QLineEdit* dec, const QString& lado) {
    int u = 0, d = 0;
    double fraccion = 0.0;
    const std::string decimales = dec->text().toStdString();
    if (!LeeEntero(uni->text().toStdString(), u) || !LeeEntero(decimales, d) || !LeeDecimales(decimales, fraccion))
        return uni->text() + TCaracteristicas::tr("º") + QLatin1Char(' ') + lado;
    int cifras = 1;
    const QString t = dec->text().trimmed();
    const QString digitos = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
    if (!digitos.isEmpty() && digitos.count(QRegularExpression(QStringLiteral("[0-9]"))) == digitos.size())
        cifras = int(digitos.size());
    else
        for (double x = std::fabs(static_cast<double>(d)); x >= 10.0; x = std::floor(x / 10.0)) ++cifras;
    const double grados = std::fabs(static_cast<double>(u)) + fraccion;
    return QString::number(grados, 'f', std::min(cifras, 12)) + TCaracteristicas::tr("º") + QLatin1Char(' ') + lado;
}
}  // namespace

TCaracteristicas::TCaracteristicas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Caracteristicas"));
    setWindowTitle(tr("Características del Reloj de Sol Vertical"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    CUADERNO1 = new QTabWidget(this);
    CUADERNO1->setObjectName(QStringLiteral("CUADERNO1"));
    // the four page titles side by side in the window's width
    // the program's own condensed letters: a machine with only the core fonts has none
    QFont estrecha;
    estrecha.setFamilies({FamiliaEstrecha()});
    estrecha.setPixelSize(11);
    CUADERNO1->tabBar()->setFont(estrecha);
    CUADERNO1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    CUADERNO1->tabBar()->setElideMode(Qt::ElideNone);
    // Each page is built as a child of the notebook, so it takes the window's letters.
    Pagina2 = new TPaginaLocalizacion(CUADERNO1);
    CUADERNO1->addTab(Pagina2, tr("Localización y Dimensiones"));
    Pagina3 = new TPaginaDibujo(CUADERNO1);
    CUADERNO1->addTab(Pagina3, tr("Propiedades del Dibujo"));
    Pagina4 = new TPaginaDescripcion(CUADERNO1);
    CUADERNO1->addTab(Pagina4, tr("Descripción del reloj"));
    TabSheet1 = new TPaginaAdelanto(CUADERNO1);
    CUADERNO1->addTab(TabSheet1, tr("Horas Adelanto"));
    TomaControles();
    CUADERNO1->setCurrentWidget(Pagina2);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(Negrita(font()));
    BitBtn2 = new QPushButton(tr("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setMinimumSize(88, 26);
    // Enter and Esc are routed by keyPressEvent, not by the dialog's default button
    for (auto* b : {BitBtn1, BitBtn2, BitBtn4}) b->setAutoDefault(false);
    BitBtn1->setDefault(true);

    CreaVistaPrevia();
    connect(EdInclinacion, &QLineEdit::textChanged, this, [this] { PonTitulo(); });
    connect(EdTipo, &QComboBox::currentIndexChanged, this, [this] { PonTitulo(); });

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 6, 6, 4);
    raiz->setSpacing(3);
    raiz->addWidget(CUADERNO1, 1);
    raiz->addWidget(Bevel1);
    auto* abajo = new QHBoxLayout;
    abajo->setSpacing(8);
    abajo->addWidget(CheckVistaPrevia);
    abajo->addWidget(LineaEstado, 1);
    abajo->addWidget(BitBtn1);
    abajo->addWidget(BitBtn2);
    raiz->addLayout(abajo);
    // The size the window has always had, or more if a language's texts need it.
    raiz->activate();
    setFixedSize(minimumSizeHint().expandedTo(QSize(528, 268)));

    connect(BitBtn1, &QPushButton::clicked, this, &TCaracteristicas::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCaracteristicas::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TCaracteristicas::BitBtn4Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TCaracteristicas::SpeedButton1Click);
    Label36->installEventFilter(this);
    // After the page's own handler has set the meridian and the hours ahead from the zone.
    connect(EdZona, &TSelectorZona::ZonaElegida, this, [this] { AnunciaCambio(tr("Zona horaria")); });
    // The design's legal-time choice follows the radio at once: every drawing uses the choice
    // shown, accepted or not.
    connect(UnaHoraMas, &QRadioButton::toggled, this, [this](bool si) {
        if (Diseno().unaHoraMas == si) return;
        TDiseno d = Diseno();
        d.unaHoraMas = si;
        PonDiseno(d);
    });

    // The tab order of the inputs on the first page
    const QList<QWidget*> orden{EdTipo, EdLatitudUni, EdLatitudDec, EdLongitudUni, EdLongitudDec,
                                EdDeclinacionUni, EdDeclinacionDec, EdInclinacion, EdAltura, EdAnchura, BitBtn4};
    for (int i = 0; i + 1 < orden.size(); ++i) setTabOrder(orden[i], orden[i + 1]);

    // Set on creation: the line breaks of this tooltip cannot be typed into a hint
    PonSugerencia(Label3, tr("la declinación será E \n si la pared mira al Levante,\n es decir al Este|"));
}

void TCaracteristicas::TomaControles() {
    TPaginaLocalizacion& l = *Pagina2;
    Label36 = l.Label36;
    SpeedButton1 = l.SpeedButton1;
    Label1 = l.Label1, Label8 = l.Label8, Label27 = l.Label27;
    EdLatitudUni = l.EdLatitudUni, EdLatitudDec = l.EdLatitudDec;
    PanelHemisferio = l.PanelHemisferio;
    N = l.N, S = l.S;
    Label2 = l.Label2, Label9 = l.Label9, Label28 = l.Label28;
    EdLongitudUni = l.EdLongitudUni, EdLongitudDec = l.EdLongitudDec;
    PanelLongitud = l.PanelLongitud;
    E = l.E, W = l.W;
    Label3 = l.Label3, Label10 = l.Label10, Label29 = l.Label29;
    EdDeclinacionUni = l.EdDeclinacionUni, EdDeclinacionDec = l.EdDeclinacionDec;
    PanelDeclinacion = l.PanelDeclinacion;
    ED = l.ED, WD = l.WD;
    Label11 = l.Label11, Label13 = l.Label13, Label12 = l.Label12, Label14 = l.Label14;
    EdAltura = l.EdAltura, EdAnchura = l.EdAnchura;
    EdInclinacion = l.EdInclinacion;
    EdTipo = l.EdTipo;
    BitBtn4 = l.BitBtn4;
    Panel2 = l.Panel2;
    Label24 = l.Label24, Label25 = l.Label25, Label5 = l.Label5, Label7 = l.Label7, Label15 = l.Label15,
    Label4 = l.Label4;
    EdEstilar = l.EdEstilar, EdSubestilar = l.EdSubestilar, EdGnomon = l.EdGnomon;

    TPaginaDibujo& d = *Pagina3;
    Inviernoprimavera2 = d.Inviernoprimavera2, Veranootono2 = d.Veranootono2;
    CheckHiperbolas = d.CheckHiperbolas, CheckLineasCompletas = d.CheckLineasCompletas;
    CheckRotulos = d.CheckRotulos;
    Label37 = d.Label37, Label20 = d.Label20, Label21 = d.Label21, Label22 = d.Label22, Label23 = d.Label23;
    EdMes = d.EdMes, EdPrecision2 = d.EdPrecision2, EdSeparaciones2 = d.EdSeparaciones2;
    EdHoraInicio = d.EdHoraInicio, EdHoraFinal = d.EdHoraFinal;
    CheckSolPreciso = d.CheckSolPreciso, CheckDobleEscala = d.CheckDobleEscala, EdAnio = d.EdAnio;
    CheckCorreccionLongitud = d.CheckCorreccionLongitud, CheckMediodia = d.CheckMediodia;
    CheckItalicas = d.CheckItalicas, CheckBabilonicas = d.CheckBabilonicas, CheckTemporarias = d.CheckTemporarias;
    EdFechas = d.EdFechas;

    TPaginaDescripcion& s = *Pagina4;
    Label16 = s.Label16, Label17 = s.Label17, Label18 = s.Label18, Label19 = s.Label19;
    EdLugar = s.EdLugar, EdFecha = s.EdFecha, EdAutor = s.EdAutor, EdComentario = s.EdComentario;

    TPaginaAdelanto& a = *TabSheet1;
    Label26 = a.Label26;
    UnaHoraMas = a.UnaHoraMas, DosHorasMas = a.DosHorasMas;
    EdZona = a.EdZona;
    EdMeridiano = a.EdMeridiano, EdAdelantoInvierno = a.EdAdelantoInvierno, EdAdelantoVerano = a.EdAdelantoVerano;
}

TParametrosReloj TCaracteristicas::LeeParametros() const {
    TParametrosReloj p;
    Pagina2->Lee(p);
    Pagina3->Lee(p);
    Pagina4->Lee(p);
    TabSheet1->Lee(p);
    return p;
}

void TCaracteristicas::EscribeParametros(const TParametrosReloj& p) {
    Pagina2->Escribe(p);
    Pagina3->Escribe(p);
    Pagina4->Escribe(p);
    TabSheet1->Escribe(p);
}

void TCaracteristicas::PonLocalizacion(const std::string& latitudUni, const std::string& latitudDec, bool norte,
                                       const std::string& longitudUni, const std::string& longitudDec, bool este) {
    EdLatitudUni->setText(QString::fromStdString(latitudUni));
    EdLatitudDec->setText(QString::fromStdString(latitudDec));
    (norte ? N : S)->setChecked(true);
    EdLongitudUni->setText(QString::fromStdString(longitudUni));
    EdLongitudDec->setText(QString::fromStdString(longitudDec));
    (este ? E : W)->setChecked(true);
}

void TCaracteristicas::PonDeclinacion(const std::string& uni, const std::string& dec, bool oeste) {
    EdDeclinacionUni->setText(QString::fromStdString(uni));
    EdDeclinacionDec->setText(QString::fromStdString(dec));
    (oeste ? WD : ED)->setChecked(true);
}

void TCaracteristicas::PonInclinacion(const std::string& grados) { EdInclinacion->setText(QString::fromStdString(grados)); }

std::string TCaracteristicas::Zona() const { return TabSheet1->Zona(); }

const TDiseno& TCaracteristicas::Diseno() const { return principal_ ? principal_->Diseno() : propio_; }

void TCaracteristicas::PonDiseno(const TDiseno& diseno) {
    if (principal_)
        principal_->PonDiseno(diseno);
    else
        propio_ = diseno;
}

bool TCaracteristicas::CalculaReloj() {
    const TCalculo calculo = CalculaDiseno(LeeParametros(), Diseno());
    // A refusal keeps what the checks that passed have settled, as the design always has.
    PonDiseno(calculo.diseno);
    // On a refusal the boxes keep what they showed.
    EdEstilar->setText(QString::fromStdString(calculo.estilar));
    EdSubestilar->setText(QString::fromStdString(calculo.subestilar));
    EdGnomon->setText(QString::fromStdString(calculo.gnomon));
    if (calculo.aceptado) Pagina2->MuestraEstilo(calculo.estiloParalelo, calculo.planoHorizontal);
    if (!calculo.aceptado) {
        MuestraCampoRechazado(calculo.rechazo.campo);
        MuestraMensaje(calculo.rechazo.mensaje);
    }
    return calculo.aceptado;
}

void TCaracteristicas::PonTitulo() {
    // The described title for the vertical wall it describes; a plain one for every other plane.
    bool leida = false;
    const double inclinacion = EdInclinacion->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&leida);
    const bool pared = EdTipo->currentIndex() <= 0 && (!leida || inclinacion == 0.0);
    setWindowTitle(pared ? tr("Características del Reloj de Sol Vertical") : tr("Características del Reloj de Sol"));
}

void TCaracteristicas::MuestraCampoRechazado(ECampoRechazado campo) {
    QWidget* control = nullptr;
    switch (campo) {
        case ECampoRechazado::Latitud: control = EdLatitudUni; break;
        case ECampoRechazado::Longitud: control = EdLongitudUni; break;
        // The message offers the zone or the meridian: the page that holds both.
        case ECampoRechazado::Meridiano: control = EdZona; break;
        case ECampoRechazado::Declinacion:
        case ECampoRechazado::DeclinacionPlano: control = EdDeclinacionUni; break;
        case ECampoRechazado::Inclinacion:
        case ECampoRechazado::SinSol: control = EdInclinacion; break;
        case ECampoRechazado::Altura:
        case ECampoRechazado::Dimension: control = EdAltura; break;
        case ECampoRechazado::Anchura:
        case ECampoRechazado::Generico: control = EdAnchura; break;
        // The dates live in their own box, opened from the drawing page.
        case ECampoRechazado::Fechas:
            Pagina3->DialogoLineas->show();
            control = EdFechas;
            break;
    }
    if (!control) return;
    for (int i = 0; i < CUADERNO1->count(); ++i)
        if (CUADERNO1->widget(i)->isAncestorOf(control)) CUADERNO1->setCurrentIndex(i);
    control->setFocus(Qt::OtherFocusReason);
}

void TCaracteristicas::CopiaDatosAVentana() {
    TParametrosReloj p = LeeParametros();
    CopiaDisenoAParametros(Diseno(), p);
    EscribeParametros(p);
}

void TCaracteristicas::ActualizaBarraEstado() {
    if (!principal_) return;
    // The texts come from the file: its control characters are shown escaped.
    auto q = [](const std::string& s) { return QString::fromStdString(TextoVisible(s)); };
    const TDatosReloj& registro = Diseno().reloj;
    principal_->PonTextoPanel(0, q(LeeCadena(registro.Lugar)));
    principal_->PonTextoPanel(1, q(LeeCadena(registro.Fecha)));
    principal_->PonTextoPanel(2, q(LeeCadena(registro.Autor)));
    principal_->PonTextoPanel(3, tr("Lat: ") +
                                     GradosConLado(EdLatitudUni, EdLatitudDec, S->isChecked() ? QStringLiteral("S") : QStringLiteral("N")));
    const QString zona = QString::fromStdString(TabSheet1->Zona());
    principal_->PonTextoPanel(4, tr("Lon: ") +
                                     GradosConLado(EdLongitudUni, EdLongitudDec, E->isChecked() ? QStringLiteral("E") : QStringLiteral("W")) +
                                     (zona.isEmpty() ? QString() : QStringLiteral("  ") + zona + NombreHoraLegal()));
    // Which sun the dial is drawn for, when it is the true one.
    TDatosMundo sol;
    sol.SolPreciso = CheckSolPreciso->isChecked();
    sol.Anio = Pagina3->Anio();
    // On level ground there is no wall to decline: the panel names the kind instead.
    const QString plano = Diseno().mundo.Tipo == TipoReloj::Analematico
                              ? tr("Analemático")
                              : tr("Dec: ") + GradosConLado(EdDeclinacionUni, EdDeclinacionDec,
                                                            WD->isChecked() ? QStringLiteral("W") : QStringLiteral("E"));
    principal_->PonTextoPanel(5, plano +
                                     (sol.SolPreciso ? QStringLiteral("  ") + TraduceMensaje(TextoSol(sol)) : QString()));
    principal_->PonTextoPanel(6, q(LeeCadena(registro.Comentario)));
}

QString TCaracteristicas::NombreHoraLegal() const {
    const TNombresZona n = NombresDeZona(TabSheet1->Zona());
    if (!n.conocida) return {};
    return QLatin1Char(' ') + (UnaHoraMas->isChecked() ? n.estandar : n.verano);
}

void TCaracteristicas::BitBtn4Click() {
    if (!CalculaReloj()) return;
    // the accepted values are the boxes' own now, and no reason of a refusal stays
    resultadosDePrevia_ = false;
    LineaEstado->clear();
    AnunciaCambio(tr("Calcular"));
}

void TCaracteristicas::BitBtn1Click() {
    // A refused input does not stop the sequence: the dial the design still holds is drawn. One
    // refusal, one message: a record with no dial to draw is not drawn.
    TemporizadorVistaPrevia->stop();
    LineaEstado->clear();
    resultadosDePrevia_ = false;
    const bool aceptado = CalculaReloj();
    ActualizaBarraEstado();
    if (principal_ && (aceptado || principal_->HayRelojQueDibujar())) {
        // The accepted drawing replaces the preview; one that fails brings the old one back.
        const bool dibujado = principal_->DibujaPantalla();
        principal_->TerminaVistaPrevia(!dibujado);
        principal_->OcultaFondo();
    } else if (principal_) {
        principal_->TerminaVistaPrevia(true);
    }
    accept();
    if (aceptado) AnunciaCambio(tr("Aceptar"));
}

void TCaracteristicas::BitBtn2Click() { reject(); }

void TCaracteristicas::SpeedButton1Click() {
    if (MuestraMapa) MuestraMapa();
}

void TCaracteristicas::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A focused button takes the key itself; a button on a hidden page cannot.
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget());
            b && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b))) {
            b->click();
        } else if (CUADERNO1->currentWidget() == Pagina2)
            BitBtn4->click();
        else
            BitBtn1->click();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        BitBtn2->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TCaracteristicas::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == Label36 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

void TCaracteristicas::PonZona(const std::string& zona) {
    EdZona->MuestraZona(zona);
    EdZona->Elige();
}
