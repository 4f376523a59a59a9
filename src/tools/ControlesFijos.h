// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the tools' controls at fixed positions, with their names.
#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <cmath>

#include "formulas/formulas.h"

namespace Controles {
template <class T>
T* Control(QWidget* padre, const char* nombre, int x, int y, int w = -1, int h = -1) {
    T* c = new T(padre);
    c->setObjectName(nombre);
    if (w >= 0 && h >= 0)
        c->setGeometry(x, y, w, h);
    else
        c->move(x, y);
    return c;
}

// A label sized to its text; px > 0 sets the letter height in pixels.
inline QLabel* Etiqueta(QWidget* padre, const char* nombre, int x, int y, const QString& texto, int px = 0) {
    QLabel* l = Control<QLabel>(padre, nombre, x, y);
    l->setText(texto);
    if (px > 0) {
        QFont f = l->font();
        f.setPixelSize(px);
        l->setFont(f);
    }
    l->adjustSize();
    return l;
}

// The latitude (north positive) and longitude (east positive) of the parameter window's
// location boxes, read as the computation reads them: whole degrees, the decimals box as a
// fraction of its digits, the hemisphere from the radio buttons. False when a box holds no
// whole number.
inline bool LeeLugarParametros(const QWidget* parametros, double& latitud, double& longitud) {
    if (parametros == nullptr) return false;
    auto lee = [parametros](const char* uni, const char* dec, const char* negativo, double& v) {
        auto* u = parametros->findChild<QLineEdit*>(uni);
        auto* d = parametros->findChild<QLineEdit*>(dec);
        auto* r = parametros->findChild<QRadioButton*>(negativo);
        if (u == nullptr || d == nullptr) return false;
        bool oku = false, okd = true;
        const int vu = u->text().trimmed().toInt(&oku);
        const int vd = d->text().trimmed().isEmpty() ? 0 : d->text().trimmed().toInt(&okd);
        if (!oku || !okd) return false;
        v = std::fabs(double(vu)) + ParteDecimal(std::fabs(double(vd)));
        if (r != nullptr && r->isChecked()) v = -v;
        return true;
    };
    double la = 0, lo = 0;
    if (!lee("EdLatitudUni", "EdLatitudDec", "S", la) || !lee("EdLongitudUni", "EdLongitudDec", "W", lo)) return false;
    latitud = la;
    longitud = lo;
    return true;
}
}  // namespace Controles
