// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's apparent position for an instant and a place, accurate to a few arcseconds over
// many centuries (IAU SOFA routines through ERFA). Pure: no global state, no Qt.
//
// Conventions, all angles in degrees:
// - instant: UTC, as POSIX seconds since 1970-01-01T00:00:00Z (no leap seconds counted) or as
//   a Julian date in UTC; UT1 is taken equal to UTC (under a second of difference, 0.004°
//   of hour angle);
// - place: latitude north positive (-90..90), longitude east positive (-180..180), on the
//   ground (height 0); the topocentric parallax (under 9 arcseconds) is left out;
// - the position is apparent (aberration, precession and nutation) and geometric: no
//   atmospheric refraction, so the altitude is that of the sun's centre above the true
//   horizon.
#pragma once

struct TPosicionSol {
    double Declinacion;     // of the true equator of date, north positive, -23.45..23.45
    double AnguloHorario;   // local apparent hour angle, (-180, 180], positive after noon (west)
    double EcuacionTiempo;  // minutes, apparent minus mean solar time (the sundial is ahead
                            // of the clock when positive), about -14.3..16.5
    double Azimut;          // counted from the south, positive towards the west, (-180, 180];
                            // the azimuth from the north, clockwise, is Azimut + 180
    double Altura;          // above the horizon, -90..90
};

// Julian date of a POSIX time (UTC).
double DiaJulianoUnix(double segundosUnix);

// False, and p untouched, for an instant ERFA cannot take (a date before -4799) or a place
// outside the ranges above.
bool CalculaSolPreciso(double segundosUnix, double latitud, double longitud, TPosicionSol& p);
bool CalculaSolPrecisoJuliano(double diaJuliano, double latitud, double longitud, TPosicionSol& p);
