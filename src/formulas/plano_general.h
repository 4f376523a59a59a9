// SPDX-License-Identifier: GPL-3.0-or-later
// A polar-style dial on any plane: horizontal, reclining, inclining, facing any way, polar
// and equatorial, at any latitude of the northern twin (formulas/hemisferio.h). The style is
// parallel to the Earth's axis; every line is where the shadow of its tip falls.
//
// Axes of the place: east, north, up. Frame axes of the plane: x along the plane's
// horizontal line to the right as seen from in front, y down the plane's line of steepest
// descent; on a horizontal plane y runs towards the direction the declination names (south
// for declination 0), so its noon line is the frame's vertical.
// Frame coordinates here are relative to the style's foot (the point of the plane under the
// tip) in units of the tip's height over the plane.
#pragma once

struct TVector3 {
    double este = 0.0, norte = 0.0, arriba = 0.0;
};

// Radians. fi: latitude of the northern twin, 0..pi/2. declinacion: the face turns this far
// from facing south towards the east (-pi..pi). inclinacion: 0 vertical, positive reclines
// the face towards the sky up to pi/2 (horizontal, facing up), negative inclines it forward.
struct TPlanoGeneral {
    double fi = 0.0, declinacion = 0.0, inclinacion = 0.0;
};

// The plane's own axes, the style and what the three result boxes show.
struct TEjesPlano {
    TVector3 normal, derecha, abajo;  // out of the face; frame x; frame y
    TVector3 estilo;                  // along the style, out of the face (or, parallel, towards the north)
    bool paralelo = false;            // the style lies parallel to the plane: no centre
    double estilar = 0.0;             // between style and plane, 0..pi/2
    double subestilar = 0.0;          // substyle from the frame's vertical, positive to the left, (-pi/2, pi/2]
    double centroX = 0.0, centroY = 0.0;  // where the style meets the plane (not with paralelo)
};
TEjesPlano EjesPlano(const TPlanoGeneral& p);

// Towards the sun at hour angle h (afternoon positive) and declination delta, radians.
TVector3 DireccionSol(double h, double delta, double fi);

// Below this height over the plane the sun counts as not lighting it: its shadow would run
// to infinity. (radians, about 0.6 degrees)
inline constexpr double AlturaMinimaSobrePlano = 0.01;

// The tip's shadow for the sun s, relative to the foot per unit height; false while the sun
// is below the horizon or does not light the face.
bool SombraEnPlano(const TEjesPlano& e, const TVector3& s, double& x, double& y);

// Where the dial sits in a frame of ancho x alto: the foot and the tip's height in the
// frame's units. The frame rule: the shadows of the hours horaInicio..horaFinal (apparent
// solar hours from noon) on every day of the year, while the sun stands at least 20 degrees
// over the plane, fill nine tenths of the frame, centred. Where those hours never raise it
// so high, the hours of the whole day do, at 20, 10 or 3 degrees.
struct TDisposicionPlano {
    bool valida = false;  // false: the sun never lights the face in those hours
    double pieX = 0.0, pieY = 0.0, altura = 0.0;
};
TDisposicionPlano DisponPlano(const TEjesPlano& e, double fi, double ancho, double alto, int horaInicio, int horaFinal);

// The style length from the dial centre to the tip (the tip's height on a parallel style).
double LongitudEstilo(const TEjesPlano& e, double altura);

// Whether a design needs this geometry: a tilted plane, a wall declining more than 88
// degrees, or a latitude below 23.45 degrees (rounded to four decimals, as it is checked).
// fi and declinacion in radians, inclinacion in degrees. Every other design keeps the
// vertical dial's own formulas.
bool EsPlanoGeneral(double fi, double declinacion, double inclinacionGrados);
