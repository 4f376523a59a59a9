// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/PaginasParametros.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "windows/SelectorZona.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "windows/ControlesParametros.h"

using namespace Controles;

namespace {
// "+ 1 Hora   (generalmente para invierno)", "+ 2 Horas  (generalmente para verano)": the
// hours padded so that the two remarks line up as they always have.
QString TextoRadio(int minutos, bool invierno) {
    const int n = minutos < 0 ? -minutos : minutos;
    const std::string hm = TextoAdelanto(n);
    QString t = QString::fromLatin1(minutos < 0 ? "- " : "+ ") + QString::fromStdString(hm[0] == '+' ? hm.substr(1) : hm) +
                (n == 60 ? TPaginaAdelanto::tr(" Hora") : TPaginaAdelanto::tr(" Horas"));
    return (t.size() < 11 ? t.leftJustified(11, QLatin1Char(' ')) : t + QLatin1Char(' ')) +
           (invierno ? TPaginaAdelanto::tr("(generalmente para invierno)") : TPaginaAdelanto::tr("(generalmente para verano)"));
}
}  // namespace

TPaginaAdelanto::TPaginaAdelanto(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    QWidget* p = this;
    Label26 = Etiqueta(p, "Label26", tr("Número de horas de adelanto respecto a la hora solar:"), 14, 20, 480);
    Label26->setFont(Negrita(font()));
    UnaHoraMas = Crea<QRadioButton>(p, "UnaHoraMas", 30, 56, 400, 20);
    UnaHoraMas->setText(TextoRadio(60, true));
    DosHorasMas = Crea<QRadioButton>(p, "DosHorasMas", 30, 84, 400, 20);
    DosHorasMas->setText(TextoRadio(120, false));
    DosHorasMas->setChecked(true);

    LabelZona = Etiqueta(p, "LabelZona", tr("Zona horaria:"), 14, 112, 170);
    EdZona = new TSelectorZona(p);
    EdZona->setGeometry(190, 108, 300, 24);
    LabelMeridiano = Etiqueta(p, "LabelMeridiano", tr("Meridiano de referencia:"), 14, 140, 170);
    EdMeridiano = Crea<QDoubleSpinBox>(p, "EdMeridiano", 190, 137, 70, 22);
    EdMeridiano->setDecimals(2);
    EdMeridiano->setLocale(QLocale::c());
    EdMeridiano->setRange(RangoMundo::MeridianoMin, RangoMundo::MeridianoMax);
    EdMeridiano->setValue(0);
    LabelMeridianoGrados =
        Etiqueta(p, "LabelMeridianoGrados", tr("grados (E positivo, O negativo)"), 268, 140, 240);
    LabelAdelantoInvierno = Etiqueta(p, "LabelAdelantoInvierno", tr("Adelanto invierno:"), 14, 167, 170);
    EdAdelantoInvierno = Crea<TSpinAdelanto>(p, "EdAdelantoInvierno", 190, 164, 70, 22);
    LabelAdelantoVerano = Etiqueta(p, "LabelAdelantoVerano", tr("verano:"), 268, 167, 60);
    EdAdelantoVerano = Crea<TSpinAdelanto>(p, "EdAdelantoVerano", 330, 164, 70, 22);
    for (TSpinAdelanto* s : {EdAdelantoInvierno, EdAdelantoVerano}) {
        s->setToolTip(tr("Horas y minutos de adelanto sobre la hora media del meridiano: 1, 0, +5:30, -3:30"));
        connect(s, &QSpinBox::valueChanged, this, [this] { RotulaAdelantos(); });
    }
    EdAdelantoInvierno->setValue(60);
    EdAdelantoVerano->setValue(120);
    for (QWidget* w : {static_cast<QWidget*>(LabelZona), static_cast<QWidget*>(EdZona)})
        w->setToolTip(tr("La zona rellena el meridiano y las horas de adelanto"));
    for (QWidget* w : {static_cast<QWidget*>(LabelMeridiano), static_cast<QWidget*>(EdMeridiano)})
        w->setToolTip(tr("Las líneas de hora media marcan la hora media de este meridiano; la longitud debe quedar a 15º de él"));
    connect(EdZona, &TSelectorZona::ZonaElegida, this,
            [this](const QString&, const THorarioZona& h) { ZonaElegida(h); });
    connect(EdZona, &TSelectorZona::ZonaDesconocida, this,
            [](const QString& t) { MuestraMensaje(MensajeZona::Desconocida + t.toStdString()); });
}

void TPaginaAdelanto::ZonaElegida(const THorarioZona& h) {
    EdMeridiano->setValue(h.Meridiano);
    EdAdelantoInvierno->setValue(h.AdelantoInvierno);
    EdAdelantoVerano->setValue(h.AdelantoVerano);
}

void TPaginaAdelanto::RotulaAdelantos() {
    UnaHoraMas->setText(TextoRadio(EdAdelantoInvierno->value(), true));
    DosHorasMas->setText(TextoRadio(EdAdelantoVerano->value(), false));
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
    EdMeridiano->setValue(p.EdMeridiano);
    EdAdelantoInvierno->setValue(p.EdAdelantoInvierno);
    EdAdelantoVerano->setValue(p.EdAdelantoVerano);
}
