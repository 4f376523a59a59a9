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

#include "data/Calculo.h"
#include "windows/VentanaParametros.h"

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
// location, read by the computation's own parser. False when a box holds no whole number.
inline bool LeeLugarParametros(const TCaracteristicas* parametros, double& latitud, double& longitud) {
    return parametros != nullptr && LeeLugar(parametros->LeeParametros(), latitud, longitud);
}
}  // namespace Controles
