// SPDX-License-Identifier: GPL-3.0-or-later
// The analemmatic dial on any target: the ellipse and its hour points with their numbers, the
// date scale on the minor axis with its labels, and north. Its geometry is data/Analematico.h.
#pragma once

#include "data/Analematico.h"
#include "drawing/Dibujo.h"

// The layers of the dial after the frame, in frame coordinates, each announced as the polar
// dial's are ("fechas", "horas solares", "rotulos", "cruz"), so that the workshop DXF puts the
// date scale on FECHAS, the hour points on HORAS (their fractions on FRACCIONES), the numbers
// on NUMEROS, the dates' names on ROTULOS and north on ESTILO.
void DibujaAnalematico(TContextoDibujo& c);

// Ground centimetres to frame units of the context's frame (its centre the ellipse's), and back.
struct TPuntoMarcoSuelo {
    double x, y;
};
TPuntoMarcoSuelo SueloAMarco(const TContextoDibujo& c, const TPuntoSuelo& p);
TPuntoSuelo MarcoASuelo(const TContextoDibujo& c, double x, double y);

// The sizes the dial's texts are drawn with, in units of the semi-major axis.
namespace Analematico {
inline constexpr double AltoNumero = 0.07;
inline constexpr double AltoFecha = 0.035;
inline constexpr double RadioHora = 0.015;     // the mark of a whole hour
inline constexpr double RadioFraccion = 0.008;
inline constexpr double LargoMarcaMes = 0.05;  // the first of a month, on its half's side
inline constexpr double LargoMarcaEstacion = 0.08;  // equinoxes and solstices, across the scale
}  // namespace Analematico
