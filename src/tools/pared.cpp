#include "tools/pared.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QHeaderView>
#include <QTableView>

#include <cmath>

#include "tools/Controles.h"

#include "data/Datos.h"
#include "data/Mensajes.h"
#include "formulas/formulas.h"

// --- computation ----------------------------------------------------------------------------

int AdelantoLegal(int dia) { return (dia >= 91 && dia <= 272) ? 2 : 1; }

int DiaDelAno(int mes, int diaMes) {
    static const int Longitudes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int n = 0;
    for (int m = 1; m < mes && m <= 12; ++m) n += Longitudes[m - 1];
    return n + diaMes;
}

double AnguloHorarioObservacion(int dia, int hora, int minuto, double longitud) {
    const double T = hora + minuto / 60.0;
    const double N = EcuacionTiempo(dia);
    const double T0 = 12.0 - N / 60.0 - longitud / 15.0 + AdelantoLegal(dia);
    return 15.0 * (T - T0);
}

bool AzimutSol(double fi, double H, double deltaSol, double& beta) {
    const double h = GradosARad(H);
    const double denominador = std::sin(fi) * std::cos(h) - std::cos(fi) * Tangente(GradosARad(deltaSol));
    if (denominador == 0.0) return false;
    beta = RadAGrados(std::atan(std::sin(h) / denominador));
    return true;
}

double DeclinacionPared(double beta, double mu) { return 90.0 - beta - mu; }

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

// --- figures --------------------------------------------------------------------------------

namespace {
constexpr int AnchoFigura = 422;
constexpr int AltoFigura = 256;

// Screen point at distance r from c in the direction a (degrees, counter-clockwise from +x).
QPointF Polar(QPointF c, double r, double a) {
    const double t = a * 3.14159265358979323846 / 180.0;
    return {c.x() + r * std::cos(t), c.y() - r * std::sin(t)};
}

void Arco(QPainter& p, QPointF c, double r, double a0, double a1) {
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(a0 * 16), int((a1 - a0) * 16));
}

void Flecha(QPainter& p, QPointF desde, QPointF hasta) {
    p.drawLine(desde, hasta);
    const double a = std::atan2(-(hasta.y() - desde.y()), hasta.x() - desde.x()) * 180.0 / 3.14159265358979323846;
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

// True north, in blackletter where a font has the letters.
void NorteVerdadero(QPainter& p, QPointF en) {
    const QString fraktur = QString::fromUcs4(U"\U0001D511\U0001D519");
    QFont f("DejaVu Math TeX Gyre");
    f.setPixelSize(20);
    QFontMetrics fm(f);
    if (fm.inFontUcs4(0x1D511) && fm.inFontUcs4(0x1D519)) {
        p.setFont(f);
        p.drawText(en, fraktur);
    } else {
        QFont g("serif");
        g.setPixelSize(18);
        g.setBold(true);
        g.setItalic(true);
        p.setFont(g);
        p.drawText(en, "NV");
    }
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
    p.drawText(Polar(P, 100, norte + 180) + QPointF(-62, 2), "Meridiana");

    // Shadow direction.
    p.setPen(QPen(Qt::black, 2));
    Flecha(p, P, Polar(P, 150, sombra));
    p.setFont(Letra(11));
    p.drawText(QPointF(8, 40), "Dir. sombra (Matutina)");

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
    const QPointF Q(121, 160);      // foot of the parallel north arrow
    const double norte = 110;       // degrees from +x: delta = 20 towards the west
    const double sombra = 40;       // afternoon shadow

    Muro(p, P.y());
    // The plumb line, perpendicular to the wall.
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(P, QPointF(P.x(), P.y() - 30));
    p.setFont(Letra(11));
    p.drawText(QPointF(P.x() - 52, P.y() + 18), "Plomada");

    // Meridian through the plumb point, dashed.
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(Polar(P, 80, norte + 180), Polar(P, 140, norte));
    p.setFont(Letra(11));
    p.drawText(Polar(P, 140, norte) + QPointF(-62, 4), "Meridiana");

    // A parallel north arrow on the left, with the angles it makes.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(Q, Polar(Q, 75, norte + 180));
    Flecha(p, Q, Polar(Q, 120, norte));
    NorteVerdadero(p, Polar(Q, 124, norte) + QPointF(-26, 6));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(Q, QPointF(Q.x(), AltoFigura - 6));
    p.setPen(QPen(Qt::black, 1));
    Arco(p, Q, 34, norte, 180);
    Arco(p, Q, 28, 270, norte + 180);
    p.setFont(Letra(11, true));
    p.drawText(Polar(Q, 46, 146) + QPointF(-22, 6), QString::fromUtf8("90−δ"));
    p.setFont(Letra(15, true));
    p.drawText(QPointF(Q.x() - 30, 206), QString::fromUtf8("δ"));

    // Shadow direction.
    p.setPen(QPen(Qt::black, 2));
    Flecha(p, P, Polar(P, 160, sombra));
    p.setFont(Letra(11));
    p.drawText(QPointF(276, 26), "Dir. Sombra (vespertina)");

    // Angles at the plumb point.
    p.setPen(QPen(Qt::black, 1));
    Arco(p, P, 70, 0, sombra);
    PuntaArco(p, P, 70, sombra, true);
    Arco(p, P, 100, sombra, norte);
    PuntaArco(p, P, 100, norte, true);
    p.setFont(Letra(15, true));
    p.drawText(QPointF(222, 86), QString::fromUtf8("β"));
    p.drawText(QPointF(296, 126), QString::fromUtf8("υ"));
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
}  // namespace

Tfrm_pared::Tfrm_pared(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frm_pared");
    setWindowTitle(QString::fromUtf8("Calculo declinación pared"));
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    setFont(f);
    setGeometry(184 + 4, 97 + 23, 465 - 8, 407 - 27);
    setFixedSize(465 - 8, 407 - 27);

    CreaObservacion();
    CreaPestanas();
    CreaCalendario();
}

void Tfrm_pared::CreaObservacion() {
    GroupBox1 = Control<QGroupBox>(this, "GroupBox1", 24, 0, 417, 73);
    GroupBox1->setTitle(QString::fromUtf8("Datos de la observación de la sombra"));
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

    Label8 = Etiqueta(GroupBox1, "Label8", 16, 16, "Hora (24H)", 16);
    Label9 = Etiqueta(GroupBox1, "Label9", 164, 16, "h :");
    Label11 = Etiqueta(GroupBox1, "Label11", 236, 16, "m");
    Label7 = Etiqueta(GroupBox1, "Label7", 16, 40, QString::fromUtf8("Día del año :"), 16);
    for (QLabel* l : {Label8, Label9, Label11, Label7}) {
        QFont g = l->font();
        g.setBold(false);
        if (l == Label9 || l == Label11) g.setPixelSize(11);
        l->setFont(g);
        l->adjustSize();
    }
    btn_cal = Control<QPushButton>(GroupBox1, "btn_cal", 184, 43, 65, 20);
    btn_cal->setFont(normal);
    btn_cal->setText("Calendario");
    Label6 = Control<QLabel>(GroupBox1, "Label6", 264, 10, 137, 53);
    Label6->setFont(normal);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setText(QString::fromUtf8("En Tiempo Medio del\n centro del huso, es\ndecir, la hora del\n reloj de muñeca."));

    hora = Giratorio(this, "hora", 144, 16, 41, 0, 23, 1, 11, 2);
    minuto = Giratorio(this, "minuto", 216, 16, 41, 0, 59, 5, 30, 2);
    dia = Giratorio(this, "dia", 144, 42, 57, 1, 365, 1, 30, 3);
    // The spin edits lie on the form over the group box, and the labels of the box around them.
    hora->raise();
    minuto->raise();
    dia->raise();
    if (auto* e = dia->findChild<QLineEdit*>()) e->installEventFilter(this);
    dia->installEventFilter(this);

    connect(btn_cal, &QPushButton::clicked, this, &Tfrm_pared::diaDblClick);
}

void Tfrm_pared::CreaPestanas() {
    paginas = Control<QTabWidget>(this, "paginas", 16, 80, 433, 289);
    Manana = new QWidget;
    Manana->setObjectName("Manana");
    Tarde = new QWidget;
    Tarde->setObjectName("Tarde");
    paginas->addTab(Manana, "Manana");
    paginas->addTab(Tarde, "Tarde");
    paginas->setCurrentWidget(Manana);

    Image1 = Control<QLabel>(Manana, "Image1", 0, 0, 417, 257);
    Image1->setPixmap(DibujaFiguraManana());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p_beta = Control<QLineEdit>(Manana, "p_beta", 216, 30, 33, 21);
    p_beta->setReadOnly(true);
    p_mu = Control<QLineEdit>(Manana, "p_mu", 198, 77, 33, 21);
    p_mu->setText("15");
    p_delta = Control<QLineEdit>(Manana, "p_delta", 165, 178, 41, 21);
    p_delta->setReadOnly(true);
    const QString signo = "Nota: El signo menos (-) indica sentido opuesto al de la figura";
    lab_signomenos = Nota(Manana, "lab_signomenos", 128, 200, 129, 41, signo, 8);
    lab_signomenos->hide();
    Label1 = Nota(Manana, "Label1", 0, 224, 97, 25, QString::fromUtf8("Nota: Todos los ángulos en grados"), 9);
    Label1->setAlignment(Qt::AlignCenter);
    btn_calcula = Control<QPushButton>(Manana, "btn_calcula", 288, 208, 89, 33);
    btn_calcula->setText("Calcula Declina.");

    Image2 = Control<QLabel>(Tarde, "Image2", 0, 0, 425, 265);
    Image2->setPixmap(DibujaFiguraTarde());
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    t_beta = Control<QLineEdit>(Tarde, "t_beta", 240, 70, 33, 21);
    t_beta->setReadOnly(true);
    t_mu = Control<QLineEdit>(Tarde, "t_mu", 310, 109, 33, 21);
    t_mu->setText("15");
    t_delta = Control<QLineEdit>(Tarde, "t_delta", 106, 190, 30, 21);
    t_delta->setReadOnly(true);
    t_signomenos = Nota(Tarde, "t_signomenos", 88, 216, 161, 33, signo, 8);
    t_signomenos->hide();
    t_calcula = Control<QPushButton>(Tarde, "t_calcula", 288, 208, 89, 33);
    t_calcula->setText("Calcula Declina.");

    // The boxes are narrow: a smaller letter and no margins show more of each number.
    for (QLineEdit* e : {p_beta, p_mu, p_delta, t_beta, t_mu, t_delta}) {
        QFont g = e->font();
        g.setPixelSize(10);
        e->setFont(g);
        e->setTextMargins(-2, 0, -2, 0);
    }

    connect(btn_calcula, &QPushButton::clicked, this, &Tfrm_pared::btn_calculaClick);
    connect(t_calcula, &QPushButton::clicked, this, &Tfrm_pared::t_calculaClick);
}

void Tfrm_pared::CreaCalendario() {
    GroupBox2 = Control<QGroupBox>(this, "GroupBox2", 136, 38, 169, 297);
    GroupBox2->setAutoFillBackground(true);
    a1996 = Control<QPushButton>(GroupBox2, "a1996", 16, 16, 65, 17);
    a1997 = Control<QPushButton>(GroupBox2, "a1997", 88, 16, 65, 17);
    a1998 = Control<QPushButton>(GroupBox2, "a1998", 16, 36, 65, 17);
    a1999 = Control<QPushButton>(GroupBox2, "a1999", 88, 36, 65, 17);
    a1996->setText("1999");
    a1997->setText("2000");
    a1998->setText("2001");
    a1999->setText("2002");
    QFont negrita = a1996->font();
    negrita.setBold(true);
    a1996->setFont(negrita);

    ComboBox1 = Control<QComboBox>(GroupBox2, "ComboBox1", 16, 56, 137, 22);
    ComboBox1->addItems({"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Septiembre",
                         "Octubre", "Noviembre", "Diciembre"});
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->setCurrentIndex(0);

    Calendar1 = Control<QCalendarWidget>(GroupBox2, "Calendar1", 16, 80, 137, 177);
    Calendar1->setFirstDayOfWeek(Qt::Monday);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    Calendar1->setLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    QFont letraCalendario = Calendar1->font();
    letraCalendario.setPixelSize(10);
    Calendar1->setFont(letraCalendario);
    // Seven columns in 137 pixels: let the cells be narrower than the style would have them.
    if (auto* tabla = Calendar1->findChild<QTableView*>()) {
        tabla->horizontalHeader()->setMinimumSectionSize(0);
        tabla->verticalHeader()->setMinimumSectionSize(0);
    }
    Calendar1->setSelectedDate(QDate(1999, 1, 1));
    Calendar1->setCurrentPage(1999, 1);

    vale = Control<QPushButton>(GroupBox2, "vale", 40, 264, 89, 25);
    vale->setText("Vale!");
    GroupBox2->hide();
    GroupBox2->raise();

    connect(a1996, &QPushButton::clicked, this, &Tfrm_pared::Button1Click);
    connect(a1997, &QPushButton::clicked, this, &Tfrm_pared::Button2Click);
    connect(a1998, &QPushButton::clicked, this, &Tfrm_pared::Button3Click);
    connect(a1999, &QPushButton::clicked, this, &Tfrm_pared::Button4Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tfrm_pared::ComboBox1Change);
    connect(Calendar1, &QCalendarWidget::selectionChanged, this, &Tfrm_pared::Calendar1Change);
    // A click on the day already selected changes no selection, yet the user means that day.
    connect(Calendar1, &QCalendarWidget::clicked, this, &Tfrm_pared::Calendar1Change);
    connect(vale, &QPushButton::clicked, this, &Tfrm_pared::valeClick);
}

void Tfrm_pared::CalculaPestana(QLineEdit* mu, QLineEdit* beta, QLineEdit* delta, QLabel* nota) {
    const int n = dia->value();
    const double H = AnguloHorarioObservacion(n, hora->value(), minuto->value(), Datos.Longitud);
    double b = 0.0;
    if (!AzimutSol(Datos.Latitud, H, DeclinacionDia(n), b)) {
        MuestraMensaje(MensajePared::PrimerVertical);
        return;
    }
    beta->setText(QString::fromStdString(FormateaGeneral(b)));
    beta->setCursorPosition(0);
    double m = 0.0;
    if (!LeeNumero(mu->text().toStdString(), m)) {
        MuestraMensaje(MensajePared::NoEsNumero(mu->text().toStdString()));
        return;
    }
    const double d = DeclinacionPared(b, m);
    delta->setText(QString::fromStdString(FormateaGeneral(d)));
    delta->setCursorPosition(0);
    if (d < 0.0) nota->show();
}

void Tfrm_pared::btn_calculaClick() { CalculaPestana(p_mu, p_beta, p_delta, lab_signomenos); }

void Tfrm_pared::t_calculaClick() { CalculaPestana(t_mu, t_beta, t_delta, t_signomenos); }

void Tfrm_pared::diaDblClick() {
    GroupBox2->show();
    GroupBox2->raise();
}

void Tfrm_pared::valeClick() { GroupBox2->hide(); }

void Tfrm_pared::EligeAno(int ano, QPushButton* boton) {
    for (QPushButton* b : {a1996, a1997, a1998, a1999}) {
        QFont f = b->font();
        f.setBold(b == boton);
        b->setFont(f);
    }
    const QDate actual = Calendar1->selectedDate();
    const int mes = actual.month();
    const int diaMes = std::min(actual.day(), QDate(ano, mes, 1).daysInMonth());
    Calendar1->setSelectedDate(QDate(ano, mes, diaMes));
    Calendar1->setCurrentPage(ano, mes);
}

void Tfrm_pared::Button1Click() { EligeAno(1999, a1996); }
void Tfrm_pared::Button2Click() { EligeAno(2000, a1997); }
void Tfrm_pared::Button3Click() { EligeAno(2001, a1998); }
void Tfrm_pared::Button4Click() { EligeAno(2002, a1999); }

void Tfrm_pared::ComboBox1Change() {
    const int mes = ComboBox1->currentIndex() + 1;
    if (mes < 1 || mes > 12) return;
    const QDate actual = Calendar1->selectedDate();
    const int diaMes = std::min(actual.day(), QDate(actual.year(), mes, 1).daysInMonth());
    Calendar1->setSelectedDate(QDate(actual.year(), mes, diaMes));
    Calendar1->setCurrentPage(actual.year(), mes);
}

void Tfrm_pared::Calendar1Change() {
    const QDate fecha = Calendar1->selectedDate();
    // The page follows a date picked in another month's trailing days.
    Calendar1->setCurrentPage(fecha.year(), fecha.month());
    if (ComboBox1->currentIndex() != fecha.month() - 1) {
        const QSignalBlocker bloqueo(ComboBox1);
        ComboBox1->setCurrentIndex(fecha.month() - 1);
    }
    // 29 February gives 60, as 1 March does.
    dia->setValue(DiaDelAno(fecha.month(), fecha.day()));
}

void Tfrm_pared::FormDeactivate() { hide(); }

void Tfrm_pared::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible()) return;
    // Only another window of the program hides the tool: not another program, nor a
    // message box or popup of the tool itself.
    QWidget* activa = QApplication::activeWindow();
    if (activa == nullptr || activa == this) return;
    for (QWidget* w = activa; w != nullptr; w = w->parentWidget())
        if (w == this) return;
    if (activa->isModal() && activa->parentWidget() == nullptr) return;
    FormDeactivate();
}

bool Tfrm_pared::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) diaDblClick();
    return QWidget::eventFilter(objeto, e);
}
