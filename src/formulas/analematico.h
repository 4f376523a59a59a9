// SPDX-License-Identifier: GPL-3.0-or-later
// The horizontal analemmatic dial: hour points on an ellipse laid on level ground and a
// vertical gnomon (a rod or a person) that stands on the minor axis at the day's mark. Pure:
// standard library only, no record.
//
// Ground coordinates: x east, y north, from the ellipse's centre, in the unit of the
// semi-major axis M. Latitude fi signed (south negative), hour angle H positive after noon,
// solar declination delta: radians. The formulas hold in both hemispheres as they are: south
// of the equator sin fi < 0 puts the noon point to the south, where the shadow then falls.
#pragma once

#include <vector>

namespace Analematico {
// Nearer the equator the ellipse flattens to a line: no dial is drawn there (degrees).
inline constexpr double LatitudMinima = 5.0;
// The room left round the ellipse for the numbers, in units of M on each side, and how far
// outside the hour point a number's centre stands.
inline constexpr double Margen = 0.2;
inline constexpr double DistanciaNumero = 0.11;
// The extreme solar declination the date scale must hold, degrees.
inline constexpr double DeclinacionExtrema = 23.45;
}  // namespace Analematico

struct TPuntoSuelo {
    double x = 0.0, y = 0.0;
};

// The hour point of hour angle H: (M sin H, M sin fi cos H).
TPuntoSuelo PuntoHoraAnalematico(double M, double fi, double H);
// Where the gnomon stands on the day of declination delta: (0, M tan delta cos fi).
TPuntoSuelo PosicionGnomonAnalematico(double M, double fi, double delta);
// The largest semi-major axis whose ellipse, date scale and numbers fit a frame of
// ancho x alto (east-west x north-south, any unit, both positive), at latitude fi.
double SemiejeAnalematico(double ancho, double alto, double fi);
// The semi-minor axis, M |sin fi|.
double SemiejeMenorAnalematico(double M, double fi);

// The sun's direction at hour angle H and declination delta from latitude fi: east, north, up.
struct TSolSuelo {
    double este = 0.0, norte = 0.0, arriba = 0.0;
};
TSolSuelo SolSobreSuelo(double fi, double H, double delta);
// The height of a vertical rod standing at g whose shadow ends at p for the sun s (s.arriba > 0):
// the distance g-p times the sun's altitude's tangent.
double AlturaHastaPunto(const TPuntoSuelo& g, const TPuntoSuelo& p, const TSolSuelo& s);
// Where the shadow of a rod of height h standing at g ends for the sun s (s.arriba > 0).
TPuntoSuelo FinSombraVarilla(const TPuntoSuelo& g, double h, const TSolSuelo& s);

// The gnomon height that makes the shadow reach the ellipse for most of the year: given the
// heights each sample (a day and a drawn hour with the sun up) needs, the smallest height that
// serves `parte` of them (0..1). 0 for no samples.
double AlturaQueAlcanza(std::vector<double> necesarias, double parte);
