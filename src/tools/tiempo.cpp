#include "tools/tiempo.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

double EcuacionTiempoDia(int d) {
    const double k = 0.01745327777777778;
    const double n = static_cast<double>(d);
    return (595.0 * std::sin((1.9713 * n + 199.0) * k) + 442.0 * std::sin((0.9856 * n + 175.0) * k)) / 60.0;
}

int XDeDia(int d) { return 30 + static_cast<int>(std::nearbyint(1.15 * d)); }

int YDeMinutos(double v) { return 140 + static_cast<int>(std::nearbyint(6.0 * v)); }

int DiaDeX(int X) { return static_cast<int>(std::nearbyint((X - 30) / 1.15)); }

TLectura LeeGrafica(int X, int Y) {
    TLectura l;
    if (X < 28 || X > 450 || Y < 18 || Y > 257) return l;
    l.Visible = true;
    l.Izquierda = X;
    l.Dia = DiaDeX(X);
    l.Valor = EcuacionTiempoDia(l.Dia);
    l.Arriba = 140 + 6 * static_cast<int>(std::nearbyint(l.Valor)) - 10;
    return l;
}

void GrabaGrafica(QPicture& picture) {
    QPainter p(&picture);
    const QColor negro(0, 0, 0), gris(128, 128, 128);
    p.setPen(QPen(negro, 1));
    p.drawLine(30, 260, 450, 260);
    p.setPen(QPen(gris, 1));
    for (int i = 0; i <= 12; ++i) p.drawLine(30 + 35 * i, 260, 30 + 35 * i, 20);
    p.setPen(QPen(negro, 1));
    p.drawLine(30, 260, 30, 20);
    p.drawLine(450, 260, 450, 20);
    for (int i = 0; i <= 8; ++i) {
        p.setPen(QPen((i == 0 || i == 4 || i == 8) ? negro : gris, 1));
        p.drawLine(30, 260 - 30 * i, 450, 260 - 30 * i);
    }
    // The curve starts on the zero line at the left edge, as the chart always has.
    p.setPen(QPen(negro, 2));
    QPoint anterior(30, 140);
    for (int d = 1; d <= 365; ++d) {
        const QPoint punto(XDeDia(d), YDeMinutos(EcuacionTiempoDia(d)));
        p.drawLine(anterior, punto);
        anterior = punto;
    }
    p.end();
}

TPapel::TPapel(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void TPapel::paintEvent(QPaintEvent*) {
    if (Imagen == nullptr) return;
    QPainter p(this);
    p.drawPicture(0, 0, *Imagen);
}

void TPapel::mouseMoveEvent(QMouseEvent* e) {
    const QPoint q = e->position().toPoint();
    if (AlMoverRaton) AlMoverRaton(q.x(), q.y());
}

Tfrm_Tiempo::Tfrm_Tiempo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frm_Tiempo");
    setWindowTitle(QString::fromUtf8("Ecuación del Tiempo"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    setFixedSize(474, 287);

    papel = new TPapel(this);
    papel->setObjectName("papel");
    papel->setGeometry(0, 0, 474, 287);
    papel->AlMoverRaton = [this](int X, int Y) { FormMouseMove(X, Y); };

    static const char* Meses[12] = {"E", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    static const int Izquierdas[12] = {44, 84, 116, 152, 188, 220, 260, 292, 324, 356, 396, 428};
    for (int i = 0; i < 12; ++i) {
        QLabel* l = new QLabel(Meses[i], this);
        l->setObjectName(QString("Label%1").arg(i + 1));
        l->setGeometry(Izquierdas[i], 266, 15, 16);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        MesLabel[i] = l;
    }
    static const char* Minutos[9] = {"0", "+5", "+10", "+15", "+20", "-5", "-10", "-15", "-20"};
    static const int Arribas[9] = {134, 104, 74, 44, 14, 164, 194, 224, 254};
    for (int i = 0; i < 9; ++i) {
        QLabel* l = new QLabel(Minutos[i], this);
        l->setObjectName(QString("Label%1").arg(i + 13));
        l->setGeometry(8, Arribas[i], 18, 14);
        QFont g = l->font();
        g.setPixelSize(9);   // "+20" within 18 pixels
        l->setFont(g);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        MinutoLabel[i] = l;
    }

    lb_ayuda = new QLabel(this);
    lb_ayuda->setObjectName("lb_ayuda");
    lb_ayuda->setGeometry(136, 72, 57, 17);
    lb_ayuda->setAlignment(Qt::AlignCenter);
    lb_ayuda->setAutoFillBackground(true);
    QPalette pal = lb_ayuda->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, Qt::black);
    lb_ayuda->setPalette(pal);
    lb_ayuda->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb_ayuda->hide();

    SALIR = new QPushButton("SALIR", this);
    SALIR->setObjectName("SALIR");
    SALIR->setGeometry(382, 43, 59, 25);
    connect(SALIR, &QPushButton::clicked, this, &Tfrm_Tiempo::SALIRClick);

    FormCreate();
}

void Tfrm_Tiempo::FormCreate() { GrabaGrafica(grafica_); }

void Tfrm_Tiempo::FormActivate() {
    papel->Imagen = &grafica_;
    papel->update();
}

void Tfrm_Tiempo::FormMouseMove(int X, int Y) {
    const TLectura l = LeeGrafica(X, Y);
    if (!l.Visible) {
        lb_ayuda->hide();
        return;
    }
    lb_ayuda->move(l.Izquierda, l.Arriba);
    // The user's own decimal separator, as the readout has always shown it.
    QLocale local = QLocale::system();
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    lb_ayuda->setText(local.toString(l.Valor, 'g', 4));
    lb_ayuda->show();
}

void Tfrm_Tiempo::SALIRClick() { close(); }

void Tfrm_Tiempo::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tfrm_Tiempo::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    FormActivate();
}
