// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "idioma/NombresZona.h"
#include "toolcalc/Zonas.h"
#include "windows/SelectorZona.h"
#include "idioma/Idioma.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "windows/ControlesParametros.h"

using namespace Controles;

namespace {
// "+ 1 Hora   (generalmente para invierno)", "+ 2 Horas  (generalmente para verano)": the
// hours padded so that the two remarks line up as they always have.
QString TextoRadio(int minutos, const QString& nota) {
    const int n = minutos < 0 ? -minutos : minutos;
    const std::string hm = TextoAdelanto(n);
    QString t = QString::fromLatin1(minutos < 0 ? "- " : "+ ") + QString::fromStdString(hm[0] == '+' ? hm.substr(1) : hm) +
                (n == 60 ? TPaginaAdelanto::tr(" Hora") : TPaginaAdelanto::tr(" Horas"));
    return (t.size() < 11 ? t.leftJustified(11, QLatin1Char(' ')) : t + QLatin1Char(' ')) + nota;
}
}  // namespace

TPaginaAdelanto::TPaginaAdelanto(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    QWidget* p = this;
    Label26 = Rotulo(p, "Label26", tr("Número de horas de adelanto respecto a la hora solar:"));
    Label26->setFont(Negrita(font()));
    UnaHoraMas = new QRadioButton(TextoRadio(60, tr("(generalmente para invierno)")), p);
    UnaHoraMas->setObjectName(QStringLiteral("UnaHoraMas"));
    DosHorasMas = new QRadioButton(TextoRadio(120, tr("(generalmente para verano)")), p);
    DosHorasMas->setObjectName(QStringLiteral("DosHorasMas"));
    DosHorasMas->setChecked(true);

    LabelZona = Rotulo(p, "LabelZona", tr("Zona horaria:"));
    EdZona = new TSelectorZona(p);
    LabelMeridiano = Rotulo(p, "LabelMeridiano", tr("Meridiano de referencia:"));
    EdMeridiano = new QDoubleSpinBox(p);
    EdMeridiano->setObjectName(QStringLiteral("EdMeridiano"));
    EdMeridiano->setDecimals(2);
    EdMeridiano->setLocale(QLocale::c());
    EdMeridiano->setRange(RangoMundo::MeridianoMin, RangoMundo::MeridianoMax);
    EdMeridiano->setValue(0);
    LabelMeridianoGrados = Rotulo(p, "LabelMeridianoGrados", tr("grados (E positivo, O negativo)"));
    LabelAdelantoInvierno = Rotulo(p, "LabelAdelantoInvierno", tr("Adelanto invierno:"));
    EdAdelantoInvierno = new TSpinAdelanto(p);
    EdAdelantoInvierno->setObjectName(QStringLiteral("EdAdelantoInvierno"));
    LabelAdelantoVerano = Rotulo(p, "LabelAdelantoVerano", tr("verano:"));
    EdAdelantoVerano = new TSpinAdelanto(p);
    EdAdelantoVerano->setObjectName(QStringLiteral("EdAdelantoVerano"));
    for (QAbstractSpinBox* c : std::initializer_list<QAbstractSpinBox*>{EdMeridiano, EdAdelantoInvierno, EdAdelantoVerano})
        c->setFixedWidth(70);

    auto* raiz = new QVBoxLayout(p);
    raiz->setContentsMargins(14, 18, 14, 10);
    raiz->setSpacing(6);
    raiz->addWidget(Label26);
    auto* radios = new QVBoxLayout;
    radios->setContentsMargins(16, 4, 0, 4);
    radios->setSpacing(8);
    radios->addWidget(UnaHoraMas);
    radios->addWidget(DosHorasMas);
    raiz->addLayout(radios);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(5);
    rejilla->addWidget(LabelZona, 0, 0);
    rejilla->addWidget(EdZona, 0, 1, 1, 4);
    rejilla->addWidget(LabelMeridiano, 1, 0);
    rejilla->addWidget(EdMeridiano, 1, 1);
    rejilla->addWidget(LabelMeridianoGrados, 1, 2, 1, 3);
    rejilla->addWidget(LabelAdelantoInvierno, 2, 0);
    rejilla->addWidget(EdAdelantoInvierno, 2, 1);
    rejilla->addWidget(LabelAdelantoVerano, 2, 2);
    rejilla->addWidget(EdAdelantoVerano, 2, 3);
    rejilla->setColumnStretch(4, 1);
    raiz->addLayout(rejilla);
    LabelCambioZona = new QLabel(p);
    LabelCambioZona->setObjectName(QStringLiteral("LabelCambioZona"));
    LabelCambioZona->setWordWrap(true);
    LabelCambioZona->hide();
    raiz->addWidget(LabelCambioZona);
    raiz->addStretch(1);
    for (TSpinAdelanto* s : {EdAdelantoInvierno, EdAdelantoVerano}) {
        s->setToolTip(tr("Horas y minutos de adelanto sobre la hora media del meridiano: 1, 0, +5:30, -3:30"));
        connect(s, &QSpinBox::valueChanged, this, [this] { RotulaAdelantos(); });
    }
    EdAdelantoInvierno->setValue(60);
    EdAdelantoVerano->setValue(120);
    for (QWidget* w : {static_cast<QWidget*>(LabelZona), static_cast<QWidget*>(EdZona)})
        w->setToolTip(tr("La zona rellena el meridiano y las horas de adelanto"));
    for (QWidget* w : {static_cast<QWidget*>(LabelMeridiano), static_cast<QWidget*>(EdMeridiano)})
        w->setToolTip(tr("Las líneas de hora media marcan la hora media de este meridiano; sin zona horaria, la longitud debe quedar a 15º de él"));
    connect(EdZona, &TSelectorZona::ZonaElegida, this,
            [this](const QString& z, const THorarioZona& h) {
                ZonaElegida(h);
                const std::string cambio = CambioDeHorarioDeZona(z.toStdString());
                LabelCambioZona->setText(TraduceMensaje(cambio));
                LabelCambioZona->setVisible(!cambio.empty());
            });
    connect(EdZona, &TSelectorZona::ZonaBorrada, this, [this] {
        RotulaAdelantos();
        LabelCambioZona->hide();
    });
    connect(EdMeridiano, &QDoubleSpinBox::valueChanged, this, [this] { RotulaAdelantos(); });
    connect(EdZona, &TSelectorZona::ZonaDesconocida, this,
            [](const QString& t) { MuestraMensaje(MensajeZona::Desconocida + t.toStdString()); });
}

void TPaginaAdelanto::ZonaElegida(const THorarioZona& h) {
    EdMeridiano->setValue(h.Meridiano);
    EdAdelantoInvierno->setValue(h.AdelantoInvierno);
    EdAdelantoVerano->setValue(h.AdelantoVerano);
    // The dial is numbered in the zone's standard time, the time it keeps all year where it
    // keeps no summer time; the notes name both, and the summer radio stays one click away.
    UnaHoraMas->setChecked(true);
    RotulaAdelantos();
}

void TPaginaAdelanto::RotulaAdelantos() {
    QString invierno = tr("(generalmente para invierno)"), verano = tr("(generalmente para verano)");
    // The zone's own names, while the meridian and the hours ahead are the zone's.
    const std::string zona = EdZona->Zona();
    THorarioZona h;
    const TNombresZona n = NombresDeZona(zona);
    if (n.conocida && HorarioDeZona(zona, h) && h.Meridiano == EdMeridiano->value() &&
        h.AdelantoInvierno == EdAdelantoInvierno->value() && h.AdelantoVerano == EdAdelantoVerano->value()) {
        invierno = tr("(hora estándar, %1)").arg(n.estandar);
        verano = n.conVerano ? tr("(hora de verano, %1)").arg(n.verano) : tr("(la zona no cambia la hora en verano)");
    }
    UnaHoraMas->setText(TextoRadio(EdAdelantoInvierno->value(), invierno));
    DosHorasMas->setText(TextoRadio(EdAdelantoVerano->value(), verano));
}

std::string TPaginaAdelanto::Zona() const { return EdZona->Zona(); }

void TPaginaAdelanto::Lee(TParametrosReloj& p) const {
    p.UnaHoraMas = UnaHoraMas->isChecked();
    p.DosHorasMas = DosHorasMas->isChecked();
    p.EdZona = EdZona->Zona();
    p.EdMeridiano = EdMeridiano->value();
    p.EdAdelantoInvierno = EdAdelantoInvierno->value();
    p.EdAdelantoVerano = EdAdelantoVerano->value();
}

void TPaginaAdelanto::Escribe(const TParametrosReloj& p) {
    Par(UnaHoraMas, DosHorasMas, p.UnaHoraMas || !p.DosHorasMas);
    EdZona->MuestraZona(p.EdZona);
    LabelCambioZona->hide();
    EdMeridiano->setValue(p.EdMeridiano);
    EdAdelantoInvierno->setValue(p.EdAdelantoInvierno);
    EdAdelantoVerano->setValue(p.EdAdelantoVerano);
    RotulaAdelantos();
}
