// SPDX-License-Identifier: GPL-3.0-or-later
#include "idioma/Idioma.h"
#include "tools/VentanaSombra.h"
#include "tools/TecleoFechaHora.h"

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <cmath>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>

#include "data/Formato.h"
#include "data/LecturaHoras.h"
#include "toolcalc/Zonas.h"

namespace {
QDate FechaDe(const TInstanteLegal& i) { return QDate(i.anio, i.mes, i.dia); }
}  // namespace

Tfrm_Sombra::Tfrm_Sombra(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_Sombra"));
    setWindowTitle(tr("Sombra del gnomon"));
    Adelanto = [] { return 2; };
    Reloj = [] { return static_cast<double>(QDateTime::currentSecsSinceEpoch()); };

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(new QLabel(tr("Fecha:"), this), 0, 0);
    EdFecha = new QDateEdit(this);
    EdFecha->setObjectName(QStringLiteral("EdFecha"));
    EdFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    EdFecha->setCalendarPopup(true);
    EdFecha->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    rejilla->addWidget(EdFecha, 0, 1);
    rejilla->addWidget(new QLabel(tr("Hora legal:"), this), 0, 2);
    EdHora = new QTimeEdit(this);
    EdHora->setObjectName(QStringLiteral("EdHora"));
    EdHora->setDisplayFormat(QStringLiteral("HH:mm"));
    EdHora->setWrapping(true);
    // a date or time typed is taken whole, when the typing ends, not digit by digit
    TomaTecleoEntero(EdFecha);
    TomaTecleoEntero(EdHora);
    rejilla->addWidget(EdHora, 0, 3);
    LabelAdelanto = new QLabel(this);
    LabelAdelanto->setObjectName(QStringLiteral("LabelAdelanto"));
    rejilla->addWidget(LabelAdelanto, 0, 4);

    rejilla->addWidget(new QLabel(tr("Día:"), this), 1, 0);
    SliderDia = new QSlider(Qt::Horizontal, this);
    SliderDia->setObjectName(QStringLiteral("SliderDia"));
    SliderDia->setRange(0, 24 * 60 - 1);
    SliderDia->setPageStep(60);
    SliderDia->setTickInterval(60);
    SliderDia->setTickPosition(QSlider::TicksBelow);
    SliderDia->setToolTip(tr("La hora del día"));
    rejilla->addWidget(SliderDia, 1, 1, 1, 4);

    rejilla->addWidget(new QLabel(tr("Año:"), this), 2, 0);
    SliderAnio = new QSlider(Qt::Horizontal, this);
    SliderAnio->setObjectName(QStringLiteral("SliderAnio"));
    SliderAnio->setRange(1, 365);
    SliderAnio->setPageStep(30);
    SliderAnio->setToolTip(tr("El día del año"));
    rejilla->addWidget(SliderAnio, 2, 1, 1, 4);

    auto* botones = new QHBoxLayout;
    BtnAhora = new QPushButton(tr("Ahora"), this);
    BtnAhora->setObjectName(QStringLiteral("BtnAhora"));
    BtnReproduce = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), QString(), this);
    BtnReproduce->setObjectName(QStringLiteral("BtnReproduce"));
    BtnReproduce->setCheckable(true);
    BtnReproduce->setToolTip(tr("Reproducir"));
    BtnCerrar = new QPushButton(tr("Cerrar"), this);
    BtnCerrar->setObjectName(QStringLiteral("BtnCerrar"));
    botones->addWidget(BtnAhora);
    botones->addWidget(BtnReproduce);
    botones->addStretch();
    botones->addWidget(BtnCerrar);
    rejilla->addLayout(botones, 3, 0, 1, 5);

    LabelSombra = new QLabel(this);
    LabelSombra->setObjectName(QStringLiteral("LabelSombra"));
    LabelSombra->setMinimumWidth(360);
    rejilla->addWidget(LabelSombra, 4, 0, 1, 5);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    PonInstante(LegalDe(Reloj()));

    connect(EdFecha, &QDateEdit::dateChanged, this, &Tfrm_Sombra::FechaChange);
    connect(EdHora, &QTimeEdit::timeChanged, this, &Tfrm_Sombra::FechaChange);
    connect(SliderDia, &QSlider::valueChanged, this, &Tfrm_Sombra::SliderDiaChange);
    connect(SliderAnio, &QSlider::valueChanged, this, &Tfrm_Sombra::SliderAnioChange);
    connect(BtnAhora, &QPushButton::clicked, this, &Tfrm_Sombra::BtnAhoraClick);
    connect(BtnReproduce, &QPushButton::clicked, this, &Tfrm_Sombra::BtnReproduceClick);
    connect(BtnCerrar, &QPushButton::clicked, this, &Tfrm_Sombra::BtnCerrarClick);
    connect(Timer1, &QTimer::timeout, this, &Tfrm_Sombra::Timer1Timer);
}

TInstanteLegal Tfrm_Sombra::Instante() const {
    const QDate f = EdFecha->date();
    const QTime h = EdHora->time();
    return TInstanteLegal{f.year(), f.month(), f.day(), h.hour(), h.minute()};
}

void Tfrm_Sombra::PonInstante(const TInstanteLegal& i) {
    relojMostrado_ = ClaveReloj();
    ocupado_ = true;
    EdFecha->setDate(FechaDe(i));
    EdHora->setTime(QTime(i.hora, i.minuto));
    ocupado_ = false;
    Sincroniza();
    Actualiza();
}

THoraUniversal Tfrm_Sombra::Universal() const {
    if (RelojLegal) {
        const TRelojLegal r = RelojLegal();
        return HoraUniversal(r.mundo, r.invierno, Instante());
    }
    THoraUniversal u;
    u.desfase = (Adelanto ? Adelanto() : 2) * 3600;
    u.segundosUnix = SegundosUnixLegalSeg(Instante(), u.desfase);
    return u;
}

TInstanteLegal Tfrm_Sombra::LegalDe(double segundosUnix) const {
    if (RelojLegal) {
        const TRelojLegal r = RelojLegal();
        return HoraLegal(r.mundo, r.invierno, segundosUnix);
    }
    return InstanteLegalUnix(segundosUnix, Adelanto ? Adelanto() : 2);
}

std::string Tfrm_Sombra::ClaveReloj() const {
    std::string clave = std::to_string(Adelanto ? Adelanto() : 2);
    if (RelojLegal) {
        const TRelojLegal r = RelojLegal();
        clave += ' ' + r.mundo.Zona + ' ' + std::to_string(r.mundo.Meridiano) + ' ' +
                 std::to_string(r.mundo.AdelantoInviernoMin) + ' ' + std::to_string(r.mundo.AdelantoVeranoMin) +
                 (r.invierno ? " i" : " v");
    }
    return clave;
}

double Tfrm_Sombra::SegundosUnix() const { return Universal().segundosUnix; }

// The sliders follow the date and the time.
void Tfrm_Sombra::Sincroniza() {
    ocupado_ = true;
    const QDate f = EdFecha->date();
    SliderAnio->setRange(1, f.daysInYear());
    SliderAnio->setValue(f.dayOfYear());
    const QTime h = EdHora->time();
    SliderDia->setValue(h.hour() * 60 + h.minute());
    ocupado_ = false;
}

namespace {
// Two decimals, and never "-0.00".
QString Numero2(double v) {
    std::string s = FormateaFijo(v, 2, 1);
    if (s == "-0.00") s = "0.00";
    return QString::fromStdString(s);
}
}  // namespace

void Tfrm_Sombra::Actualiza() {
    const THoraUniversal u = Universal();
    QString desfase = QStringLiteral("(") + QString::fromStdString(TextoDesfaseUT(u.desfase));
    if (u.caso != THoraUniversal::TCaso::Fija && RelojLegal) desfase += QStringLiteral(", ") + QString::fromStdString(RelojLegal().mundo.Zona);
    LabelAdelanto->setText(desfase + QStringLiteral(")"));
    if (!isVisible() || !MuestraSombra) return;
    if (!u.Valida()) {
        if (OcultaSombra) OcultaSombra();
        LabelSombra->setText(TraduceMensaje(u.aviso));
        return;
    }
    const std::optional<TSombraPunta> s = MuestraSombra(u.segundosUnix);
    if (!s) {
        LabelSombra->setText(tr("Debe calcular antes el reloj"));
    } else if (!s->HaySol()) {
        LabelSombra->setText(tr("Sin sol"));
    } else {
        // In the dial's own cm, from the frame's top left corner, when the frame is known.
        const std::optional<TMarcoCm> m = MarcoCm ? MarcoCm() : std::nullopt;
        const bool cm = m && m->ancho > 0.0 && m->alto > 0.0;
        auto cx = [&](double x) { return Numero2(cm ? x * m->anchoCm / m->ancho : x); };
        auto cy = [&](double y) { return Numero2(cm ? y * m->altoCm / m->alto : y); };
        const bool fuera = cm && (s->x < 0.0 || s->x > m->ancho || s->y < 0.0 || s->y > m->alto);
        QString t;
        if (s->varilla)
            t = cm ? tr("Varilla en x = %1 cm, y = %2 cm; su sombra acaba en x = %3 cm, y = %4 cm")
                         .arg(cx(s->pieX), cy(s->pieY), cx(s->x), cy(s->y))
                   : tr("Varilla en x = %1, y = %2; su sombra acaba en x = %3, y = %4")
                         .arg(cx(s->pieX), cy(s->pieY), cx(s->x), cy(s->y));
        else
            t = cm ? tr("Sombra de la punta: x = %1 cm, y = %2 cm").arg(cx(s->x), cy(s->y))
                   : tr("Sombra de la punta: x = %1, y = %2").arg(cx(s->x), cy(s->y));
        if (fuera) t += tr(" (fuera del reloj)");
        LabelSombra->setText(t);
    }
    // The old hours the dial draws, as the shadow reads them.
    if (s && s->HaySol() && !s->varilla && RelojLegal) {
        const TRelojLegal r = RelojLegal();
        TLecturaHoras l{};
        if (LeeHorasSistemas(r.mundo, r.latitud, r.longitud, u.segundosUnix, l)) {
            QStringList partes;
            const auto parte = [&partes](double k, const QString& texto) {
                if (std::isfinite(k)) partes << texto.arg(QString::fromStdString(FormateaFijo(k, 2, 1)));
            };
            parte(l.italica, tr("hora itálica %1"));
            parte(l.babilonica, tr("hora babilónica %1"));
            parte(l.temporaria, tr("hora temporaria %1"));
            if (!partes.isEmpty()) LabelSombra->setText(LabelSombra->text() + QStringLiteral("\n") + tr("Lee: %1").arg(partes.join(QStringLiteral(", "))));
        }
    }
    // A repeated hour: which of the two was taken.
    if (s && !u.aviso.empty()) LabelSombra->setText(TraduceMensaje(u.aviso) + QStringLiteral("\n") + LabelSombra->text());
}

void Tfrm_Sombra::FechaChange() {
    if (ocupado_) return;
    Sincroniza();
    Actualiza();
}

void Tfrm_Sombra::SliderDiaChange() {
    if (ocupado_) return;
    const int m = SliderDia->value();
    ocupado_ = true;
    EdHora->setTime(QTime(m / 60, m % 60));
    ocupado_ = false;
    Actualiza();
}

void Tfrm_Sombra::SliderAnioChange() {
    if (ocupado_) return;
    const QDate f = EdFecha->date();
    ocupado_ = true;
    EdFecha->setDate(QDate(f.year(), 1, 1).addDays(SliderAnio->value() - 1));
    ocupado_ = false;
    Actualiza();
}

void Tfrm_Sombra::BtnAhoraClick() { PonInstante(LegalDe(Reloj())); }

void Tfrm_Sombra::BtnReproduceClick() {
    if (BtnReproduce->isChecked()) {
        BtnReproduce->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        BtnReproduce->setToolTip(tr("Pausa"));
        Timer1->start();
    } else {
        BtnReproduce->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        BtnReproduce->setToolTip(tr("Reproducir"));
        Timer1->stop();
    }
}

// One step of the play button; past midnight the date turns too.
void Tfrm_Sombra::Timer1Timer() {
    const QDateTime ahora(EdFecha->date(), EdHora->time(), Qt::UTC);  // a legal time knows no summer change
    const QDateTime luego = ahora.addSecs(PasoMinutos * 60);
    if (!luego.isValid() || luego.date() > EdFecha->maximumDate()) {
        BtnReproduce->setChecked(false);
        BtnReproduceClick();
        return;
    }
    const QDate f = luego.date();
    const QTime h = luego.time();
    PonInstante(TInstanteLegal{f.year(), f.month(), f.day(), h.hour(), h.minute()});
}

void Tfrm_Sombra::BtnCerrarClick() { close(); }

void Tfrm_Sombra::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // It opens at the present moment on the dial's own clock, as "Ahora" reads it: the first
    // time, and whenever that clock is no longer the one the time shown was read on.
    if (!relojMostrado_ || *relojMostrado_ != ClaveReloj() || !abierta_) {
        abierta_ = true;
        PonInstante(LegalDe(Reloj()));
        return;
    }
    Actualiza();
}

void Tfrm_Sombra::hideEvent(QHideEvent* e) {
    if (BtnReproduce->isChecked()) {
        BtnReproduce->setChecked(false);
        BtnReproduceClick();
    }
    QWidget::hideEvent(e);
    if (OcultaSombra) OcultaSombra();
}
