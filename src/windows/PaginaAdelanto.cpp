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

TPaginaAdelanto::TPaginaAdelanto(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));
    QWidget* p = this;
    Label26 = Etiqueta(p, "Label26", QStringLiteral("Número de horas de adelanto respecto a la hora solar:"), 14, 20, 480);
    Label26->setFont(Negrita(font()));
    UnaHoraMas = Crea<QRadioButton>(p, "UnaHoraMas", 30, 56, 400, 20);
    UnaHoraMas->setText(QStringLiteral("+ 1 Hora   (generalmente para invierno)"));
    DosHorasMas = Crea<QRadioButton>(p, "DosHorasMas", 30, 84, 400, 20);
    DosHorasMas->setText(QStringLiteral("+ 2 Horas  (generalmente para verano)"));
    DosHorasMas->setChecked(true);
}

void TPaginaAdelanto::Lee(TParametrosReloj& p) const {
    p.UnaHoraMas = UnaHoraMas->isChecked();
    p.DosHorasMas = DosHorasMas->isChecked();
}

void TPaginaAdelanto::Escribe(const TParametrosReloj& p) { Par(UnaHoraMas, DosHorasMas, p.UnaHoraMas || !p.DosHorasMas); }
