// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SolPreciso.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <memory>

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

bool Bisiesto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

TSolDelAnio::TSolDelAnio(int anio) : anio_(anio) {
    const int primero = anio == 0 ? 2024 : anio, ultimo = anio == 0 ? 2027 : anio;
    const double n = ultimo - primero + 1;
    dias_ = anio == 0 ? 365 : (Bisiesto(anio) ? 366 : 365);
    for (int k = 0; k <= Ultimo - Primero; ++k) declinacion_[k] = ecuacion_[k] = 0.0;
    oblicuidad_ = 0.0;
    for (int a = primero; a <= ultimo; ++a) {
        double d1 = 0.0, d2 = 0.0;
        eraCal2jd(a, 1, 1, &d1, &d2);
        const double enero = d1 + d2;  // 0 h UT of 1 January
        for (int k = 0; k <= Ultimo - Primero; ++k) {
            TPosicionSol p{};
            // Day 1 is 1 January: day k + Primero starts k + Primero - 1 days after it.
            if (!CalculaSolPrecisoJuliano(enero + (k + Primero - 1), 0.0, 0.0, p)) p = TPosicionSol{};
            declinacion_[k] += p.Declinacion / n;
            ecuacion_[k] += p.EcuacionTiempo / n;
        }
        // In the middle of the year, in TT (the 69 s of difference change nothing here).
        const double medio = enero + 182.5;
        double dpsi = 0.0, deps = 0.0;
        eraNut06a(medio, 0.0, &dpsi, &deps);
        oblicuidad_ += (eraObl06(medio, 0.0) + deps) / Grado / n;
    }
}

double TSolDelAnio::Interpola(const double* v, double dia) const {
    if (!std::isfinite(dia)) return v[0];
    const double x = std::clamp(dia, double{Primero}, double{Ultimo}) - Primero;
    const int k = std::min(static_cast<int>(std::floor(x)), Ultimo - Primero - 1);
    const double f = x - k;
    return v[k] + (v[k + 1] - v[k]) * f;
}

double TSolDelAnio::Declinacion(double dia) const { return Interpola(declinacion_, dia); }
double TSolDelAnio::EcuacionTiempo(double dia) const { return Interpola(ecuacion_, dia); }

double TSolDelAnio::DeclinacionEnLongitud(double longitud) const {
    return std::asin(std::sin(oblicuidad_ * Grado) * std::sin(longitud * Grado)) / Grado;
}

const TSolDelAnio& TSolDelAnio::DelAnio(int anio) {
    // Single-threaded program: one year kept, made again when another is asked for.
    static std::unique_ptr<TSolDelAnio> guardado;
    if (!guardado || guardado->Anio() != anio) guardado = std::make_unique<TSolDelAnio>(anio);
    return *guardado;
}
