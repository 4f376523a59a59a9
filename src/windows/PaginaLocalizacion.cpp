// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include "windows/ControlesParametros.h"

using namespace Controles;

TPaginaLocalizacion::TPaginaLocalizacion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pagina2"));
    QWidget* p = this;

    Label36 = Etiqueta(p, "Label36", tr("( Usar mapa            )"), 130, 8, 140);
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
    PonSugerencia(Label36, tr("Mapa para determinar graficamente Lat. y Long.|"));
    PonSugerencia(SpeedButton1, tr("Mapa para determinar graficamente Lat. y Long.|"));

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
        // up to the radios' panel, so that "degrees" has its room too
        grados = Etiqueta(p, nGr, tr("grados"), 202, y + 3, 44);
        panel = Crea<QFrame>(p, nPanel, 246, y - 2, 82, 25);
        panel->setFrameShape(QFrame::StyledPanel);
        r1 = Crea<QRadioButton>(panel, nR1, 4, 3, 36, 19);
        r1->setText(t1);
        r2 = Crea<QRadioButton>(panel, nR2, 42, 3, 36, 19);
        r2->setText(t2);
    };
    fila(38, "Label1", tr("Latitud:"), Label1, "EdLatitudUni", QStringLiteral("45"),
         EdLatitudUni, "Label8", Label8, "EdLatitudDec", QStringLiteral("40"), EdLatitudDec,
         "Label27", Label27, "PanelHemisferio", PanelHemisferio, "N", QStringLiteral("N"), N, "S",
         QStringLiteral("S"), S);
    fila(68, "Label2", tr("Longitud:"), Label2, "EdLongitudUni", QStringLiteral("7"),
         EdLongitudUni, "Label9", Label9, "EdLongitudDec", QStringLiteral("66"), EdLongitudDec,
         "Label28", Label28, "PanelLongitud", PanelLongitud, "E", QStringLiteral("E"), E, "W",
         tr("O"), W);
    fila(98, "Label3", tr("Declinación pared :"), Label3, "EdDeclinacionUni",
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

    Label11 = Etiqueta(p, "Label11", tr("Altura del reloj:"), 8, 136, 96);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdAltura = Edita(p, "EdAltura", QStringLiteral("100"), 108, 134, 44);
    Label13 = Etiqueta(p, "Label13", tr("cm."), 156, 137, 30);
    Label12 = Etiqueta(p, "Label12", tr("Anchura del reloj:"), 8, 164, 96);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdAnchura = Edita(p, "EdAnchura", QStringLiteral("140"), 108, 162, 44);
    Label14 = Etiqueta(p, "Label14", tr("cm."), 156, 165, 30);
    PonSugerencia(Label11, tr("Altura REAL del reloj en la pared|"));
    PonSugerencia(EdAltura, tr("Altura REAL del reloj en la pared|"));
    PonSugerencia(Label12, tr("Anchura REAL del reloj en la pared|"));
    PonSugerencia(EdAnchura, tr("Anchura REAL del reloj en la pared|"));

    // The plane's tilt: degrees with decimals, 0 a wall, 90 a horizontal dial.
    LabelInclinacion = Etiqueta(p, "LabelInclinacion", tr("Inclinación:"), 190, 128, 62);
    LabelInclinacion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EdInclinacion = Edita(p, "EdInclinacion", QStringLiteral("0"), 254, 124, 40);
    FiguraInclinacion = new TFiguraInclinacion(p);
    FiguraInclinacion->setGeometry(298, 122, 34, 24);
    const QString hintInclinacion = tr("Inclinación del plano en grados: 0 pared vertical, positiva reclinada hacia el cielo "
        "(90 = reloj horizontal), negativa inclinada hacia delante (hasta -60)|");
    for (QWidget* w : {static_cast<QWidget*>(LabelInclinacion), static_cast<QWidget*>(EdInclinacion),
                       static_cast<QWidget*>(FiguraInclinacion)})
        PonSugerencia(w, hintInclinacion);
    QObject::connect(EdInclinacion, &QLineEdit::textChanged, FiguraInclinacion, &TFiguraInclinacion::PonInclinacion);

    BitBtn4 = Crea<QPushButton>(p, "BitBtn4", 212, 146, 104, 28);
    BitBtn4->setText(tr("&Calcular ->"));
    BitBtn4->setFont(Negrita(font()));
    PonSugerencia(BitBtn4, tr("Calcula los valores del recuadro|"));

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
    resultado(6, "Label24", tr("Angulo Estilar:"), Label24, "EdEstilar", EdEstilar,
              "Label25", tr("Grados"), Label25,
              tr("Ang. del gnomon con el plano del reloj|"));
    resultado(52, "Label5", tr("Angulo Subestilar:"), Label5, "EdSubestilar",
              EdSubestilar, "Label7", tr("Grados"), Label7,
              tr("Ang. de la proyección del gnomon con la vertical|"));
    resultado(98, "Label15", tr("Longitud del gnomón:"), Label15, "EdGnomon",
              EdGnomon, "Label4", tr("cm."), Label4,
              tr("Longitud REAL del gnomon|"));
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
    EdAltura->setText(Q(p.EdAltura));
    EdAnchura->setText(Q(p.EdAnchura));
    EdEstilar->setText(Q(p.EdEstilar));
    EdSubestilar->setText(Q(p.EdSubestilar));
    EdGnomon->setText(Q(p.EdGnomon));
    MuestraEstilo(p.EstiloParalelo, p.PlanoHorizontal);
}

void TPaginaLocalizacion::MuestraEstilo(bool paralelo, bool horizontal) {
    // On a horizontal dial there is no vertical: the substyle counts from the noon line.
    Label5->setText(horizontal ? tr("Subestilar (meridiana):") : tr("Angulo Subestilar:"));
    // A style parallel to the plane has no length from a centre: its height is what counts.
    Label15->setText(paralelo ? tr("Altura del estilo (paralelo):") : tr("Longitud del gnomón:"));
}
