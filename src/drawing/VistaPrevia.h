// SPDX-License-Identifier: GPL-3.0-or-later
// A finished screen drawing, and the preview: the parameter window's values computed on top
// of a design and drawn, the design itself untouched.
#pragma once

#include <QImage>
#include <string>

#include "data/Calculo.h"
#include "data/Diseno.h"

// The bitmap of one screen drawing and the record that drew it, frame fields included (the
// shadow of the style is measured in that frame).
struct TDibujoPantalla {
    QImage imagen;
    TDatosReloj datos{};
    TDatosMundo mundo;  // its hemisphere and clock
    double correccion = 0.0;  // its hour correction and hours-ahead choice, to draw it again
    bool unaHoraMas = false;
    bool Vacio() const { return imagen.isNull(); }
};

// Computes p on top of `base` and draws it on a screen bitmap of ancho x alto, with no window
// hooks (the parameter window stays, no progress panel, no commands enabled). False when p is
// refused or cannot be drawn: motivo holds the message and d is untouched.
bool DibujaVistaPrevia(const TParametrosReloj& p, const TDiseno& base, int ancho, int alto, TDibujoPantalla& d,
                       std::string& motivo);
