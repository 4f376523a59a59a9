// SPDX-License-Identifier: GPL-3.0-or-later
// Where the shadow of the style's tip falls on the wall, for a given direction of the sun.
// Pure: standard library only, no record.
#pragma once

#include "formulas/plano_general.h"

// Towards the sun, a unit vector in the horizontal frame of the dial's place: east, north
// and up (the one type of formulas/plano_general.h).
using TDireccionSol = TVector3;

// The dial as the drawing sees it: angles in radians, lengths in frame units.
struct TGeometriaSombra {
    double declinacion = 0.0;  // wall declination, east positive
    double estilar = 0.0;      // angle between the style and the wall
    double subestilar = 0.0;   // substyle from the downward vertical, positive towards the left
    double gnomon = 0.0;       // length of the style from the dial centre to its tip
    double centroX = 0.0;      // the dial centre is (centroX, 0)
    // Any other plane (formulas/plano_general.h): the tip stands `altura` over the foot
    // (pieX, pieY) of a plane of inclination `inclinacion` at latitude `latitud` (radians).
    bool plano = false;
    double latitud = 0.0, inclinacion = 0.0;
    double pieX = 0.0, pieY = 0.0, altura = 0.0;
    double centroY = 0.0;      // the dial centre on such a plane; none when `paralelo`
    bool paralelo = false;
    // The analemmatic dial on level ground (formulas/analematico.h): a vertical rod `altura`
    // frame units tall standing at (pieX, pieY), north up the frame. `varilla` once the foot is
    // that of the day; the ellipse's centre (centroX, centroY), `escala` frame units per cm,
    // `semieje` its semi-major axis and `alturaCm` the rod in cm, `latitud` signed, and the sun
    // of its date scale (`anioSol` -1 the fitted sun, else the true sun of that year, 0 the mean).
    bool analematico = false, varilla = false;
    double escala = 0.0, semieje = 0.0, alturaCm = 0.0;
    int anioSol = -1;
};

enum class ESombra {
    Sol,        // the tip's shadow is at (x, y)
    Noche,      // the sun is below the horizon
    TrasPared,  // the sun lights the back of the wall (or grazes its face)
};

struct TSombraPunta {
    ESombra estado = ESombra::Noche;
    double x = 0.0, y = 0.0;  // frame coordinates, y downwards; only with ESombra::Sol
    // An analemmatic dial's rod: where it stands that day, frame coordinates (whatever the sun).
    bool varilla = false;
    double pieX = 0.0, pieY = 0.0;
    bool HaySol() const { return estado == ESombra::Sol; }
};

// The tip's shadow in frame coordinates; for a rod (g.varilla) the end of its shadow on the
// ground, with the rod's foot. A sun whose height above the wall's plane is below
// a millionth of a radian counts as behind the wall: its shadow would be thrown to infinity.
TSombraPunta SombraPunta(const TDireccionSol& sol, const TGeometriaSombra& g);
