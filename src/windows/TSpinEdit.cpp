// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>

#include "windows/PaginasParametros.h"

#include "data/DatosMundo.h"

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


TSpinAdelanto::TSpinAdelanto(QWidget* parent) : QSpinBox(parent) {
    setRange(RangoMundo::AdelantoMinMin, RangoMundo::AdelantoMinMax);
    setSingleStep(15);
}

QString TSpinAdelanto::textFromValue(int minutos) const { return QString::fromStdString(TextoAdelanto(minutos)); }

int TSpinAdelanto::valueFromText(const QString& texto) const {
    int v = 0;
    return LeeAdelanto(texto.trimmed().toStdString(), v) ? v : value();
}

QValidator::State TSpinAdelanto::validate(QString& texto, int&) const {
    const std::string t = texto.trimmed().toStdString();
    int v = 0;
    if (LeeAdelanto(t, v)) return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    // What a user types on the way: a sign, hours and a colon, one digit of the minutes.
    if (t.empty() || t == "+" || t == "-" || (t.back() == ':' && LeeAdelanto(t.substr(0, t.size() - 1), v)) ||
        (t.size() >= 2 && t[t.size() - 2] == ':' && LeeAdelanto(t + "0", v)))
        return QValidator::Intermediate;
    return QValidator::Invalid;
}
