// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/SolPreciso.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <map>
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

namespace {
// The year's sun is made from a few full positions and a cheap daily step: the smooth parts
// (the earth-moon barycentre, the earth's velocity, the celestial-to-intermediate matrix)
// interpolated between Chebyshev nodes, the moon's monthly pull on the earth put back each
// day from a small lunar theory. Against the full position at every day of the years 1000 to
// 3000 the declination and the hour angle differ by under a second of arc (the daily
// aberration and the shortest nutation terms left out).
constexpr int Nodos = 14;
// The moon's share of the earth-moon mass (IAU 2009 mass ratio 81.30057).
constexpr double FraccionLuna = 1.0 / (1.0 + 81.30057);

struct TSerie {
    double c[Nodos];
    // x in [-1, 1].
    double Valor(double x) const {
        double b1 = 0.0, b2 = 0.0;
        for (int k = Nodos - 1; k >= 1; --k) {
            const double b0 = 2.0 * x * b1 - b2 + c[k];
            b2 = b1;
            b1 = b0;
        }
        return x * b1 - b2 + 0.5 * c[0];
    }
};

// The moon from the earth's centre, au, in the ICRS axes (to a few tenths of a degree: its
// pull moves the earth by 1/82 of that, far under an arcsecond of the sun). Low-precision
// lunar formulae of the ecliptic of date (T in Julian centuries of TT from J2000), brought to
// J2000 by the general precession in longitude. Their periodic arguments are a + b T degrees.
constexpr int Argumentos = 10;
constexpr double ArgumentoA[Argumentos] = {135.0, 259.3, 235.7, 269.9, 357.5, 186.5, 93.3, 228.2, 318.3, 217.6};
constexpr double ArgumentoB[Argumentos] = {477198.87,  -413335.36, 890534.22, 954397.74, 35999.05,
                                           966404.03,  483202.02,  960400.89, 6003.15,   -407332.21};

// The place from the sines and cosines of the arguments at T.
void LunaDeArgumentos(double T, const double* sa, const double* ca, double v[3]) {
    const double l = 218.32 + 481267.881 * T + 6.29 * sa[0] - 1.27 * sa[1] + 0.66 * sa[2] + 0.21 * sa[3] - 0.19 * sa[4] -
                     0.11 * sa[5] - 1.3969713 * T;
    const double b = 5.13 * sa[6] + 0.28 * sa[7] - 0.28 * sa[8] - 0.17 * sa[9];
    const double paralaje = 0.9508 + 0.0518 * ca[0] + 0.0095 * ca[1] + 0.0078 * ca[2] + 0.0028 * ca[3];
    const double r = 6378.137e3 / std::sin(paralaje * Grado) / ERFA_DAU;
    const double x = r * std::cos(b * Grado) * std::cos(l * Grado), y = r * std::cos(b * Grado) * std::sin(l * Grado),
                 z = r * std::sin(b * Grado);
    constexpr double e = 23.4392911 * Grado;  // obliquity of J2000
    v[0] = x;
    v[1] = y * std::cos(e) - z * std::sin(e);
    v[2] = y * std::sin(e) + z * std::cos(e);
}

void LunaGeocentrica(double T, double v[3]) {
    double sa[Argumentos], ca[Argumentos];
    for (int i = 0; i < Argumentos; ++i) {
        sa[i] = std::sin((ArgumentoA[i] + ArgumentoB[i] * T) * Grado);
        ca[i] = std::cos((ArgumentoA[i] + ArgumentoB[i] * T) * Grado);
    }
    LunaDeArgumentos(T, sa, ca, v);
}

// The moon at T0, T0 + dT, T0 + 2 dT...: the arguments turned by their daily step instead of
// evaluated afresh (over a year the turns drift by some 1e-13).
class TLunaPasoAPaso {
public:
    TLunaPasoAPaso(double T0, double dT) : T_(T0), dT_(dT) {
        for (int i = 0; i < Argumentos; ++i) {
            s_[i] = std::sin((ArgumentoA[i] + ArgumentoB[i] * T0) * Grado);
            c_[i] = std::cos((ArgumentoA[i] + ArgumentoB[i] * T0) * Grado);
            ds_[i] = std::sin(ArgumentoB[i] * dT * Grado);
            dc_[i] = std::cos(ArgumentoB[i] * dT * Grado);
        }
    }
    void Punto(double v[3]) const { LunaDeArgumentos(T_, s_, c_, v); }
    void Avanza() {
        T_ += dT_;
        for (int i = 0; i < Argumentos; ++i) {
            const double s = s_[i] * dc_[i] + c_[i] * ds_[i], c = c_[i] * dc_[i] - s_[i] * ds_[i];
            s_[i] = s;
            c_[i] = c;
        }
    }

private:
    double T_, dT_;
    double s_[Argumentos], c_[Argumentos], ds_[Argumentos], dc_[Argumentos];
};

// TT of a UTC Julian date, as two parts; false where ERFA has no calendar for it.
bool TiempoTerrestre(double jd, double& tt1, double& tt2) {
    const double d1 = std::floor(jd - 0.5) + 0.5;
    double tai1, tai2;
    if (eraUtctai(d1, jd - d1, &tai1, &tai2) < 0) return false;
    eraTaitt(tai1, tai2, &tt1, &tt2);
    return true;
}
}  // namespace

void TSolDelAnio::CalculaAnio(int anio) {
    double d1 = 0.0, d2 = 0.0;
    eraCal2jd(anio, 1, 1, &d1, &d2);
    const double enero = d1 + d2;  // 0 h UT of 1 January
    // Day 1 is 1 January: day k + Primero starts k + Primero - 1 days after it.
    const double desde = enero + (Primero - 1), hasta = enero + (Ultimo - 1);
    const double medio = 0.5 * (desde + hasta), semi = 0.5 * (hasta - desde);
    // Per node: the barycentre (3), the earth's barycentric velocity (3), the matrix (9).
    TSerie series[15];
    double valores[15][Nodos];
    bool bien = true;
    for (int j = 0; j < Nodos && bien; ++j) {
        const double t = medio + semi * std::cos(Pi * (j + 0.5) / Nodos);
        double tt1, tt2;
        if (!TiempoTerrestre(t, tt1, tt2)) {
            bien = false;
            break;
        }
        double pvh[2][3], pvb[2][3], luna[3];
        eraEpv00(tt1, tt2, pvh, pvb);
        LunaGeocentrica((tt1 - ERFA_DJ00 + tt2) / ERFA_DJC, luna);
        double dpsi, deps, gamb, phib, psib, epsa, rnpb[3][3], x, y, rc2i[3][3];
        eraNut00b(tt1, tt2, &dpsi, &deps);
        eraPfw06(tt1, tt2, &gamb, &phib, &psib, &epsa);
        eraFw2m(gamb, phib, psib + dpsi, epsa + deps, rnpb);
        eraBpn2xy(rnpb, &x, &y);
        eraC2ixys(x, y, eraS06(tt1, tt2, x, y), rc2i);
        for (int i = 0; i < 3; ++i) {
            valores[i][j] = pvh[0][i] + FraccionLuna * luna[i];
            valores[3 + i][j] = pvb[1][i];
            for (int m = 0; m < 3; ++m) valores[6 + 3 * i + m][j] = rc2i[i][m];
        }
    }
    if (!bien) {
        for (int k = 0; k <= Ultimo - Primero; ++k) declinacion_[k] = ecuacion_[k] = 0.0;
    } else {
        double coseno[Nodos][Nodos];
        for (int k = 0; k < Nodos; ++k)
            for (int j = 0; j < Nodos; ++j) coseno[k][j] = std::cos(Pi * k * (j + 0.5) / Nodos);
        for (int q = 0; q < 15; ++q)
            for (int k = 0; k < Nodos; ++k) {
                double suma = 0.0;
                for (int j = 0; j < Nodos; ++j) suma += valores[q][j] * coseno[k][j];
                series[q].c[k] = 2.0 * suma / Nodos;
            }
        const double luz = ERFA_AULT / ERFA_DAYSEC;  // days for light to cross one au
        // TT runs about a minute ahead of UTC: nothing for the moon's place.
        TLunaPasoAPaso luna((desde - ERFA_DJ00 + 69.0 / ERFA_DAYSEC) / ERFA_DJC, 1.0 / ERFA_DJC);
        for (int k = 0; k <= Ultimo - Primero; ++k, luna.Avanza()) {
            const double t = desde + k;
            const double x = (t - medio) / semi;
            double lunaHoy[3];
            luna.Punto(lunaHoy);
            double sol[3], v[3], rc2i[3][3];
            for (int i = 0; i < 3; ++i) {
                sol[i] = -(series[i].Valor(x) - FraccionLuna * lunaHoy[i]);
                v[i] = series[3 + i].Valor(x) * luz;
                for (int m = 0; m < 3; ++m) rc2i[i][m] = series[6 + 3 * i + m].Valor(x);
            }
            double distancia, pnat[3], ppr[3], pi[3];
            eraPn(sol, &distancia, pnat);
            eraAb(pnat, v, distancia, std::sqrt(1.0 - eraPdp(v, v)), ppr);
            eraRxp(rc2i, ppr, pi);
            double ra, dec;
            eraC2s(pi, &ra, &dec);
            const double hora = Normaliza180((eraEra00(t, 0.0) - ra) / Grado);
            declinacion_[k] = dec / Grado;
            ecuacion_[k] = Normaliza180(hora + 180.0) * 4.0;
        }
    }
    // In the middle of the year, in TT (the 69 s of difference change nothing here).
    const double mitad = enero + 182.5;
    double dpsi = 0.0, deps = 0.0;
    eraNut06a(mitad, 0.0, &dpsi, &deps);
    oblicuidad_ = (eraObl06(mitad, 0.0) + deps) / Grado;
}

TSolDelAnio::TSolDelAnio(int anio) : anio_(anio) {
    if (anio != 0) {
        dias_ = Bisiesto(anio) ? 366 : 365;
        CalculaAnio(anio);
        return;
    }
    // Each value the mean of the four years at the same day and hour, in this order, as the
    // four are kept.
    dias_ = 365;
    for (int k = 0; k <= Ultimo - Primero; ++k) declinacion_[k] = ecuacion_[k] = 0.0;
    oblicuidad_ = 0.0;
    constexpr double n = MedioHasta - MedioDesde + 1;
    for (int a = MedioDesde; a <= MedioHasta; ++a) {
        const TSolDelAnio& s = DelAnio(a);
        for (int k = 0; k <= Ultimo - Primero; ++k) {
            declinacion_[k] += s.declinacion_[k] / n;
            ecuacion_[k] += s.ecuacion_[k] / n;
        }
        oblicuidad_ += s.oblicuidad_ / n;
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

namespace {
// Single-threaded program: every year asked for is kept (about 6 KB each, at most the 2002
// years the dial takes).
std::map<int, std::unique_ptr<TSolDelAnio>>& Guardados() {
    static std::map<int, std::unique_ptr<TSolDelAnio>> guardados;
    return guardados;
}
}  // namespace

const TSolDelAnio& TSolDelAnio::DelAnio(int anio) {
    auto& guardados = Guardados();
    const auto it = guardados.find(anio);
    if (it != guardados.end()) return *it->second;
    auto nuevo = std::make_unique<TSolDelAnio>(anio);
    const TSolDelAnio& r = *nuevo;
    guardados.emplace(anio, std::move(nuevo));
    return r;
}

void TSolDelAnio::OlvidaAnios() { Guardados().clear(); }
