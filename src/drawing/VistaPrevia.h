// SPDX-License-Identifier: GPL-3.0-or-later
// A finished screen drawing, and the preview: the parameter window's values computed and
// drawn from a copy of the design, leaving the record as it was.
#pragma once

#include <QImage>
#include <string>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"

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

// Computes p on a copy of the design and draws it on a screen bitmap of ancho x alto, with
// the window hooks left out (the parameter window stays, no progress panel, no commands
// enabled). Datos, CorreccionHoraria and the drawing state are as they were afterwards. False
// when p is refused or the copy cannot be drawn: motivo holds the message and d is untouched.
bool DibujaVistaPrevia(const TParametrosReloj& p, int ancho, int alto, TDibujoPantalla& d, std::string& motivo);
// Only the checks and the computation, on a copy: false and the message when p is refused.
bool CompruebaParametros(const TParametrosReloj& p, std::string& motivo);
