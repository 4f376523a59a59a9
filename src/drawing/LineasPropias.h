// SPDX-License-Identifier: GPL-3.0-or-later
// The lines a dialist asks for beyond the equal hours and the zodiac: the hour lines read in
// the zone's mean time, the Italian, Babylonian and temporary hours, and the date lines of
// the user's own days. Every one is where the tip's shadow falls, traced on whatever plane the
// design has, only while the sun is up and lights the face, and cut at the frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/DibujoInterno.h"
#include "formulas/geometria_sombra.h"
#include "formulas/plano_general.h"
#include "formulas/sistemas_horarios.h"

// The screen's colours of these lines (also the workshop DXF's layers).
namespace ColoresLineas {
inline constexpr TColor Italicas{0, 140, 0};
inline constexpr TColor Babilonicas{160, 0, 160};
inline constexpr TColor Temporarias{200, 100, 0};
inline constexpr TColor FechasPropias{0, 120, 140};
}  // namespace ColoresLineas

// Hours to add to an hour line's own t to get its sun's apparent hour angle (15 degrees an
// hour): with CorreccionLongitud, the line that the legal clock's whole hour t + hours ahead
// stands for at the meridian's mean time, the place's longitude from the meridian and the
// minutes past the whole hour taken in; 0 without.
double HorasCorreccionLongitud(const TContextoDibujo& c);

// The tip's shadow of the design of a drawing, in frame coordinates of the northern twin
// (before a southern dial's mirror), for the sun at hour angle h and the twin's declination
// delta (radians); false while the sun is below the horizon or does not light the face.
class TSombraDiseno {
public:
    explicit TSombraDiseno(const TContextoDibujo& c);
    bool operator()(double h, double delta, double& x, double& y) const;
    double Latitud() const { return fi_; }

private:
    TPlanoDibujo plano_;
    double fi_ = 0.0;
};

// The pieces of the curve u0..u1 of f(u, x, y) -> lit that lie inside the frame, sampled in n
// steps; where the light or the frame begins or ends between two samples the edge is found
// by halving, so every point is one of the curve's own.
using TPiezas = std::vector<std::vector<TPuntoMarco>>;
TPiezas PiezasEnMarco(const TDatosReloj& r, const std::function<bool(double, double&, double&)>& f, double u0,
                      double u1, int n);
// Draws them with the current pen, one curve each.
void DibujaPiezas(TContextoDibujo& c, const TPiezas& piezas);

// The hour lines of system s that the design asks for (CheckItalicas, CheckBabilonicas,
// CheckTemporarias), each numbered with its own count: Italian 1..23, Babylonian 1..23,
// temporary 1..11 (0 and 12, sunrise and sunset, lie on the horizon's line).
void DibujaHorasSistema(TContextoDibujo& c, ESistemaHorario s);
// The pieces of one of them inside the frame, frame coordinates of the twin; empty when the
// shadow never falls on the face at that count.
TPiezas PuntosHoraSistema(const TContextoDibujo& c, ESistemaHorario s, int k);

// The sun's declination (degrees, the real sun's, not the twin's) on a chosen day at noon of
// the place's mean time: of the year Anio on the true sun (SolPreciso), else of the fitted
// one. 29 February falls half-way between its neighbours where the year has none.
double DeclinacionFechaPropia(const TDatosMundo& m, double longitud, const TFechaPropia& f);
// The date lines of the chosen days.
void DibujaFechasPropias(TContextoDibujo& c);
// The pieces of the line of a chosen day inside the frame, frame coordinates of the twin.
TPiezas PuntosFechaPropia(const TContextoDibujo& c, const TFechaPropia& f);
// "15 mar": a chosen day as its line is labelled.
std::string TextoFechaPropia(const TFechaPropia& f);

// The printed legend's parts for these choices, in the installed language; none when there
// are none: "Líneas horarias en hora media del meridiano", "Horas itálicas, babilónicas
// (horizonte geométrico)", "Fechas: 15 mar, 4 jul".
std::vector<std::string> TextosLineasPropias(const TDatosMundo& m);
