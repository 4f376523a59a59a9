// SPDX-License-Identifier: GPL-3.0-or-later
// The style's shadow drawn over a finished screen picture of the dial: a band from the dial
// centre to the tip's shadow and a dot at the tip, or "Sin sol" when the sun does not light
// the face.
#pragma once

#include <QtGlobal>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "formulas/geometria_sombra.h"

class QPainter;

inline constexpr const char* TextoSinSol = QT_TRANSLATE_NOOP("Dibujo", "Sin sol");

// Where a screen drawing put the frame in its bitmap, with the geometry of its style.
struct TMarcoSombra {
    int izquierda = 0, arriba = 0, ancho = 0, alto = 0;
    TGeometriaSombra geometria;
    bool Valido() const { return ancho > 0 && alto > 0; }
};
// The frame that the last screen drawing left in the record, on the plane of `m`.
TMarcoSombra MarcoSombra(const TDatosReloj& r, const TDatosMundo& m);

// Paints on the bitmap's own pixels (p without a transform, or with the one that maps the
// bitmap onto a widget); nothing leaves the frame.
void PintaSombra(QPainter& p, const TMarcoSombra& m, const TSombraPunta& s);
