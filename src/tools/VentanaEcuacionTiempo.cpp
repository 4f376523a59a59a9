// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/VentanaEcuacionTiempo.h"

#include "idioma/Idioma.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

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
    p.setPen(QPen(negro, 2));
    const auto puntos = PuntosCurvaTiempo();
    for (size_t i = 1; i < puntos.size(); ++i)
        p.drawLine(QPoint(puntos[i - 1].first, puntos[i - 1].second), QPoint(puntos[i].first, puntos[i].second));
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
    setWindowTitle(tr("Ecuación del Tiempo"));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    setFixedSize(474, 287);

    papel = new TPapel(this);
    papel->setObjectName("papel");
    papel->setGeometry(0, 0, 474, 287);
    papel->AlMoverRaton = [this](int X, int Y) { FormMouseMove(X, Y); };

    // the months' initials, in the installed language
    static const char* Meses[12] = {QT_TR_NOOP("E"), QT_TR_NOOP("F"), QT_TR_NOOP("M"), QT_TR_NOOP("A"),
                                    QT_TR_NOOP("M"), QT_TR_NOOP("J"), QT_TR_NOOP("J"), QT_TR_NOOP("A"),
                                    QT_TR_NOOP("S"), QT_TR_NOOP("O"), QT_TR_NOOP("N"), QT_TR_NOOP("D")};
    static const int Izquierdas[12] = {44, 84, 116, 152, 188, 220, 260, 292, 324, 356, 396, 428};
    for (int i = 0; i < 12; ++i) {
        QLabel* l = new QLabel(tr(Meses[i]), this);
        l->setObjectName(QString("Label%1").arg(i + 1));
        l->setGeometry(Izquierdas[i], 266, 15, 16);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        MesLabel[i] = l;
    }
    // Label13 .. Label21 mark 0, 5, 10, 15, 20 minutes above the zero line, then 5 .. 20 below,
    // each with the sign of the values on its line.
    static const int Orden[9] = {4, 3, 2, 1, 0, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) {
        const TEtiquetaMinutos& e = EtiquetasMinutos[Orden[i]];
        QLabel* l = new QLabel(e.Texto, this);
        l->setObjectName(QString("Label%1").arg(i + 13));
        l->setGeometry(8, e.Y - 6, 18, 14);
        QFont g = l->font();
        g.setPixelSize(9);   // "+20" within 18 pixels
        l->setFont(g);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        MinutoLabel[i] = l;
    }

    lb_convenio = new QLabel(TraduceMensaje(std::string(ConvenioTiempo)), this);
    lb_convenio->setObjectName("lb_convenio");
    lb_convenio->setGeometry(30, 2, 420, 16);
    {
        QFont g = lb_convenio->font();
        g.setPixelSize(10);
        lb_convenio->setFont(g);
    }
    lb_convenio->setAttribute(Qt::WA_TransparentForMouseEvents);

    lb_ayuda = new QLabel(this);
    lb_ayuda->setObjectName("lb_ayuda");
    lb_ayuda->setGeometry(136, 72, 150, 17);
    lb_ayuda->setAlignment(Qt::AlignCenter);
    lb_ayuda->setAutoFillBackground(true);
    QPalette pal = lb_ayuda->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, Qt::black);
    lb_ayuda->setPalette(pal);
    lb_ayuda->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb_ayuda->hide();

    SALIR = new QPushButton(tr("SALIR"), this);
    SALIR->setObjectName(QStringLiteral("SALIR"));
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
    // The user's own decimal separator, as the readout has always shown it.
    QLocale local = QLocale::system();
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Minutes to a tenth, the sign said in words: "3.0 min slow", never "-3.033 atrasa".
    const double minutos = std::nearbyint(std::fabs(l.Valor) * 10.0) / 10.0;
    const QString valor = local.toString(minutos, 'f', 1);
    const QString fecha = TraduceMensaje(FechaDeDia(l.Dia));
    lb_ayuda->setText(minutos == 0.0  ? tr("%1: en hora").arg(fecha)
                      : l.Valor > 0.0 ? tr("%1: adelanta %2 min").arg(fecha, valor)
                                      : tr("%1: atrasa %2 min").arg(fecha, valor));
    lb_ayuda->adjustSize();
    lb_ayuda->resize(lb_ayuda->width() + 8, 17);
    // Near the right edge the readout stays inside the window.
    lb_ayuda->move(std::min(l.Izquierda, width() - lb_ayuda->width()), l.Arriba);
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
