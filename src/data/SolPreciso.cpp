// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SolPreciso.h"

#include <erfa.h>

#include <cmath>

#include "formulas/formulas.h"

namespace {
constexpr double Grado = Pi / 180.0;
constexpr double UnixJuliano = 2440587.5;

double Normaliza180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}

// d1 + d2 is the Julian date in UTC; d1 ends in .5 so that d2 is the fraction of the day.
bool Calcula(double d1, double d2, double latitud, double longitud, TPosicionSol& p) {
    if (!std::isfinite(d1) || !std::isfinite(d2) || !std::isfinite(latitud) || !std::isfinite(longitud))
        return false;
    if (std::fabs(latitud) > 90.0 || std::fabs(longitud) > 180.0) return false;
    double tai1, tai2, tt1, tt2;
    if (eraUtctai(d1, d2, &tai1, &tai2) < 0) return false;
    eraTaitt(tai1, tai2, &tt1, &tt2);
    // The sun seen from the earth's centre, in the ICRS: minus the earth's heliocentric place.
    double pvh[2][3], pvb[2][3];
    eraEpv00(tt1, tt2, pvh, pvb);
    double sol[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
    double ra, dec;
    eraC2s(sol, &ra, &dec);
    // To the observer's place: aberration, precession-nutation, earth rotation; no refraction
    // (pressure 0).
    double azN, zenit, hora, decObs, raObs, eo;
    if (eraAtco13(ra, dec, 0.0, 0.0, 0.0, 0.0, d1, d2, 0.0, longitud * Grado, latitud * Grado, 0.0, 0.0, 0.0,
                  0.0, 0.0, 0.0, 0.55, &azN, &zenit, &hora, &decObs, &raObs, &eo) < 0)
        return false;
    p.Declinacion = decObs / Grado;
    p.AnguloHorario = Normaliza180(hora / Grado);
    p.Azimut = Normaliza180(azN / Grado - 180.0);
    p.Altura = 90.0 - zenit / Grado;
    // Mean solar time at the place is UT plus the longitude; the difference to the apparent
    // hour angle is the equation of time.
    const double horaMedia = 360.0 * (d2 - 0.5) + longitud;
    p.EcuacionTiempo = Normaliza180(p.AnguloHorario - horaMedia) * 4.0;
    return true;
}
}  // namespace

double DiaJulianoUnix(double segundosUnix) { return UnixJuliano + segundosUnix / 86400.0; }

bool CalculaSolPreciso(double segundosUnix, double latitud, double longitud, TPosicionSol& p) {
    if (!std::isfinite(segundosUnix)) return false;
    const double dias = std::floor(segundosUnix / 86400.0);
    const double fraccion = (segundosUnix - dias * 86400.0) / 86400.0;
    return Calcula(UnixJuliano + dias, fraccion, latitud, longitud, p);
}

bool CalculaSolPrecisoJuliano(double diaJuliano, double latitud, double longitud, TPosicionSol& p) {
    if (!std::isfinite(diaJuliano)) return false;
    const double d1 = std::floor(diaJuliano - 0.5) + 0.5;
    return Calcula(d1, diaJuliano - d1, latitud, longitud, p);
}
