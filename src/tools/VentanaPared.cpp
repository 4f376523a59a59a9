// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/VentanaPared.h"
#include "tools/TecleoFechaHora.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "windows/SelectorZona.h"
#include "tools/ControlesFijos.h"

#include "data/Mensajes.h"
#include "idioma/Idioma.h"
#include "formulas/formulas.h"
#include "toolcalc/GeografiaMapa.h"

namespace {
QLocale LocaleUsuario() {
    QLocale l = QLocale::system();
    l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return l;
}
}  // namespace

std::string FormateaGeneral(double valor, int digitos) {
    return LocaleUsuario().toString(valor, 'g', digitos).toStdString();
}

bool LeeNumero(const std::string& texto, double& valor) {
    const QString t = QString::fromStdString(texto).trimmed();
    bool ok = false;
    double v = LocaleUsuario().toDouble(t, &ok);
    if (!ok) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        v = c.toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

std::string MensajePared::NoEsNumero(const std::string& texto) {
    return "'" + texto + "' no es un número válido.";
}

std::string MensajePared::Rechazada(const std::string& motivo) { return "Observación rechazada: " + motivo + "."; }
std::string MensajePared::MarcaRechazada(const std::string& motivo) { return "Marca rechazada: " + motivo + "."; }
std::string MensajePared::LecturaRechazada(const std::string& motivo) { return "Lectura rechazada: " + motivo + "."; }

// --- figures --------------------------------------------------------------------------------

namespace {
constexpr int AnchoFigura = 422;
constexpr int AltoFigura = 256;

// Screen point at distance r from c in the direction a (degrees, counter-clockwise from +x).
QPointF Polar(QPointF c, double r, double a) {
    const double t = a * Pi / 180.0;
    return {c.x() + r * std::cos(t), c.y() - r * std::sin(t)};
}

void Arco(QPainter& p, QPointF c, double r, double a0, double a1) {
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(a0 * 16), int((a1 - a0) * 16));
}

void Flecha(QPainter& p, QPointF desde, QPointF hasta) {
    p.drawLine(desde, hasta);
    const double a = std::atan2(-(hasta.y() - desde.y()), hasta.x() - desde.x()) * 180.0 / Pi;
    QPainterPath punta;
    punta.moveTo(hasta);
    punta.lineTo(Polar(hasta, 10, a + 160));
    punta.lineTo(Polar(hasta, 10, a - 160));
    punta.closeSubpath();
    p.fillPath(punta, Qt::black);
}

// A small arrow head on an arc, at angle a, pointing counter-clockwise when ccw.
void PuntaArco(QPainter& p, QPointF c, double r, double a, bool ccw) {
    const QPointF q = Polar(c, r, a);
    const double dir = ccw ? a + 90 : a - 90;
    QPainterPath punta;
    punta.moveTo(Polar(q, 2, dir));
    punta.lineTo(Polar(Polar(q, 7, dir + 180), 3, a));
    punta.lineTo(Polar(Polar(q, 7, dir + 180), -3, a));
    punta.closeSubpath();
    p.fillPath(punta, Qt::black);
}

void Muro(QPainter& p, double y) {
    p.setPen(QPen(Qt::black, 1));
    for (int x = 12; x < AnchoFigura - 10; x += 10) p.drawLine(QPointF(x, y - 2), QPointF(x + 8, y - 11));
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, y), QPointF(AnchoFigura - 8, y));
}

// True north: "NV", norte verdadero; in English "TN", true north; in the letters the program
// ships, so the figure reads the same on every machine.
void NorteVerdadero(QPainter& p, QPointF en) {
    const bool ingles = IdiomaInstalado() == EIdioma::Ingles;
    QFont g("DejaVu Sans");
    g.setPixelSize(18);
    g.setBold(true);
    g.setItalic(true);
    p.setFont(g);
    p.drawText(en, ingles ? "TN" : "NV");
}

QFont Letra(int px, bool negrita = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(px);
    f.setBold(negrita);
    return f;
}

}  // namespace

QPixmap DibujaFiguraManana() {
    QPixmap pm(AnchoFigura, AltoFigura);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF P(212, 150);      // plumb point
    const double norte = 62;        // north arrow, degrees from +x
    const double sombra = 122;      // morning shadow

    Muro(p, P.y());
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(P, QPointF(P.x(), P.y() - 30));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(P, QPointF(P.x(), AltoFigura - 6));

    // Meridian through the plumb point, north arrow above the wall.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(P, Polar(P, 105, norte + 180));
    Flecha(p, P, Polar(P, 135, norte));
    NorteVerdadero(p, Polar(P, 138, norte) + QPointF(6, 8));
    p.setFont(Letra(11));
    p.drawText(Polar(P, 100, norte + 180) + QPointF(-62, 2), Tfrm_pared::tr("Meridiana"));

    // Shadow direction.
    p.setPen(QPen(Qt::black, 2));
    Flecha(p, P, Polar(P, 150, sombra));
    p.setFont(Letra(11));
    p.drawText(QPointF(8, 40), Tfrm_pared::tr("Dir. sombra (Matutina)"));

    // Angles.
    p.setPen(QPen(Qt::black, 1));
    Arco(p, P, 110, norte, sombra);
    PuntaArco(p, P, 110, norte, false);
    Arco(p, P, 48, 0, sombra);
    PuntaArco(p, P, 48, sombra, true);
    Arco(p, P, 62, norte + 180, 270);
    PuntaArco(p, P, 62, norte + 180, false);
    QFont griega = Letra(15, true);
    p.setFont(griega);
    p.drawText(QPointF(196, 44), QString::fromUtf8("β"));
    p.drawText(QPointF(180, 93), QString::fromUtf8("υ"));
    p.drawText(QPointF(150, 194), QString::fromUtf8("δ"));
    return pm;
}

QPixmap DibujaFiguraTarde() {
    QPixmap pm(AnchoFigura, AltoFigura);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF P(230, 160);      // plumb point
    const QPointF Q(110, 160);      // foot of the parallel north arrow
    const double norte = 70;        // degrees from +x: the wall declines 20 towards the east
    const double sombra = 40;       // afternoon shadow

    Muro(p, P.y());
    // The plumb line, perpendicular to the wall.
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(P, QPointF(P.x(), P.y() - 30));
    p.setFont(Letra(11));
    p.drawText(QPointF(P.x() + 8, P.y() + 18), Tfrm_pared::tr("Plomada"));

    // Meridian through the plumb point, dashed.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(Polar(P, 80, norte + 180), Polar(P, 150, norte));
    p.setFont(Letra(11));
    p.drawText(Polar(P, 100, norte) + QPointF(-58, 0), Tfrm_pared::tr("Meridiana"));

    // A parallel north arrow on the left, with the angles it makes with the wall.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(Q, Polar(Q, 80, norte + 180));
    Flecha(p, Q, Polar(Q, 125, norte));
    NorteVerdadero(p, Polar(Q, 128, norte) + QPointF(-30, 8));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(Q, QPointF(Q.x(), AltoFigura - 6));
    p.setPen(QPen(Qt::black, 1));
    Arco(p, Q, 40, 0, norte);
    PuntaArco(p, Q, 40, norte, true);
    Arco(p, Q, 52, norte + 180, 270);
    PuntaArco(p, Q, 52, 270, true);
    p.setFont(Letra(11, true));
    p.drawText(Polar(Q, 52, 30) + QPointF(0, 4), QString::fromUtf8("90−δ"));
    p.setFont(Letra(15, true));
    p.drawText(QPointF(Q.x() + 4, Q.y() + 66), QString::fromUtf8("δ"));

    // Shadow direction.
    p.setPen(QPen(Qt::black, 2));
    Flecha(p, P, Polar(P, 175, sombra));
    p.setFont(Letra(11));
    p.drawText(QPointF(282, 26), Tfrm_pared::tr("Dir. Sombra (vespertina)"));

    // Angles at the plumb point: upsilon from the wall to the shadow, beta from the shadow to
    // the meridian, both counter-clockwise.
    p.setPen(QPen(Qt::black, 1));
    Arco(p, P, 70, 0, sombra);
    PuntaArco(p, P, 70, sombra, true);
    Arco(p, P, 110, sombra, norte);
    PuntaArco(p, P, 110, norte, true);
    p.setFont(Letra(15, true));
    p.drawText(Polar(P, 122, 58) + QPointF(-4, 4), QString::fromUtf8("β"));
    p.drawText(Polar(P, 80, 18) + QPointF(0, 4), QString::fromUtf8("υ"));
    return pm;
}

QPixmap DibujaFiguraClavo() {
    QPixmap pm(236, 257);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The face seen from in front.
    const QRectF cara(8, 24, 150, 170);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(cara);
    p.setFont(Letra(11));
    p.drawText(QPointF(8, 16), Tfrm_pared::tr("La cara, de frente"));
    const QPointF pie(46, 60), marca(108, 150);
    p.setBrush(Qt::black);
    p.drawEllipse(pie, 4, 4);
    p.setBrush(Qt::NoBrush);
    // the mark of the tip's shadow
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(marca + QPointF(-5, -5), marca + QPointF(5, 5));
    p.drawLine(marca + QPointF(-5, 5), marca + QPointF(5, -5));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(pie, marca);
    // the two distances, to the right and down
    p.setPen(QPen(Qt::black, 1));
    Flecha(p, pie, QPointF(marca.x(), pie.y()));
    Flecha(p, QPointF(marca.x(), pie.y()), marca);
    p.setFont(Letra(11, true));
    p.drawText(QPointF(62, 54), Tfrm_pared::tr("derecha"));
    p.drawText(QPointF(marca.x() + 4, 110), Tfrm_pared::tr("abajo"));
    p.setFont(Letra(10));
    p.drawText(QPointF(pie.x() - 34, pie.y() + 18), Tfrm_pared::tr("pie del clavo"));
    p.drawText(QPointF(marca.x() - 56, marca.y() + 22), Tfrm_pared::tr("sombra de la punta"));
    // The nail seen from the side, square to the face, and the sun's ray over its tip.
    const double xc = 196, y0 = 60;
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(xc, 24), QPointF(xc, 194));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(xc, y0), QPointF(xc + 30, y0));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(xc + 36, y0 - 24), QPointF(xc, y0 + 60));
    p.setPen(QPen(Qt::black, 1));
    Flecha(p, QPointF(xc + 2, y0 - 8), QPointF(xc + 30, y0 - 8));
    p.setFont(Letra(9, true));
    p.drawText(QPointF(xc + 3, y0 - 12), Tfrm_pared::tr("largo"));
    p.setFont(Letra(9));
    p.drawText(QRectF(162, 198, 74, 16), Qt::AlignHCenter, Tfrm_pared::tr("de lado"));
    p.setFont(Letra(9));
    p.drawText(QRectF(4, 216, 228, 40), Qt::TextWordWrap,
               Tfrm_pared::tr("En un plano horizontal, «abajo» es hacia el lado que se toma como pie."));
    return pm;
}

QPixmap DibujaFiguraBrujula() {
    QPixmap pm(236, 257);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Plan view: the wall along the bottom, its face looking up the picture.
    const QPointF P(118, 200);
    p.setPen(QPen(Qt::black, 1));
    for (int x = 12; x < 226; x += 10) p.drawLine(QPointF(x, 204), QPointF(x + 8, 213));
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 200), QPointF(228, 200));
    // the compass held flat against the wall, and the direction the face looks to
    p.setPen(QPen(Qt::black, 2));
    Flecha(p, P, Polar(P, 150, 90));
    p.setFont(Letra(11, true));
    p.drawText(Polar(P, 150, 90) + QPointF(6, 10), Tfrm_pared::tr("cara"));
    // magnetic north and true north
    const double mn = 130, nv = 150;
    p.setPen(QPen(Qt::black, 1.5));
    Flecha(p, P, Polar(P, 120, mn));
    p.setFont(Letra(11, true));
    p.drawText(Polar(P, 124, mn) + QPointF(-10, -6), Tfrm_pared::tr("NM"));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(P, Polar(P, 100, nv));
    NorteVerdadero(p, Polar(P, 104, nv) + QPointF(-12, -6));
    // the bearing, clockwise from magnetic north to the face's direction
    p.setPen(QPen(Qt::black, 1));
    Arco(p, P, 56, 90, mn);
    PuntaArco(p, P, 56, 90, false);
    p.setFont(Letra(11, true));
    p.drawText(Polar(P, 62, 110) + QPointF(-4, -8), Tfrm_pared::tr("rumbo"));
    Arco(p, P, 84, mn, nv);
    p.setFont(Letra(10));
    p.drawText(Polar(P, 70, 140) + QPointF(-8, 4), QString::fromUtf8("δm"));
    p.setFont(Letra(9));
    p.drawText(QRectF(4, 220, 228, 36), Qt::TextWordWrap,
               Tfrm_pared::tr("Rumbo de la dirección a la que mira la cara, leído desde el norte magnético."));
    return pm;
}

// --- window ---------------------------------------------------------------------------------

namespace {
using Controles::Control;
using Controles::Etiqueta;

QSpinBox* Giratorio(QWidget* padre, const char* nombre, int x, int y, int w, int min, int max, int paso,
                    int valor, int caracteres) {
    QSpinBox* s = Control<QSpinBox>(padre, nombre, x, y, w, 22);
    s->setRange(min, max);
    s->setSingleStep(paso);
    s->setValue(valor);
    if (auto* e = s->findChild<QLineEdit*>()) e->setMaxLength(caracteres);
    return s;
}

QLabel* Nota(QWidget* padre, const char* nombre, int x, int y, int w, int h, const QString& texto, int px) {
    QLabel* l = Control<QLabel>(padre, nombre, x, y, w, h);
    l->setText(texto);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    if (px > 0) {
        QFont f = l->font();
        f.setPixelSize(px);
        l->setFont(f);
    }
    return l;
}

QString Grados2(double v) { return QString::fromStdString(FormateaGeneral(std::nearbyint(v * 100.0) / 100.0, 6)); }
}  // namespace

Tfrm_pared::Tfrm_pared(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frm_pared");
    setWindowTitle(tr("Calculo declinación pared"));
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    setFont(f);
    setGeometry(184 + 4, 97 + 23, 980, 480);
    setFixedSize(980, 480);

    CreaObservacion();
    CreaLugar();
    CreaPestanas();
    CreaTabla();
    MuestraZona();
    // the user's clicks and keys in the tool, to tell them from a window manager's focus
    qApp->installEventFilter(this);
}

void Tfrm_pared::CreaObservacion() {
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1", 24, 0, 417, 108);
    GroupBox1->setTitle(tr("Datos de la observación de la sombra"));
    QFont negrita = GroupBox1->font();
    negrita.setBold(true);
    GroupBox1->setFont(negrita);
    QFont normal = font();
    normal.setBold(false);   // explicitly, or the group box's bold caption would spread

    // Large decorative "h : m" sit behind the note on clock time.
    QFont grande = normal;
    grande.setPixelSize(40);
    Label4 = Etiqueta(this, "Label4", 316, 8, "h");
    Label3 = Etiqueta(this, "Label3", 331, 0, ":");
    Label5 = Etiqueta(this, "Label5", 388, 8, "m");
    for (QLabel* l : {Label4, Label3, Label5}) {
        l->setFont(grande);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(228, 228, 228));
        l->setPalette(pal);
        l->adjustSize();
        l->lower();
    }

    Label8 = Etiqueta(GroupBox1, "Label8", 0, 0, tr("Hora (24H)"), 14);
    Label9 = Etiqueta(GroupBox1, "Label9", 0, 0, "h :");
    Label11 = Etiqueta(GroupBox1, "Label11", 0, 0, "m :");
    Label12 = Etiqueta(GroupBox1, "Label12", 0, 0, "s");
    Label7 = Etiqueta(GroupBox1, "Label7", 0, 0, tr("Fecha :"), 14);
    LabelZona = Etiqueta(GroupBox1, "LabelZona", 0, 0, tr("Zona :"), 14);
    for (QLabel* l : {Label8, Label9, Label11, Label12, Label7, LabelZona}) {
        QFont g = l->font();
        g.setBold(false);
        if (l == Label9 || l == Label11 || l == Label12) g.setPixelSize(11);
        l->setFont(g);
        l->adjustSize();
    }
    Label6 = Control<QLabel>(GroupBox1, "Label6", 264, 10, 137, 53);
    Label6->setFont(normal);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setText(tr("En Tiempo Medio del\n centro del huso, es\ndecir, la hora del\n reloj de muñeca."));

    hora = Giratorio(GroupBox1, "hora", 0, 0, 41, 0, 23, 1, 11, 2);
    minuto = Giratorio(GroupBox1, "minuto", 0, 0, 41, 0, 59, 5, 30, 2);
    segundo = Giratorio(GroupBox1, "segundo", 0, 0, 41, 0, 59, 1, 0, 2);
    for (QSpinBox* g : {hora, minuto, segundo}) g->setFixedWidth(41);
    fecha = Control<QDateEdit>(GroupBox1, "fecha", 0, 0, 100, 22);
    fecha->setFixedWidth(100);
    fecha->setDisplayFormat("dd/MM/yyyy");
    fecha->setCalendarPopup(true);
    fecha->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    fecha->setDate(QDate(2026, 1, 30));
    TomaTecleoEntero(fecha);
    btn_ahora = Control<QPushButton>(GroupBox1, "btn_ahora", 0, 0, 56, 22);
    btn_ahora->setText(tr("Ahora"));
    btn_ahora->setMinimumWidth(56);
    // The program's zone picker; an offset such as "+01:00" may be typed too.
    auto* selector = new TSelectorZona(GroupBox1);
    // as wide as a long zone name, so that the box does not show its end only
    selector->setMinimumWidth(QFontMetrics(normal).horizontalAdvance(QStringLiteral("America/Mexico_City")) + 22);
    selector->MuestraZona(ZonaPorDefecto);
    EdZona = selector;
    lb_zona = Control<QLabel>(GroupBox1, "lb_zona", 0, 0, 190, 22);
    for (QWidget* w : std::initializer_list<QWidget*>{hora, minuto, segundo, fecha, btn_ahora, EdZona, lb_zona})
        w->setFont(normal);

    // Laid out by Qt: the captions' column as wide as the language's longest, the note on the
    // right where the large "h : m" stand behind it.
    auto* rejilla = new QGridLayout(GroupBox1);
    rejilla->setContentsMargins(10, 4, 8, 4);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(4);
    auto* reloj = new QHBoxLayout;
    reloj->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{hora, Label9, minuto, Label11, segundo, Label12}) reloj->addWidget(w);
    reloj->addStretch(1);
    auto* dia = new QHBoxLayout;
    dia->addWidget(fecha);
    dia->addWidget(btn_ahora);
    dia->addStretch(1);
    auto* zona = new QHBoxLayout;
    zona->addWidget(EdZona);
    zona->addWidget(lb_zona, 1);
    rejilla->addWidget(Label8, 0, 0);
    rejilla->addLayout(reloj, 0, 1);
    rejilla->addWidget(Label7, 1, 0);
    rejilla->addLayout(dia, 1, 1);
    rejilla->addWidget(LabelZona, 2, 0);
    rejilla->addLayout(zona, 2, 1, 1, 2);
    rejilla->addWidget(Label6, 0, 2, 2, 1);
    rejilla->setColumnStretch(1, 1);

    connect(btn_ahora, &QPushButton::clicked, this, &Tfrm_pared::btn_ahoraClick);
    connect(EdZona, &QComboBox::currentTextChanged, this, [this] { MuestraZona(); });
    connect(fecha, &QDateEdit::dateChanged, this, [this] { MuestraZona(); });
}

void Tfrm_pared::CreaLugar() {
    GroupBox3 = Control<QGroupBox>(this, "GroupBox3", 24, 112, 417, 48);
    GroupBox3->setTitle(tr("Lugar (grados decimales)"));
    QFont negrita = GroupBox3->font();
    negrita.setBold(true);
    GroupBox3->setFont(negrita);
    QFont normal = font();
    normal.setBold(false);  // explicitly, as in the observation group
    LabelLatitud = Etiqueta(GroupBox3, "LabelLatitud", 10, 22, tr("Latitud N:"));
    EdLatitud = Control<QLineEdit>(GroupBox3, "EdLatitud", 84, 18, 64, 22);
    LabelLongitud = Etiqueta(GroupBox3, "LabelLongitud", 160, 22, tr("Longitud E:"));
    EdLongitud = Control<QLineEdit>(GroupBox3, "EdLongitud", 242, 18, 64, 22);
    EdLatitud->setToolTip(tr("Grados decimales, norte positiva"));
    EdLongitud->setToolTip(tr("Grados decimales, este positiva (oeste negativa)"));
    btn_lugar = Control<QPushButton>(GroupBox3, "btn_lugar", 320, 18, 88, 22);
    btn_lugar->setText(tr("Del reloj"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabelLatitud, EdLatitud, LabelLongitud, EdLongitud, btn_lugar})
        w->setFont(normal);
    for (QLineEdit* e : {EdLatitud, EdLongitud}) e->setFixedWidth(64);
    auto* fila = new QHBoxLayout(GroupBox3);
    fila->setContentsMargins(10, 2, 9, 4);
    fila->setSpacing(4);
    fila->addWidget(LabelLatitud);
    fila->addWidget(EdLatitud);
    fila->addSpacing(4);
    fila->addWidget(LabelLongitud);
    fila->addWidget(EdLongitud);
    fila->addStretch(1);
    fila->addWidget(btn_lugar);
    EdLatitud->setText("40.4168");
    EdLongitud->setText("-3.7038");
    lb_sol = Control<QLabel>(this, "lb_sol", 24, 162, 430, 18);
    {
        QFont g = normal;
        g.setPixelSize(10);
        lb_sol->setFont(g);
    }

    connect(btn_lugar, &QPushButton::clicked, this, &Tfrm_pared::btn_lugarClick);
    connect(EdLatitud, &QLineEdit::textEdited, this, [this] { lugarEditado_ = true; });
    connect(EdLongitud, &QLineEdit::textEdited, this, [this] { lugarEditado_ = true; });
}

void Tfrm_pared::CreaPestanas() {
    paginas = Control<QTabWidget>(this, "paginas", 16, 182, 433, 289);
    Manana = new QWidget;
    Manana->setObjectName("Manana");
    Tarde = new QWidget;
    Tarde->setObjectName("Tarde");
    paginas->addTab(Manana, tr("Manana"));
    paginas->addTab(Tarde, tr("Tarde"));
    paginas->setCurrentWidget(Manana);

    Image1 = Control<QLabel>(Manana, "Image1", 0, 0, 417, 257);
    Image1->setPixmap(DibujaFiguraManana());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p_beta = Control<QLineEdit>(Manana, "p_beta", 212, 30, 44, 21);
    p_beta->setReadOnly(true);
    p_mu = Control<QLineEdit>(Manana, "p_mu", 198, 77, 52, 21);
    p_mu->setText("15");
    p_delta = Control<QLineEdit>(Manana, "p_delta", 165, 178, 52, 21);
    p_delta->setReadOnly(true);
    const QString signo = tr("Nota: El signo menos (-) indica sentido opuesto al de la figura");
    lab_signomenos = Nota(Manana, "lab_signomenos", 128, 200, 129, 41, signo, 8);
    lab_signomenos->hide();
    Label1 = Nota(Manana, "Label1", 0, 224, 97, 25, tr("Nota: Todos los ángulos en grados"), 9);
    Label1->setAlignment(Qt::AlignCenter);
    btn_calcula = Control<QPushButton>(Manana, "btn_calcula", 288, 208, 89, 33);
    btn_calcula->setText(tr("Calcula Declina."));

    Image2 = Control<QLabel>(Tarde, "Image2", 0, 0, 425, 265);
    Image2->setPixmap(DibujaFiguraTarde());
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    t_beta = Control<QLineEdit>(Tarde, "t_beta", 318, 40, 44, 21);
    t_beta->setReadOnly(true);
    t_mu = Control<QLineEdit>(Tarde, "t_mu", 322, 124, 52, 21);
    t_mu->setText("15");
    t_delta = Control<QLineEdit>(Tarde, "t_delta", 128, 212, 52, 21);
    t_delta->setReadOnly(true);
    t_signomenos = Nota(Tarde, "t_signomenos", 186, 210, 96, 44, signo, 8);
    t_signomenos->hide();
    t_calcula = Control<QPushButton>(Tarde, "t_calcula", 288, 208, 89, 33);
    t_calcula->setText(tr("Calcula Declina."));

    // The boxes are narrow: a smaller letter and no margins show more of each number.
    for (QLineEdit* e : {p_beta, p_mu, p_delta, t_beta, t_mu, t_delta}) {
        QFont g = e->font();
        g.setPixelSize(10);
        e->setFont(g);
        e->setTextMargins(-2, 0, -2, 0);
    }

    connect(btn_calcula, &QPushButton::clicked, this, &Tfrm_pared::btn_calculaClick);
    connect(t_calcula, &QPushButton::clicked, this, &Tfrm_pared::t_calculaClick);
    CreaClavo();
    CreaBrujula();
    // the table and its mean are the current method's
    connect(paginas, &QTabWidget::currentChanged, this, [this] {
        if (tabla) ActualizaTabla();
    });
}

namespace {
// A column of captions and boxes beside a tab's figure, laid out by Qt.
QGridLayout* Columna(QWidget* pagina, int x) {
    auto* caja = new QWidget(pagina);
    caja->setGeometry(x, 4, 420 - x, 250);
    auto* rejilla = new QGridLayout(caja);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setVerticalSpacing(4);
    rejilla->setHorizontalSpacing(6);
    return rejilla;
}

QLineEdit* Caja(QWidget* padre, const char* nombre, bool soloLectura) {
    auto* e = new QLineEdit(padre);
    e->setObjectName(nombre);
    e->setReadOnly(soloLectura);
    e->setFixedWidth(70);
    return e;
}

QLabel* Rotulo(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    return l;
}
}  // namespace

void Tfrm_pared::CreaClavo() {
    Clavo = new QWidget;
    Clavo->setObjectName("Clavo");
    paginas->addTab(Clavo, tr("Clavo"));
    Image3 = Control<QLabel>(Clavo, "Image3", 0, 0, 236, 257);
    Image3->setPixmap(DibujaFiguraClavo());
    Image3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QGridLayout* g = Columna(Clavo, 244);
    QWidget* c = g->parentWidget();
    LabelLargo = Rotulo(c, "LabelLargo", tr("Largo del clavo:"));
    LabelDerecha = Rotulo(c, "LabelDerecha", tr("Sombra a la derecha:"));
    LabelAbajo = Rotulo(c, "LabelAbajo", tr("Sombra hacia abajo:"));
    LabelUnidad = Rotulo(c, "LabelUnidad", tr("Las tres en mm (o en otra misma unidad: el error por mm es entonces por esa unidad); a la izquierda o arriba, negativas."));
    c_largo = Caja(c, "c_largo", false);
    c_largo->setText("100");
    c_derecha = Caja(c, "c_derecha", false);
    c_derecha->setText("0");
    c_abajo = Caja(c, "c_abajo", false);
    c_abajo->setText("0");
    c_calcula = new QPushButton(tr("Calcula el plano"), c);
    c_calcula->setObjectName("c_calcula");
    LabelCDelta = Rotulo(c, "LabelCDelta", tr("Declinación:"));
    LabelCIncl = Rotulo(c, "LabelCIncl", tr("Inclinación:"));
    c_delta = Caja(c, "c_delta", true);
    c_incl = Caja(c, "c_incl", true);
    c_nota = Rotulo(c, "c_nota", QString());
    {
        QFont f = c_nota->font();
        f.setPixelSize(10);
        c_nota->setFont(f);
        LabelUnidad->setFont(f);
    }
    g->addWidget(LabelLargo, 0, 0);
    g->addWidget(c_largo, 0, 1);
    g->addWidget(LabelDerecha, 1, 0);
    g->addWidget(c_derecha, 1, 1);
    g->addWidget(LabelAbajo, 2, 0);
    g->addWidget(c_abajo, 2, 1);
    g->addWidget(LabelUnidad, 3, 0, 1, 2);
    g->addWidget(c_calcula, 4, 0, 1, 2);
    g->addWidget(LabelCDelta, 5, 0);
    g->addWidget(c_delta, 5, 1);
    g->addWidget(LabelCIncl, 6, 0);
    g->addWidget(c_incl, 6, 1);
    g->addWidget(c_nota, 7, 0, 1, 2);
    g->setRowStretch(8, 1);
    connect(c_calcula, &QPushButton::clicked, this, &Tfrm_pared::c_calculaClick);
}

void Tfrm_pared::CreaBrujula() {
    Brujula = new QWidget;
    Brujula->setObjectName("Brujula");
    paginas->addTab(Brujula, tr("Brújula"));
    Image4 = Control<QLabel>(Brujula, "Image4", 0, 0, 236, 257);
    Image4->setPixmap(DibujaFiguraBrujula());
    Image4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QGridLayout* g = Columna(Brujula, 244);
    QWidget* c = g->parentWidget();
    LabelRumbo = Rotulo(c, "LabelRumbo", tr("Rumbo de la cara:"));
    b_rumbo = Caja(c, "b_rumbo", false);
    b_rumbo->setText("180");
    b_rumbo->setToolTip(tr("Grados desde el norte magnético, en el sentido de las agujas del reloj"));
    b_calcula = new QPushButton(tr("Calcula Declina."), c);
    b_calcula->setObjectName("b_calcula");
    LabelMagnetica = Rotulo(c, "LabelMagnetica", tr("Declinación magnética (WMM2025):"));
    b_magnetica = Caja(c, "b_magnetica", true);
    LabelBDelta = Rotulo(c, "LabelBDelta", tr("Declinación pared:"));
    b_delta = Caja(c, "b_delta", true);
    b_aviso = Rotulo(c, "b_aviso", tr("El hierro, los coches, las vigas y los teléfonos cercanos desvían la brújula "
                                       "varios grados: mida lejos de ellos y compare varias lecturas."));
    {
        QFont f = b_aviso->font();
        f.setPixelSize(10);
        b_aviso->setFont(f);
    }
    g->addWidget(LabelRumbo, 0, 0);
    g->addWidget(b_rumbo, 0, 1);
    g->addWidget(b_calcula, 1, 0, 1, 2);
    g->addWidget(LabelMagnetica, 2, 0);
    g->addWidget(b_magnetica, 2, 1);
    g->addWidget(LabelBDelta, 3, 0);
    g->addWidget(b_delta, 3, 1);
    g->addWidget(b_aviso, 4, 0, 1, 2);
    g->setRowStretch(5, 1);
    connect(b_calcula, &QPushButton::clicked, this, &Tfrm_pared::b_calculaClick);
}

Tfrm_pared::EMetodo Tfrm_pared::Metodo() const {
    if (paginas->currentWidget() == Clavo) return EMetodo::Clavo;
    if (paginas->currentWidget() == Brujula) return EMetodo::Brujula;
    return EMetodo::Plomada;
}

bool Tfrm_pared::Marca(TMarcaClavo& m) const {
    bool valido = false;
    m.cuando = Observacion(false, valido);
    return LeeNumero(c_largo->text().toStdString(), m.largo) && LeeNumero(c_derecha->text().toStdString(), m.derecha) &&
           LeeNumero(c_abajo->text().toStdString(), m.abajo);
}

bool Tfrm_pared::Lectura(TLecturaBrujula& l) const {
    bool valido = false;
    const TObservacionPared o = Observacion(false, valido);
    l.fecha = o.fecha;
    l.zona = o.zona;
    l.latitud = o.latitud;
    l.longitud = o.longitud;
    return LeeNumero(b_rumbo->text().toStdString(), l.rumbo);
}

namespace {
QLineEdit* PrimeraNoNumero(std::initializer_list<QLineEdit*> cajas) {
    for (QLineEdit* e : cajas) {
        double v = 0;
        if (!LeeNumero(e->text().toStdString(), v)) return e;
    }
    return nullptr;
}
}  // namespace

void Tfrm_pared::c_calculaClick() {
    TMarcaClavo m;
    if (!Marca(m)) {
        MuestraMensaje(MensajePared::NoEsNumero(PrimeraNoNumero({c_largo, c_derecha, c_abajo})->text().toStdString()));
        return;
    }
    const TResultadoClavo r = CalculaMarcas({m}).front();
    MuestraSol(r.sol);
    if (!r.aceptada) {
        c_delta->clear();
        c_incl->clear();
        c_nota->clear();
        MuestraMensaje(MensajePared::MarcaRechazada(r.motivo));
        return;
    }
    c_delta->setText(QString::fromStdString(FormateaDeclinacion(r.plano.declinacion)));
    c_incl->setText(Grados2(r.plano.inclinacion));
    QString nota = tr("1 mm de error mueve el plano hasta %1°.").arg(Grados2(r.porMilimetro));
    if (r.hayOtro)
        nota += QLatin1Char(' ') + tr("Otro plano da la misma sombra: %1, inclinación %2°; otra marca a otra hora decide.")
                                        .arg(QString::fromStdString(FormateaDeclinacion(r.otro.declinacion)),
                                             Grados2(r.otro.inclinacion));
    c_nota->setText(nota);
}

void Tfrm_pared::b_calculaClick() {
    TLecturaBrujula l;
    if (!Lectura(l)) {
        MuestraMensaje(MensajePared::NoEsNumero(b_rumbo->text().toStdString()));
        return;
    }
    const TResultadoBrujula r = CalculaLectura(l);
    if (!r.aceptada) {
        b_magnetica->clear();
        b_delta->clear();
        MuestraMensaje(MensajePared::LecturaRechazada(r.motivo));
        return;
    }
    b_magnetica->setText(QString::fromStdString(FormateaDeclinacion(r.magnetica)));
    b_delta->setText(QString::fromStdString(FormateaDeclinacion(r.declinacion)));
}

void Tfrm_pared::CreaTabla() {
    GroupBox4 = Control<QGroupBox>(this, "GroupBox4", 456, 0, 516, 470);
    GroupBox4->setTitle(tr("Observaciones"));
    QFont negrita = GroupBox4->font();
    negrita.setBold(true);
    GroupBox4->setFont(negrita);
    QFont normal = font();
    normal.setBold(false);
    tabla = Control<QTableWidget>(GroupBox4, "tabla", 8, 20, 500, 340);
    {
        QFont g = normal;
        g.setPixelSize(10);
        tabla->setFont(g);
    }
    tabla->setColumnCount(6);
    tabla->setHorizontalHeaderLabels({tr("Fecha"), tr("Hora"), tr("Zona"), QString::fromUtf8("μ"), tr("Altura sol"), tr("Resultado")});
    tabla->verticalHeader()->setDefaultSectionSize(18);
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->horizontalHeader()->setStretchLastSection(true);
    const int anchos[] = {66, 52, 118, 56, 52};
    for (int i = 0; i < 5; ++i) tabla->setColumnWidth(i, anchos[i]);
    btn_anade = Control<QPushButton>(GroupBox4, "btn_anade", 8, 366, 88, 26);
    btn_anade->setText(tr("Añadir"));
    btn_quita = Control<QPushButton>(GroupBox4, "btn_quita", 102, 366, 88, 26);
    btn_quita->setText(tr("Quitar"));
    lb_media = Control<QLabel>(GroupBox4, "lb_media", 8, 398, 500, 34);
    lb_media->setWordWrap(true);
    btn_copia = Control<QPushButton>(GroupBox4, "btn_copia", 8, 434, 200, 26);
    btn_copia->setText(tr("Copiar la media al reloj"));
    for (QWidget* w : std::initializer_list<QWidget*>{btn_anade, btn_quita, lb_media, btn_copia}) w->setFont(normal);
    for (QPushButton* b : {btn_anade, btn_quita}) b->setMinimumSize(88, 26);
    btn_copia->setMinimumSize(200, 26);
    lb_media->setMinimumHeight(34);
    auto* columna = new QVBoxLayout(GroupBox4);
    columna->setContentsMargins(8, 4, 8, 8);
    columna->setSpacing(6);
    columna->addWidget(tabla, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btn_anade);
    botones->addWidget(btn_quita);
    botones->addStretch(1);
    columna->addLayout(botones);
    columna->addWidget(lb_media);
    auto* copia = new QHBoxLayout;
    copia->addWidget(btn_copia);
    copia->addStretch(1);
    columna->addLayout(copia);

    connect(btn_anade, &QPushButton::clicked, this, &Tfrm_pared::btn_anadeClick);
    connect(btn_quita, &QPushButton::clicked, this, &Tfrm_pared::btn_quitaClick);
    connect(btn_copia, &QPushButton::clicked, this, &Tfrm_pared::btn_copiaClick);
    ActualizaTabla();
}

TObservacionPared Tfrm_pared::Observacion(bool tarde, bool& muValido) const {
    TObservacionPared o;
    o.fecha = fecha->date();
    o.hora = QTime(hora->value(), minuto->value(), segundo->value());
    o.zona = EdZona->currentText().trimmed();
    o.latitud = o.longitud = NAN;
    LeeNumero(EdLatitud->text().toStdString(), o.latitud);
    LeeNumero(EdLongitud->text().toStdString(), o.longitud);
    muValido = LeeNumero((tarde ? t_mu : p_mu)->text().toStdString(), o.mu);
    return o;
}

void Tfrm_pared::MuestraZona() {
    QTimeZone z;
    if (!LeeZona(EdZona->currentText(), z)) {
        lb_zona->setText(tr("zona desconocida"));
        return;
    }
    const QDateTime mediodia(fecha->date(), QTime(12, 0), z);
    lb_zona->setText(QString::fromStdString(TextoDesfase(z.offsetFromUtc(mediodia))) + tr(" ese día a mediodía"));
}

void Tfrm_pared::MuestraSol(const TResultadoPared& r) {
    QString t;
    if (r.haySol)
        t = tr("Sol: altura %1°, azimut %2°.  ").arg(Grados2(r.altura), Grados2(r.azimut));
    if (!r.zona.isEmpty() && r.instante != 0)
        t += tr("Zona usada: %1, %2").arg(r.zona, QString::fromStdString(TextoDesfase(r.desfase)));
    lb_sol->setText(t);
}

void Tfrm_pared::CalculaPestana(bool tarde) {
    QLineEdit* mu = tarde ? t_mu : p_mu;
    QLineEdit* beta = tarde ? t_beta : p_beta;
    QLineEdit* delta = tarde ? t_delta : p_delta;
    QLabel* nota = tarde ? t_signomenos : lab_signomenos;
    bool muValido = false;
    const TObservacionPared o = Observacion(tarde, muValido);
    if (!muValido) {
        MuestraMensaje(MensajePared::NoEsNumero(mu->text().toStdString()));
        return;
    }
    const TResultadoPared r = CalculaObservacion(o);
    MuestraSol(r);
    if (r.haySol) {
        beta->setText(Grados2(r.azimut));
        beta->setCursorPosition(0);
    }
    if (!r.aceptada) {
        delta->clear();
        MuestraMensaje(MensajePared::Rechazada(r.motivo));
        return;
    }
    delta->setText(Grados2(r.declinacion));
    delta->setCursorPosition(0);
    nota->setVisible(r.declinacion < 0.0);
}

void Tfrm_pared::btn_calculaClick() { CalculaPestana(false); }

void Tfrm_pared::t_calculaClick() { CalculaPestana(true); }

void Tfrm_pared::btn_ahoraClick() {
    QTimeZone z;
    QDateTime ahora = QDateTime::currentDateTimeUtc();
    if (LeeZona(EdZona->currentText(), z)) ahora = ahora.toTimeZone(z);
    fecha->setDate(ahora.date());
    hora->setValue(ahora.time().hour());
    minuto->setValue(ahora.time().minute());
    segundo->setValue(ahora.time().second());
}

void Tfrm_pared::btn_lugarClick() {
    lugarEditado_ = false;
    if (parametros_ == nullptr) return;
    double la = 0, lo = 0;
    if (!Controles::LeeLugarParametros(parametros_, la, lo)) return;
    EdLatitud->setText(QString::fromStdString(FormateaGeneral(la, 10)));
    EdLongitud->setText(QString::fromStdString(FormateaGeneral(lo, 10)));
    // The dial's zone, when the parameter window names one, is the clock of the observation.
    if (const std::string zona = parametros_->Zona(); !zona.empty())
        static_cast<TSelectorZona*>(EdZona)->MuestraZona(zona);
    // the zone is shown without a signal: its offset on the date shown follows by hand
    MuestraZona();
}

void Tfrm_pared::btn_anadeClick() {
    if (Metodo() == EMetodo::Clavo) {
        TMarcaClavo m;
        if (!Marca(m)) {
            MuestraMensaje(MensajePared::NoEsNumero(PrimeraNoNumero({c_largo, c_derecha, c_abajo})->text().toStdString()));
            return;
        }
        marcas_.push_back(m);
        // each mark's plane is chosen with the others
        resultadosClavo_ = CalculaMarcas(marcas_);
        MuestraSol(resultadosClavo_.back().sol);
        ActualizaTabla();
        return;
    }
    if (Metodo() == EMetodo::Brujula) {
        TLecturaBrujula l;
        if (!Lectura(l)) {
            MuestraMensaje(MensajePared::NoEsNumero(b_rumbo->text().toStdString()));
            return;
        }
        lecturas_.push_back(l);
        resultadosBrujula_.push_back(CalculaLectura(l));
        ActualizaTabla();
        return;
    }
    const bool tarde = paginas->currentWidget() == Tarde;
    bool muValido = false;
    const TObservacionPared o = Observacion(tarde, muValido);
    if (!muValido) {
        MuestraMensaje(MensajePared::NoEsNumero((tarde ? t_mu : p_mu)->text().toStdString()));
        return;
    }
    observaciones_.push_back(o);
    resultados_.push_back(CalculaObservacion(o));
    MuestraSol(resultados_.back());
    ActualizaTabla();
}

void Tfrm_pared::btn_quitaClick() {
    const EMetodo metodo = Metodo();
    const int n = int(metodo == EMetodo::Clavo     ? marcas_.size()
                      : metodo == EMetodo::Brujula ? lecturas_.size()
                                                   : observaciones_.size());
    if (n == 0) return;
    std::vector<int> filas;
    for (const QModelIndex& i : tabla->selectionModel()->selectedRows()) filas.push_back(i.row());
    if (filas.empty()) filas.push_back(n - 1);
    std::sort(filas.rbegin(), filas.rend());
    for (int f : filas) {
        if (f < 0 || f >= n) continue;
        if (metodo == EMetodo::Clavo) {
            marcas_.erase(marcas_.begin() + f);
        } else if (metodo == EMetodo::Brujula) {
            lecturas_.erase(lecturas_.begin() + f);
            resultadosBrujula_.erase(resultadosBrujula_.begin() + f);
        } else {
            observaciones_.erase(observaciones_.begin() + f);
            resultados_.erase(resultados_.begin() + f);
        }
    }
    if (metodo == EMetodo::Clavo) resultadosClavo_ = CalculaMarcas(marcas_);
    ActualizaTabla();
}

void Tfrm_pared::btn_copiaClick() {
    if (Metodo() != EMetodo::Plomada) {
        const bool clavo = Metodo() == EMetodo::Clavo;
        const TResumenClavo c = ResumeClavo(resultadosClavo_);
        const TResumenBrujula b = ResumeBrujula(resultadosBrujula_);
        if ((clavo ? c.aceptadas : b.aceptadas) == 0) {
            MuestraMensaje(MensajePared::SinAceptadas);
            return;
        }
        if (parametros_ == nullptr) {
            MuestraMensaje(MensajePared::SinVentanaParametros);
            return;
        }
        const double media = clavo ? c.media.declinacion : b.media;
        const double redondeada = std::nearbyint(media * 100.0) / 100.0;
        const TGradosPartidos g = PartePosicion(redondeada);
        parametros_->PonDeclinacion(g.Unidades, g.Decimales, FormateaDeclinacion(media).back() == 'O');
        if (clavo) parametros_->PonInclinacion(FormateaInclinacion(c.media.inclinacion));
        parametros_->AnunciaCambio(tr("Copiar la media al reloj"));
        return;
    }
    const TResumenPared s = ResumePared(resultados_);
    if (s.aceptadas == 0) {
        MuestraMensaje(MensajePared::SinAceptadas);
        return;
    }
    if (parametros_ == nullptr) {
        MuestraMensaje(MensajePared::SinVentanaParametros);
        return;
    }
    const TGradosPartidos g = PartePosicion(s.media);
    // East when the mean is shown as east (0.00 included).
    const bool oeste = FormateaDeclinacion(s.media).back() == 'O';
    parametros_->PonDeclinacion(g.Unidades, g.Decimales, oeste);
    // one step of the design, which undo takes back
    parametros_->AnunciaCambio(tr("Copiar la media al reloj"));
}

void Tfrm_pared::ActualizaTablaClavo() {
    tabla->setHorizontalHeaderLabels({tr("Fecha"), tr("Hora"), tr("Zona"), tr("Largo, der., abajo"), tr("Altura sol"), tr("Resultado")});
    tabla->setRowCount(int(marcas_.size()));
    for (int i = 0; i < int(marcas_.size()); ++i) {
        const TMarcaClavo& m = marcas_[size_t(i)];
        const TResultadoClavo& r = resultadosClavo_[size_t(i)];
        const QString celdas[6] = {
            m.cuando.fecha.toString(Qt::ISODate),
            m.cuando.hora.toString("HH:mm:ss"),
            m.cuando.zona,
            QStringLiteral("%1, %2, %3").arg(QString::fromStdString(FormateaGeneral(m.largo, 6)),
                                             QString::fromStdString(FormateaGeneral(m.derecha, 6)),
                                             QString::fromStdString(FormateaGeneral(m.abajo, 6))),
            r.sol.haySol ? Grados2(r.sol.altura) : QString(),
            r.aceptada ? tr("%1, inclinación %2°").arg(QString::fromStdString(FormateaDeclinacion(r.plano.declinacion)),
                                                       Grados2(r.plano.inclinacion))
                       : tr("rechazada: %1").arg(TraduceMensaje(r.motivo)),
        };
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(celdas[c]);
            if (c == 5) item->setToolTip(celdas[c]);
            tabla->setItem(i, c, item);
        }
    }
    const TResumenClavo s = ResumeClavo(resultadosClavo_);
    if (s.aceptadas == 0)
        lb_media->setText(marcas_.empty() ? tr("Ninguna marca todavía.") : tr("Ninguna marca aceptada."));
    else
        lb_media->setText(tr("Media: %1, inclinación %2°   dispersión: %3°, %4°   (%5 aceptadas de %6)")
                              .arg(QString::fromStdString(FormateaDeclinacion(s.media.declinacion)))
                              .arg(Grados2(s.media.inclinacion))
                              .arg(s.dispersionDeclinacion, 0, 'f', 2)
                              .arg(s.dispersionInclinacion, 0, 'f', 2)
                              .arg(s.aceptadas)
                              .arg(marcas_.size()));
    btn_copia->setEnabled(s.aceptadas > 0);
    btn_quita->setEnabled(!marcas_.empty());
}

void Tfrm_pared::ActualizaTablaBrujula() {
    tabla->setHorizontalHeaderLabels({tr("Fecha"), tr("Zona"), tr("Rumbo"), tr("Magnética"), QString(), tr("Resultado")});
    tabla->setRowCount(int(lecturas_.size()));
    for (int i = 0; i < int(lecturas_.size()); ++i) {
        const TLecturaBrujula& l = lecturas_[size_t(i)];
        const TResultadoBrujula& r = resultadosBrujula_[size_t(i)];
        const QString celdas[6] = {
            l.fecha.toString(Qt::ISODate),
            l.zona,
            QString::fromStdString(FormateaGeneral(l.rumbo, 8)),
            r.aceptada ? QString::fromStdString(FormateaDeclinacion(r.magnetica)) : QString(),
            QString(),
            r.aceptada ? QString::fromStdString(FormateaDeclinacion(r.declinacion))
                       : tr("rechazada: %1").arg(TraduceMensaje(r.motivo)),
        };
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(celdas[c]);
            if (c == 5 && !r.aceptada) item->setToolTip(celdas[c]);
            tabla->setItem(i, c, item);
        }
    }
    const TResumenBrujula s = ResumeBrujula(resultadosBrujula_);
    if (s.aceptadas == 0)
        lb_media->setText(lecturas_.empty() ? tr("Ninguna lectura todavía.") : tr("Ninguna lectura aceptada."));
    else
        lb_media->setText(tr("Media: %1   dispersión: %2°   (%3 aceptadas de %4)")
                              .arg(QString::fromStdString(FormateaDeclinacion(s.media)))
                              .arg(s.dispersion, 0, 'f', 2)
                              .arg(s.aceptadas)
                              .arg(lecturas_.size()));
    btn_copia->setEnabled(s.aceptadas > 0);
    btn_quita->setEnabled(!lecturas_.empty());
}

void Tfrm_pared::ActualizaTabla() {
    if (Metodo() == EMetodo::Clavo || Metodo() == EMetodo::Brujula) {
        tabla->clearContents();
        if (Metodo() == EMetodo::Clavo)
            ActualizaTablaClavo();
        else
            ActualizaTablaBrujula();
        for (int c = 0; c < 5; ++c) tabla->resizeColumnToContents(c);
        return;
    }
    tabla->setHorizontalHeaderLabels({tr("Fecha"), tr("Hora"), tr("Zona"), QString::fromUtf8("μ"), tr("Altura sol"), tr("Resultado")});
    tabla->setRowCount(int(observaciones_.size()));
    for (int i = 0; i < int(observaciones_.size()); ++i) {
        const TObservacionPared& o = observaciones_[size_t(i)];
        const TResultadoPared& r = resultados_[size_t(i)];
        const QString celdas[6] = {
            o.fecha.toString(Qt::ISODate),
            o.hora.toString("HH:mm:ss"),
            r.instante != 0 ? o.zona + " " + QString::fromStdString(TextoDesfase(r.desfase)).mid(3) : o.zona,
            QString::fromStdString(FormateaGeneral(o.mu, 8)),
            r.haySol ? Grados2(r.altura) : QString(),
            r.aceptada ? QString::fromStdString(FormateaDeclinacion(r.declinacion))
                       : tr("rechazada: %1").arg(TraduceMensaje(r.motivo)),
        };
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(celdas[c]);
            if (c == 5 && !r.aceptada) item->setToolTip(celdas[c]);
            tabla->setItem(i, c, item);
        }
    }
    for (int c = 0; c < 5; ++c) tabla->resizeColumnToContents(c);
    const TResumenPared s = ResumePared(resultados_);
    if (s.aceptadas == 0) {
        lb_media->setText(observaciones_.empty() ? tr("Ninguna observación todavía.")
                                                 : tr("Ninguna observación aceptada."));
    } else {
        lb_media->setText(tr("Media: %1   dispersión: %2°   (%3 aceptadas de %4)")
                              .arg(QString::fromStdString(FormateaDeclinacion(s.media)))
                              .arg(s.dispersion, 0, 'f', 2)
                              .arg(s.aceptadas)
                              .arg(observaciones_.size()));
    }
    btn_copia->setEnabled(s.aceptadas > 0);
    btn_quita->setEnabled(!observaciones_.empty());
}

void Tfrm_pared::FormDeactivate() { hide(); }

void Tfrm_pared::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    haSidoActiva_ = false;
    // The place follows the parameter window until the user types another one here.
    if (!lugarEditado_) btn_lugarClick();
}

bool Tfrm_pared::event(QEvent* e) {
    // A message box over the tool (the note that opens it): until the user works in the tool
    // again, leaving it hides nothing.
    if (e->type() == QEvent::WindowBlocked) haSidoActiva_ = false;
    return QWidget::event(e);
}

bool Tfrm_pared::eventFilter(QObject* o, QEvent* e) {
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == this)
        haSidoActiva_ = true;
    return QWidget::eventFilter(o, e);
}

void Tfrm_pared::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isVisible()) return;
    if (isActiveWindow()) return;
    // Only the user leaving the tool for the main window hides it, once the user has clicked
    // or typed in it. A window manager hands the focus as it will (to the tool, then to the
    // main window, when the note over the tool closes): that hides nothing. Neither does
    // another program, another tool or a dialog.
    QWidget* activa = QApplication::activeWindow();
    const bool habiaSidoActiva = haSidoActiva_;
    haSidoActiva_ = false;
    if (!habiaSidoActiva || activa == nullptr || activa == this) return;
    for (QWidget* w = activa; w != nullptr; w = w->parentWidget())
        if (w == this) return;
    if (activa->isModal() || !activa->inherits("QMainWindow")) return;
    FormDeactivate();
}
