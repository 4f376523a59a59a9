// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>

#include "windows/PaginasParametros.h"

void TSpinEdit::EstablecePaso(int paso) {
    paso_ = paso;
    setSingleStep(paso < 0 ? -paso : paso);
}

int TSpinEdit::ValorLeido() const {
    int v = 0;
    if (LeeEntero(lineEdit()->text().toStdString(), v)) return v;
    return minimum();
}

void TSpinEdit::stepBy(int pasos) { QSpinBox::stepBy(paso_ < 0 ? -pasos : pasos); }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    const StepEnabled e = QSpinBox::stepEnabled();
    if (paso_ >= 0) return e;
    StepEnabled invertido = StepNone;
    if (e & StepUpEnabled) invertido |= StepDownEnabled;
    if (e & StepDownEnabled) invertido |= StepUpEnabled;
    return invertido;
}

