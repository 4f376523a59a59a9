// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "windows/ControlesParametros.h"

#include <algorithm>

using namespace Controles;

TPaginaLocalizacion::TPaginaLocalizacion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pagina2"));
    QWidget* p = this;

    // The map's button stands in the blank inside the label's brackets.
    Label36 = Rotulo(p, "Label36", tr("( Usar mapa            )"));
    QPalette verde = Label36->palette();
    verde.setColor(QPalette::WindowText, QColor(0, 128, 0));
    Label36->setPalette(verde);
    QFont f10 = font();
    f10.setPixelSize(13);
    Label36->setFont(f10);
    Label36->setCursor(Qt::PointingHandCursor);
    Label36->setMinimumHeight(25);
    Label36->installEventFilter(this);
    SpeedButton1 = new QToolButton(Label36);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->resize(25, 25);
    SpeedButton1->setIcon(QIcon(QStringLiteral(":/glifos/mapa.png")));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::ArrowCursor);
    PonSugerencia(Label36, tr("Mapa para determinar graficamente Lat. y Long.|"));
    PonSugerencia(SpeedButton1, tr("Mapa para determinar graficamente Lat. y Long.|"));

    // One row per angle: label, whole degrees, comma, decimals, "grados", the two radios.
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(3);
    rejilla->setVerticalSpacing(3);
    int fila = 0;
    // The kind of dial comes first: the plane's rows below apply to the polar style only.
    LabelTipo = Rotulo(p, "LabelTipo", tr("Tipo de reloj:"));
    LabelTipo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdTipo = new QComboBox(p);
    EdTipo->setObjectName(QStringLiteral("EdTipo"));
    EdTipo->addItem(tr("Estilo polar (pared o plano)"));
    EdTipo->addItem(tr("Analemático horizontal (suelo)"));
    const QString hintTipo = tr("Estilo polar: un estilo paralelo al eje de la Tierra sobre una pared o un plano. "
                                "Analemático: puntos de las horas en una elipse sobre el suelo y una persona o una "
                                "varilla vertical de pie en la escala de fechas (de 5º a 80º de latitud)|");
    PonSugerencia(LabelTipo, hintTipo);
    PonSugerencia(EdTipo, hintTipo);
    rejilla->addWidget(LabelTipo, fila, 0);
    rejilla->addWidget(EdTipo, fila, 1, 1, 5, Qt::AlignLeft);
    ++fila;
    auto angulo = [&](const char* nEt, const QString& texto, QLabel*& et, const char* nUni,
                      const QString& uni, QLineEdit*& edUni, const char* nComa, QLabel*& coma,
                      const char* nDec, const QString& dec, QLineEdit*& edDec, const char* nGr,
                      QLabel*& grados, const char* nPanel, QFrame*& panel, const char* nR1,
                      const QString& t1, QRadioButton*& r1, const char* nR2, const QString& t2,
                      QRadioButton*& r2) {
        et = Rotulo(p, nEt, texto);
        et->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edUni = Caja(p, nUni, uni, 36);
        coma = Rotulo(p, nComa, QStringLiteral(","));
        edDec = Caja(p, nDec, dec, 44);
        grados = Rotulo(p, nGr, tr("grados"));
        panel = new QFrame(p);
        panel->setObjectName(QString::fromLatin1(nPanel));
        panel->setFixedSize(82, 25);
        panel->setFrameShape(QFrame::StyledPanel);
        r1 = Crea<QRadioButton>(panel, nR1, 4, 3, 36, 19);
        r1->setText(t1);
        r2 = Crea<QRadioButton>(panel, nR2, 42, 3, 36, 19);
        r2->setText(t2);
        rejilla->addWidget(et, fila, 0);
        rejilla->addWidget(edUni, fila, 1);
        rejilla->addWidget(coma, fila, 2);
        rejilla->addWidget(edDec, fila, 3);
        rejilla->addWidget(grados, fila, 4);
        rejilla->addWidget(panel, fila, 5);
        ++fila;
    };
    angulo("Label1", tr("Latitud:"), Label1, "EdLatitudUni", QStringLiteral("45"),
           EdLatitudUni, "Label8", Label8, "EdLatitudDec", QStringLiteral("40"), EdLatitudDec,
           "Label27", Label27, "PanelHemisferio", PanelHemisferio, "N", QStringLiteral("N"), N, "S",
           QStringLiteral("S"), S);
    angulo("Label2", tr("Longitud:"), Label2, "EdLongitudUni", QStringLiteral("7"),
           EdLongitudUni, "Label9", Label9, "EdLongitudDec", QStringLiteral("66"), EdLongitudDec,
           "Label28", Label28, "PanelLongitud", PanelLongitud, "E", QStringLiteral("E"), E, "W",
           tr("O"), W);
    angulo("Label3", tr("Declinación pared :"), Label3, "EdDeclinacionUni",
           QStringLiteral("0"), EdDeclinacionUni, "Label10", Label10, "EdDeclinacionDec",
           QStringLiteral("0"), EdDeclinacionDec, "Label29", Label29, "PanelDeclinacion",
           PanelDeclinacion, "ED", QStringLiteral("E"), ED, "WD", tr("O"), WD);
    N->setChecked(true);
    W->setChecked(true);
    ED->setChecked(true);

    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(EdLatitudUni),
                       static_cast<QWidget*>(EdLatitudDec), static_cast<QWidget*>(Label27),
                       static_cast<QWidget*>(PanelHemisferio)})
        PonSugerencia(w, HintLatitud());
    PonSugerencia(N, tr("N -> Hemisferio Norte  - S -> Hem. Sur|"));
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(EdLongitudUni),
                       static_cast<QWidget*>(EdLongitudDec), static_cast<QWidget*>(Label28)})
        PonSugerencia(w, HintLongitud());
    for (QWidget* w : {static_cast<QWidget*>(EdDeclinacionUni), static_cast<QWidget*>(EdDeclinacionDec),
                       static_cast<QWidget*>(Label29), static_cast<QWidget*>(PanelDeclinacion)})
        PonSugerencia(w, HintDeclinacion());

    // The plane's tilt, a row like the angles': degrees with decimals in one box, 0 a wall,
    // 90 a horizontal dial, and a small figure of it beside the box.
    LabelInclinacion = Rotulo(p, "LabelInclinacion", tr("Inclinación:"));
    LabelInclinacion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdInclinacion = Caja(p, "EdInclinacion", QStringLiteral("0"), 44);
    FiguraInclinacion = new TFiguraInclinacion(p);
    FiguraInclinacion->setFixedSize(34, 24);
    const QString hintInclinacion = tr("Inclinación del plano en grados: 0 pared vertical, positiva reclinada hacia el cielo "
        "(90 = reloj horizontal), negativa inclinada hacia delante (hasta -60)|");
    for (QWidget* w : {static_cast<QWidget*>(LabelInclinacion), static_cast<QWidget*>(EdInclinacion),
                       static_cast<QWidget*>(FiguraInclinacion)})
        PonSugerencia(w, hintInclinacion);
    QObject::connect(EdInclinacion, &QLineEdit::textChanged, FiguraInclinacion, &TFiguraInclinacion::PonInclinacion);
    rejilla->addWidget(LabelInclinacion, fila, 0);
    rejilla->addWidget(EdInclinacion, fila, 1, 1, 3, Qt::AlignLeft);
    rejilla->addWidget(FiguraInclinacion, fila, 4, 1, 2, Qt::AlignLeft);
    ++fila;

    auto medida = [&](const char* nEt, const QString& texto, QLabel*& et, const char* nEd, const QString& defecto,
                      QLineEdit*& ed, const char* nUd, QLabel*& ud, const QString& hint) {
        et = Rotulo(p, nEt, texto);
        et->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ed = Caja(p, nEd, defecto, 44);
        ud = Rotulo(p, nUd, tr("cm."));
        PonSugerencia(et, hint);
        PonSugerencia(ed, hint);
        rejilla->addWidget(et, fila, 0);
        rejilla->addWidget(ed, fila, 1, 1, 2, Qt::AlignLeft);
        rejilla->addWidget(ud, fila, 3);
        ++fila;
    };
    QObject::connect(EdTipo, &QComboBox::currentIndexChanged, this, [this](int) { MuestraTipo(); });
    medida("Label11", tr("Altura del reloj:"), Label11, "EdAltura", QStringLiteral("100"), EdAltura, "Label13",
           Label13, tr("Altura REAL del reloj en la pared|"));
    medida("Label12", tr("Anchura del reloj:"), Label12, "EdAnchura", QStringLiteral("140"), EdAnchura, "Label14",
           Label14, tr("Anchura REAL del reloj en la pared|"));

    BitBtn4 = new QPushButton(tr("&Calcular ->"), p);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setMinimumSize(104, 28);
    BitBtn4->setFont(Negrita(font()));
    PonSugerencia(BitBtn4, tr("Calcula los valores del recuadro|"));
    rejilla->addWidget(BitBtn4, fila - 2, 4, 2, 2, Qt::AlignCenter);

    // The three results, each a caption over a flat box and its unit.
    Panel2 = new QFrame(p);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    Panel2->setMinimumWidth(160);
    auto* resultados = new QGridLayout(Panel2);
    resultados->setContentsMargins(8, 6, 8, 6);
    resultados->setHorizontalSpacing(6);
    resultados->setVerticalSpacing(0);
    int filaResultado = 0;
    auto resultado = [&](const char* nEt, const QString& texto, QLabel*& et, const char* nEd,
                         QLineEdit*& ed, const char* nUd, const QString& unidad, QLabel*& ud,
                         const QString& hint) {
        et = Rotulo(Panel2, nEt, texto);
        ed = Caja(Panel2, nEd, QString(), 90);
        ed->setReadOnly(true);
        ed->setFrame(false);
        ed->setFocusPolicy(Qt::NoFocus);
        ed->setAlignment(Qt::AlignRight);
        ud = Rotulo(Panel2, nUd, unidad);
        for (QWidget* w : {static_cast<QWidget*>(et), static_cast<QWidget*>(ed), static_cast<QWidget*>(ud)})
            PonSugerencia(w, hint);
        if (filaResultado > 0) resultados->setRowMinimumHeight(filaResultado++, 8);
        resultados->addWidget(et, filaResultado++, 0, 1, 2);
        resultados->addWidget(ed, filaResultado, 0);
        resultados->addWidget(ud, filaResultado++, 1);
    };
    resultado("Label24", tr("Angulo Estilar:"), Label24, "EdEstilar", EdEstilar,
              "Label25", tr("Grados"), Label25,
              tr("Ang. del gnomon con el plano del reloj|"));
    resultado("Label5", tr("Angulo Subestilar:"), Label5, "EdSubestilar",
              EdSubestilar, "Label7", tr("Grados"), Label7,
              tr("Ang. de la proyección del gnomon con la vertical|"));
    resultado("Label15", tr("Longitud del gnomón:"), Label15, "EdGnomon",
              EdGnomon, "Label4", tr("cm."), Label4,
              tr("Longitud REAL del gnomon|"));
    resultados->setColumnStretch(1, 1);
    resultados->setRowStretch(filaResultado, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->setSpacing(3);
    izquierda->addWidget(Label36, 0, Qt::AlignHCenter);
    izquierda->addLayout(rejilla);
    izquierda->addStretch(1);
    auto* raiz = new QHBoxLayout(p);
    raiz->setContentsMargins(6, 4, 6, 6);
    raiz->setSpacing(8);
    raiz->addLayout(izquierda);
    auto* columnaResultados = new QVBoxLayout;
    columnaResultados->setContentsMargins(0, 24, 0, 0);
    columnaResultados->addWidget(Panel2);
    raiz->addLayout(columnaResultados, 1);
}

bool TPaginaLocalizacion::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Label36 && (evento->type() == QEvent::Resize || evento->type() == QEvent::FontChange))
        ColocaBotonMapa();
    return QWidget::eventFilter(objeto, evento);
}

void TPaginaLocalizacion::ColocaBotonMapa() {
    const QString texto = Label36->text();
    const int cierre = texto.lastIndexOf(QLatin1Char(')'));
    int blanco = cierre;
    while (blanco > 0 && texto[blanco - 1] == QLatin1Char(' ')) --blanco;
    const QFontMetrics m(Label36->font());
    const QRect r = Label36->contentsRect();
    const int desde = m.horizontalAdvance(texto.left(blanco)), hasta = m.horizontalAdvance(texto.left(cierre));
    const int x = r.x() + (desde + hasta - SpeedButton1->width()) / 2;
    SpeedButton1->move(std::max(0, x), (Label36->height() - SpeedButton1->height()) / 2);
}

void TPaginaLocalizacion::Lee(TParametrosReloj& p) const {
    p.EdLatitudUni = Texto(EdLatitudUni);
    p.EdLatitudDec = Texto(EdLatitudDec);
    p.N = N->isChecked();
    p.S = S->isChecked();
    p.EdLongitudUni = Texto(EdLongitudUni);
    p.EdLongitudDec = Texto(EdLongitudDec);
    p.E = E->isChecked();
    p.W = W->isChecked();
    p.EdDeclinacionUni = Texto(EdDeclinacionUni);
    p.EdDeclinacionDec = Texto(EdDeclinacionDec);
    p.ED = ED->isChecked();
    p.WD = WD->isChecked();
    p.EdInclinacion = Texto(EdInclinacion);
    p.EdTipo = EdTipo->currentIndex() == 1 ? 1 : 0;
    p.EdAltura = Texto(EdAltura);
    p.EdAnchura = Texto(EdAnchura);
    p.EdEstilar = Texto(EdEstilar);
    p.EdSubestilar = Texto(EdSubestilar);
    p.EdGnomon = Texto(EdGnomon);
}

void TPaginaLocalizacion::Escribe(const TParametrosReloj& p) {
    EdLatitudUni->setText(Q(p.EdLatitudUni));
    EdLatitudDec->setText(Q(p.EdLatitudDec));
    Par(N, S, p.N || !p.S);
    EdLongitudUni->setText(Q(p.EdLongitudUni));
    EdLongitudDec->setText(Q(p.EdLongitudDec));
    Par(E, W, !p.W);
    EdDeclinacionUni->setText(Q(p.EdDeclinacionUni));
    EdDeclinacionDec->setText(Q(p.EdDeclinacionDec));
    Par(ED, WD, !p.WD);
    EdInclinacion->setText(Q(p.EdInclinacion));
    EdTipo->setCurrentIndex(p.EdTipo == 1 ? 1 : 0);
    EdAltura->setText(Q(p.EdAltura));
    EdAnchura->setText(Q(p.EdAnchura));
    EdEstilar->setText(Q(p.EdEstilar));
    EdSubestilar->setText(Q(p.EdSubestilar));
    EdGnomon->setText(Q(p.EdGnomon));
    MuestraEstilo(p.EstiloParalelo, p.PlanoHorizontal);
}

void TPaginaLocalizacion::MuestraEstilo(bool paralelo, bool horizontal) {
    paralelo_ = paralelo;
    horizontal_ = horizontal;
    MuestraTipo();
}

void TPaginaLocalizacion::MuestraTipo() {
    const bool analematico = EdTipo->currentIndex() == 1;
    // The plane's declination and tilt mean nothing on level ground.
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(EdDeclinacionUni),
                       static_cast<QWidget*>(Label10), static_cast<QWidget*>(EdDeclinacionDec),
                       static_cast<QWidget*>(Label29), static_cast<QWidget*>(PanelDeclinacion),
                       static_cast<QWidget*>(LabelInclinacion), static_cast<QWidget*>(EdInclinacion),
                       static_cast<QWidget*>(FiguraInclinacion)})
        w->setEnabled(!analematico);
    if (analematico) {
        // The boxes hold the ellipse's semi-axes and the gnomon's height.
        Label24->setText(tr("Semieje mayor (E-O):"));
        Label25->setText(tr("cm."));
        Label5->setText(tr("Semieje menor (N-S):"));
        Label7->setText(tr("cm."));
        Label15->setText(tr("Altura del gnomon:"));
        return;
    }
    Label24->setText(tr("Angulo Estilar:"));
    Label25->setText(tr("Grados"));
    Label7->setText(tr("Grados"));
    // On a horizontal dial there is no vertical: the substyle counts from the noon line.
    Label5->setText(horizontal_ ? tr("Subestilar (meridiana):") : tr("Angulo Subestilar:"));
    // A style parallel to the plane has no length from a centre: its height is what counts.
    Label15->setText(paralelo_ ? tr("Altura del estilo (paralelo):") : tr("Longitud del gnomón:"));
}
