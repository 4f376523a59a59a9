#include "data/Unit1.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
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

#include "data/Datos.h"

namespace {
// A hint is "tooltip|long hint"; only the part before the bar shows as a tooltip.
void PonSugerencia(QWidget* w, const QString& hint) {
    const auto barra = hint.indexOf(QLatin1Char('|'));
    w->setToolTip(barra < 0 ? hint : hint.left(barra));
    w->setStatusTip(barra < 0 ? QString() : hint.mid(barra + 1));
}

template <class T>
T* Crea(QWidget* padre, const char* nombre, int x, int y, int ancho, int alto) {
    auto* w = new T(padre);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setGeometry(x, y, ancho, alto);
    return w;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho,
                 int alto = 17) {
    auto* l = Crea<QLabel>(padre, nombre, x, y, ancho, alto);
    l->setText(texto);
    return l;
}

QLineEdit* Edita(QWidget* padre, const char* nombre, const QString& texto, int x, int y, int ancho) {
    auto* e = Crea<QLineEdit>(padre, nombre, x, y, ancho, 21);
    e->setText(texto);
    return e;
}

QFont Negrita(QFont f) {
    f.setBold(true);
    return f;
}

// Digits or words written under a slider's ticks.
void RotulaRegla(QWidget* padre, const QSlider* regla, const QStringList& textos) {
    const int n = textos.size();
    const QRect g = regla->geometry();
    for (int i = 0; i < n; ++i) {
        const int ancho = n > 3 ? 20 : 90;
        const int centro = g.x() + 8 + (g.width() - 16) * i / (n - 1);
        int x = centro - ancho / 2;
        Qt::Alignment al = Qt::AlignHCenter;
        if (n <= 3 && i == 0) { x = g.x(); al = Qt::AlignLeft; }
        if (n <= 3 && i == n - 1) { x = g.right() - ancho; al = Qt::AlignRight; }
        auto* l = new QLabel(textos[i], padre);
        l->setObjectName(regla->objectName() + QStringLiteral("_rotulo%1").arg(i));
        l->setGeometry(x, g.bottom() + 1, ancho, 14);
        l->setAlignment(al);
    }
}

const QString HintLatitud = QStringLiteral("N -> Hemisferio Norte  : S -> Hem. Sur|");
const QString HintLongitud = QStringLiteral("E -> Longitud Este :  W -> Longitud Oeste|");
const QString HintDeclinacion = QStringLiteral("E si la pared mira el Levante, es decir al Este|");
}  // namespace

void TSpinEdit::EstablecePaso(int paso) {
    paso_ = paso;
    setSingleStep(paso < 0 ? -paso : paso);
}

int TSpinEdit::ValorLeido() const {
    int v = 0;
    if (LeeEntero(lineEdit()->text().toStdString(), v)) return v;
    return minimum();
}

void TSpinEdit::stepBy(int pasos) { QSpinBox::stepBy(paso_ < 0 ? -pasos : pasos); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    const StepEnabled e = QSpinBox::stepEnabled();
    if (paso_ >= 0) return e;
    StepEnabled invertido = StepNone;
    if (e & StepUpEnabled) invertido |= StepDownEnabled;
    if (e & StepDownEnabled) invertido |= StepUpEnabled;
    return invertido;
}

TCaracteristicas::TCaracteristicas(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Caracteristicas"));
    setWindowTitle(QStringLiteral("Características del Reloj de Sol Vertical"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(528, 268);

    CUADERNO1 = Crea<QTabWidget>(this, "CUADERNO1", 6, 6, 516, 218);
    // the four page titles side by side in the window's width
    QFont estrecha(QStringLiteral("DejaVu Sans Condensed"));
    estrecha.setPixelSize(11);
    CUADERNO1->tabBar()->setFont(estrecha);
    CUADERNO1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    CUADERNO1->tabBar()->setElideMode(Qt::ElideNone);
    CreaPaginaLocalizacion();
    CreaPaginaDibujo();
    CreaPaginaDescripcion();
    CreaPaginaAdelanto();
    CUADERNO1->setCurrentWidget(Pagina2);

    Bevel1 = Crea<QFrame>(this, "Bevel1", 6, 228, 516, 2);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    BitBtn1 = Crea<QPushButton>(this, "BitBtn1", 336, 236, 88, 26);
    BitBtn1->setText(QStringLiteral("OK"));
    BitBtn1->setFont(Negrita(font()));
    BitBtn2 = Crea<QPushButton>(this, "BitBtn2", 432, 236, 88, 26);
    BitBtn2->setText(QStringLiteral("Cancel"));
    // Enter and Esc are routed by keyPressEvent, not by the dialog's default button
    for (auto* b : {BitBtn1, BitBtn2, BitBtn4}) b->setAutoDefault(false);
    BitBtn1->setDefault(true);

    CreaVistaPrevia();

    connect(BitBtn1, &QPushButton::clicked, this, &TCaracteristicas::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCaracteristicas::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TCaracteristicas::BitBtn4Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TCaracteristicas::SpeedButton1Click);
    Label36->installEventFilter(this);

    // The tab order of the inputs on the first page
    const QList<QWidget*> orden{EdLatitudUni, EdLatitudDec, EdLongitudUni, EdLongitudDec,
                                EdDeclinacionUni, EdDeclinacionDec, EdAltura, EdAnchura, BitBtn4};
    for (int i = 0; i + 1 < orden.size(); ++i) setTabOrder(orden[i], orden[i + 1]);

    // Set on creation: the line breaks of this tooltip cannot be typed into a hint
    PonSugerencia(Label3, QStringLiteral("la declinación será E \n si la pared mira al Levante,\n es decir al Este|"));
}

void TCaracteristicas::CreaPaginaLocalizacion() {
    Pagina2 = new QWidget;
    Pagina2->setObjectName(QStringLiteral("Pagina2"));
    CUADERNO1->addTab(Pagina2, QStringLiteral("Localización y Dimensiones"));
    QWidget* p = Pagina2;

    Label36 = Etiqueta(p, "Label36", QStringLiteral("( Usar mapa            )"), 130, 8, 140);
    QPalette verde = Label36->palette();
    verde.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label36->setPalette(verde);
    QFont f10 = font();
    f10.setPixelSize(13);
    Label36->setFont(f10);
    Label36->setCursor(Qt::PointingHandCursor);
    SpeedButton1 = Crea<QToolButton>(p, "SpeedButton1", 214, 4, 25, 25);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/glifos/mapa.png")));
    SpeedButton1->setAutoRaise(true);
    PonSugerencia(Label36, QStringLiteral("Mapa para determinar graficamente Lat. y Long.|"));
    PonSugerencia(SpeedButton1, QStringLiteral("Mapa para determinar graficamente Lat. y Long.|"));

    // One row per angle: label, whole degrees, comma, decimals, "grados", the two radios.
    auto fila = [&](int y, const char* nEt, const QString& texto, QLabel*& et, const char* nUni,
                    const QString& uni, QLineEdit*& edUni, const char* nComa, QLabel*& coma,
                    const char* nDec, const QString& dec, QLineEdit*& edDec, const char* nGr,
                    QLabel*& grados, const char* nPanel, QFrame*& panel, const char* nR1,
                    const QString& t1, QRadioButton*& r1, const char* nR2, const QString& t2,
                    QRadioButton*& r2) {
        et = Etiqueta(p, nEt, texto, 8, y + 2, 96, 30);
        et->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        et->setWordWrap(true);
        et->move(8, y - 4);
        edUni = Edita(p, nUni, uni, 108, y, 36);
        coma = Etiqueta(p, nComa, QStringLiteral(","), 146, y + 4, 6);
        edDec = Edita(p, nDec, dec, 154, y, 44);
        grados = Etiqueta(p, nGr, QStringLiteral("grados"), 202, y + 3, 40);
        panel = Crea<QFrame>(p, nPanel, 246, y - 2, 82, 25);
        panel->setFrameShape(QFrame::StyledPanel);
        r1 = Crea<QRadioButton>(panel, nR1, 4, 3, 36, 19);
        r1->setText(t1);
        r2 = Crea<QRadioButton>(panel, nR2, 42, 3, 36, 19);
        r2->setText(t2);
    };
    fila(38, "Label1", QStringLiteral("Latitud:"), Label1, "EdLatitudUni", QStringLiteral("45"),
         EdLatitudUni, "Label8", Label8, "EdLatitudDec", QStringLiteral("40"), EdLatitudDec,
         "Label27", Label27, "PanelHemisferio", PanelHemisferio, "N", QStringLiteral("N"), N, "S",
         QStringLiteral("S"), S);
    fila(68, "Label2", QStringLiteral("Longitud:"), Label2, "EdLongitudUni", QStringLiteral("7"),
         EdLongitudUni, "Label9", Label9, "EdLongitudDec", QStringLiteral("66"), EdLongitudDec,
         "Label28", Label28, "PanelLongitud", PanelLongitud, "E", QStringLiteral("E"), E, "W",
         QStringLiteral("O"), W);
    fila(98, "Label3", QStringLiteral("Declinación pared :"), Label3, "EdDeclinacionUni",
         QStringLiteral("0"), EdDeclinacionUni, "Label10", Label10, "EdDeclinacionDec",
         QStringLiteral("0"), EdDeclinacionDec, "Label29", Label29, "PanelDeclinacion",
         PanelDeclinacion, "ED", QStringLiteral("E"), ED, "WD", QStringLiteral("O"), WD);
    N->setChecked(true);
    S->setEnabled(false);
    W->setChecked(true);
    ED->setChecked(true);

    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(EdLatitudUni),
                       static_cast<QWidget*>(EdLatitudDec), static_cast<QWidget*>(Label27),
                       static_cast<QWidget*>(PanelHemisferio)})
        PonSugerencia(w, HintLatitud);
    PonSugerencia(N, QStringLiteral("N -> Hemisferio Norte  - S -> Hem. Sur|"));
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(EdLongitudUni),
                       static_cast<QWidget*>(EdLongitudDec), static_cast<QWidget*>(Label28)})
        PonSugerencia(w, HintLongitud);
    for (QWidget* w : {static_cast<QWidget*>(EdDeclinacionUni), static_cast<QWidget*>(EdDeclinacionDec),
                       static_cast<QWidget*>(Label29), static_cast<QWidget*>(PanelDeclinacion)})
        PonSugerencia(w, HintDeclinacion);

    Label11 = Etiqueta(p, "Label11", QStringLiteral("Altura del reloj:"), 8, 136, 96);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdAltura = Edita(p, "EdAltura", QStringLiteral("100"), 108, 134, 44);
    Label13 = Etiqueta(p, "Label13", QStringLiteral("cm."), 156, 137, 30);
    Label12 = Etiqueta(p, "Label12", QStringLiteral("Anchura del reloj:"), 8, 164, 96);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdAnchura = Edita(p, "EdAnchura", QStringLiteral("140"), 108, 162, 44);
    Label14 = Etiqueta(p, "Label14", QStringLiteral("cm."), 156, 165, 30);
    PonSugerencia(Label11, QStringLiteral("Altura REAL del reloj en la pared|"));
    PonSugerencia(EdAltura, QStringLiteral("Altura REAL del reloj en la pared|"));
    PonSugerencia(Label12, QStringLiteral("Anchura REAL del reloj en la pared|"));
    PonSugerencia(EdAnchura, QStringLiteral("Anchura REAL del reloj en la pared|"));

    BitBtn4 = Crea<QPushButton>(p, "BitBtn4", 212, 146, 104, 28);
    BitBtn4->setText(QStringLiteral("&Calcular ->"));
    BitBtn4->setFont(Negrita(font()));
    PonSugerencia(BitBtn4, QStringLiteral("Calcula los valores del recuadro|"));

    Panel2 = Crea<QFrame>(p, "Panel2", 336, 30, 166, 148);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    auto resultado = [&](int y, const char* nEt, const QString& texto, QLabel*& et, const char* nEd,
                         QLineEdit*& ed, const char* nUd, const QString& unidad, QLabel*& ud,
                         const QString& hint) {
        et = Etiqueta(Panel2, nEt, texto, 8, y, 150);
        ed = Edita(Panel2, nEd, QString(), 8, y + 17, 90);
        ed->setReadOnly(true);
        ed->setFrame(false);
        ed->setFocusPolicy(Qt::NoFocus);
        ed->setAlignment(Qt::AlignRight);
        ud = Etiqueta(Panel2, nUd, unidad, 104, y + 19, 50);
        for (QWidget* w : {static_cast<QWidget*>(et), static_cast<QWidget*>(ed), static_cast<QWidget*>(ud)})
            PonSugerencia(w, hint);
    };
    resultado(6, "Label24", QStringLiteral("Angulo Estilar:"), Label24, "EdEstilar", EdEstilar,
              "Label25", QStringLiteral("Grados"), Label25,
              QStringLiteral("Ang. del gnomon con el plano del reloj|"));
    resultado(52, "Label5", QStringLiteral("Angulo Subestilar:"), Label5, "EdSubestilar",
              EdSubestilar, "Label7", QStringLiteral("Grados"), Label7,
              QStringLiteral("Ang. de la proyección del gnomon con la vertical|"));
    resultado(98, "Label15", QStringLiteral("Longitud del gnomón:"), Label15, "EdGnomon",
              EdGnomon, "Label4", QStringLiteral("cm."), Label4,
              QStringLiteral("Longitud REAL del gnomon|"));
}

namespace {
// A horizontal slider with a tick at every step, as the window's three sliders are.
QSlider* Regla(QWidget* p, const char* nombre, int x, int y, int w, int minimo, int maximo, int valor) {
    auto* r = Crea<QSlider>(p, nombre, x, y, w, 24);
    r->setOrientation(Qt::Horizontal);
    r->setRange(minimo, maximo);
    r->setValue(valor);
    r->setTickPosition(QSlider::TicksBelow);
    r->setTickInterval(1);
    r->setPageStep(1);
    return r;
}
}  // namespace

void TCaracteristicas::CreaPaginaDibujo() {
    Pagina3 = new QWidget;
    Pagina3->setObjectName(QStringLiteral("Pagina3"));
    CUADERNO1->addTab(Pagina3, QStringLiteral("Propiedades del Dibujo"));
    QWidget* p = Pagina3;

    auto casilla = [&](const char* nombre, const QString& texto, int y, bool marcada) {
        auto* c = Crea<QCheckBox>(p, nombre, 10, y, 200, 19);
        c->setText(texto);
        c->setChecked(marcada);
        return c;
    };
    Inviernoprimavera2 = casilla("Inviernoprimavera2", QStringLiteral("Invierno-Primavera"), 8, true);
    Veranootono2 = casilla("Veranootono2", QStringLiteral("Verano-Otoño"), 30, true);
    CheckHiperbolas = casilla("CheckHiperbolas", QStringLiteral("Dibujo de Hipérbolas"), 52, true);

    Label37 = Etiqueta(p, "Label37", QStringLiteral("Sep. de cada mes:"), 10, 80, 200);
    Label37->setFont(Negrita(font()));
    EdMes = Regla(p, "EdMes", 10, 96, 180, 0, 4, 3);
    RotulaRegla(p, EdMes, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4")});
    CheckLineasCompletas = casilla("CheckLineasCompletas", QStringLiteral("Dibujo líneas completas"), 148, false);

    Label20 = Etiqueta(p, "Label20", QStringLiteral("Hora Inicio (A.M.) :"), 250, 10, 130);
    EdHoraInicio = Crea<TSpinEdit>(p, "EdHoraInicio", 390, 7, 50, 22);
    EdHoraInicio->setRange(4, 12);
    EdHoraInicio->setValue(7);
    EdHoraInicio->EstablecePaso(-1);
    EdHoraInicio->findChild<QLineEdit*>()->setMaxLength(2);
    Label21 = Etiqueta(p, "Label21", QStringLiteral("Hora final (P.M.) :"), 250, 36, 130);
    EdHoraFinal = Crea<TSpinEdit>(p, "EdHoraFinal", 390, 33, 50, 22);
    EdHoraFinal->setRange(0, 9);
    EdHoraFinal->setValue(7);
    EdHoraFinal->EstablecePaso(1);

    Label22 = Etiqueta(p, "Label22", QStringLiteral("Precisión en el calculo de las curvas:"), 250, 64, 250);
    Label22->setFont(Negrita(font()));
    EdPrecision2 = Regla(p, "EdPrecision2", 250, 80, 240, 7, 9, 7);
    PonSugerencia(EdPrecision2, QStringLiteral("Determina el grado de precisión en la evaluación de las curvas. Seleccione menos preciso para mejor rendimiento.|"));
    RotulaRegla(p, EdPrecision2, {QStringLiteral("Menos preciso"), QStringLiteral("medio"),
                                  QStringLiteral("Más preciso")});

    Label23 = Etiqueta(p, "Label23", QStringLiteral("Nº de sep. de cada hora:"), 250, 126, 250);
    Label23->setFont(Negrita(font()));
    EdSeparaciones2 = Regla(p, "EdSeparaciones2", 250, 142, 180, 0, 4, 3);
    RotulaRegla(p, EdSeparaciones2, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4")});
}

void TCaracteristicas::CreaPaginaDescripcion() {
    Pagina4 = new QWidget;
    Pagina4->setObjectName(QStringLiteral("Pagina4"));
    CUADERNO1->addTab(Pagina4, QStringLiteral("Descripción del reloj"));
    QWidget* p = Pagina4;
    auto campo = [&](int y, const char* nEt, const QString& texto, QLabel*& et, const char* nEd,
                     const QString& defecto, QLineEdit*& ed) {
        et = Etiqueta(p, nEt, texto, 10, y + 3, 150);
        ed = Edita(p, nEd, defecto, 164, y, 330);
    };
    campo(20, "Label16", QStringLiteral("Lugar de la ubicación :"), Label16, "EdLugar", QStringLiteral("<LUGAR>"), EdLugar);
    campo(54, "Label17", QStringLiteral("Fecha de diseño :"), Label17, "EdFecha", QStringLiteral("<FECHA>"), EdFecha);
    campo(88, "Label18", QStringLiteral("Autor :"), Label18, "EdAutor", QStringLiteral("<AUTOR>"), EdAutor);
    campo(122, "Label19", QStringLiteral("Comentario :"), Label19, "EdComentario", QString(), EdComentario);
}

void TCaracteristicas::CreaPaginaAdelanto() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    CUADERNO1->addTab(TabSheet1, QStringLiteral("Horas Adelanto"));
    QWidget* p = TabSheet1;
    Label26 = Etiqueta(p, "Label26", QStringLiteral("Número de horas de adelanto respecto a la hora solar:"), 14, 20, 480);
    Label26->setFont(Negrita(font()));
    UnaHoraMas = Crea<QRadioButton>(p, "UnaHoraMas", 30, 56, 400, 20);
    UnaHoraMas->setText(QStringLiteral("+ 1 Hora   (generalmente para invierno)"));
    DosHorasMas = Crea<QRadioButton>(p, "DosHorasMas", 30, 84, 400, 20);
    DosHorasMas->setText(QStringLiteral("+ 2 Horas  (generalmente para verano)"));
    DosHorasMas->setChecked(true);
}

TParametrosReloj TCaracteristicas::LeeParametros() const {
    TParametrosReloj p;
    auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
    p.EdLatitudUni = t(EdLatitudUni);
    p.EdLatitudDec = t(EdLatitudDec);
    p.N = N->isChecked();
    p.S = S->isChecked();
    p.EdLongitudUni = t(EdLongitudUni);
    p.EdLongitudDec = t(EdLongitudDec);
    p.E = E->isChecked();
    p.W = W->isChecked();
    p.EdDeclinacionUni = t(EdDeclinacionUni);
    p.EdDeclinacionDec = t(EdDeclinacionDec);
    p.ED = ED->isChecked();
    p.WD = WD->isChecked();
    p.EdAltura = t(EdAltura);
    p.EdAnchura = t(EdAnchura);
    p.EdEstilar = t(EdEstilar);
    p.EdSubestilar = t(EdSubestilar);
    p.EdGnomon = t(EdGnomon);
    p.Inviernoprimavera2 = Inviernoprimavera2->isChecked();
    p.Veranootono2 = Veranootono2->isChecked();
    p.CheckHiperbolas = CheckHiperbolas->isChecked();
    p.EdMes = EdMes->value();
    p.CheckLineasCompletas = CheckLineasCompletas->isChecked();
    p.EdHoraInicio = EdHoraInicio->ValorLeido();
    p.EdHoraFinal = EdHoraFinal->ValorLeido();
    p.EdPrecision2 = EdPrecision2->value();
    p.EdSeparaciones2 = EdSeparaciones2->value();
    p.EdLugar = t(EdLugar);
    p.EdFecha = t(EdFecha);
    p.EdAutor = t(EdAutor);
    p.EdComentario = t(EdComentario);
    p.UnaHoraMas = UnaHoraMas->isChecked();
    p.DosHorasMas = DosHorasMas->isChecked();
    return p;
}

void TCaracteristicas::EscribeParametros(const TParametrosReloj& p) {
    auto t = [](QLineEdit* e, const std::string& s) { e->setText(QString::fromStdString(s)); };
    // A radio pair: checking one of them unchecks its partner.
    auto par = [](QRadioButton* a, QRadioButton* b, bool primero) {
        (primero ? a : b)->setChecked(true);
    };
    t(EdLatitudUni, p.EdLatitudUni);
    t(EdLatitudDec, p.EdLatitudDec);
    par(N, S, p.N || !p.S);
    t(EdLongitudUni, p.EdLongitudUni);
    t(EdLongitudDec, p.EdLongitudDec);
    par(E, W, !p.W);
    t(EdDeclinacionUni, p.EdDeclinacionUni);
    t(EdDeclinacionDec, p.EdDeclinacionDec);
    par(ED, WD, !p.WD);
    t(EdAltura, p.EdAltura);
    t(EdAnchura, p.EdAnchura);
    t(EdEstilar, p.EdEstilar);
    t(EdSubestilar, p.EdSubestilar);
    t(EdGnomon, p.EdGnomon);
    Inviernoprimavera2->setChecked(p.Inviernoprimavera2);
    Veranootono2->setChecked(p.Veranootono2);
    CheckHiperbolas->setChecked(p.CheckHiperbolas);
    EdMes->setValue(p.EdMes);
    CheckLineasCompletas->setChecked(p.CheckLineasCompletas);
    EdHoraInicio->setValue(p.EdHoraInicio);
    EdHoraFinal->setValue(p.EdHoraFinal);
    EdPrecision2->setValue(p.EdPrecision2);
    EdSeparaciones2->setValue(p.EdSeparaciones2);
    t(EdLugar, p.EdLugar);
    t(EdFecha, p.EdFecha);
    t(EdAutor, p.EdAutor);
    t(EdComentario, p.EdComentario);
    par(UnaHoraMas, DosHorasMas, p.UnaHoraMas || !p.DosHorasMas);
}

bool TCaracteristicas::CalculaReloj() {
    TParametrosReloj p = LeeParametros();
    const bool aceptado = ::CalculaReloj(p);
    // On a refusal the boxes keep what they showed: p still holds their texts.
    EdEstilar->setText(QString::fromStdString(p.EdEstilar));
    EdSubestilar->setText(QString::fromStdString(p.EdSubestilar));
    EdGnomon->setText(QString::fromStdString(p.EdGnomon));
    return aceptado;
}

void TCaracteristicas::CopiaDatosAVentana() {
    TParametrosReloj p = LeeParametros();
    CopiaDatosAParametros(p);
    EscribeParametros(p);
}

void TCaracteristicas::ActualizaBarraEstado() {
    if (!principal_) return;
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    principal_->PonTextoPanel(0, q(LeeCadena(Datos.Lugar)));
    principal_->PonTextoPanel(1, q(LeeCadena(Datos.Fecha)));
    principal_->PonTextoPanel(2, q(LeeCadena(Datos.Autor)));
    principal_->PonTextoPanel(3, QStringLiteral("Lat: ") + EdLatitudUni->text() + QStringLiteral("º"));
    principal_->PonTextoPanel(4, QStringLiteral("Lon: ") + EdLongitudUni->text() + QStringLiteral("º"));
    principal_->PonTextoPanel(5, QStringLiteral("Dec: ") + EdDeclinacionUni->text() + QStringLiteral("º"));
    principal_->PonTextoPanel(6, q(LeeCadena(Datos.Comentario)));
}

void TCaracteristicas::BitBtn4Click() { CalculaReloj(); }

void TCaracteristicas::BitBtn1Click() {
    TemporizadorVistaPrevia->stop();
    LineaEstado->clear();
    // A refused input does not stop the sequence: the dial still held in Datos is drawn. One
    // refusal, one message: a record with no dial to draw is not drawn.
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
