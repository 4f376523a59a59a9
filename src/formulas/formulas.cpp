// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/formulas.h"

#include <cmath>

double GradosARad(double x) { return Pi * x / 180.0; }

double RadAGrados(double x) { return x * 180.0 / Pi; }

double Tangente(double x) {
    double c = std::cos(x);
    if (c == 0.0) return 999999999.0;
    return std::sin(x) / c;
}

double ArcoSeno(double x) {
    if (std::fabs(x) >= 1.0) return Pi / 2.0;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcoCoseno(double x) {
    if (x == 0.0 || std::fabs(x) > 1.0) return Pi / 2.0;
    return std::atan(std::sqrt(1.0 - x * x) / x);
}

double ParteDecimal(double x) {
    double r = x;
    double k = 1.0;
    // A non-finite argument would never fall below 1.
    if (!std::isfinite(x)) return 0.0;
    while (r >= 1.0) {
        k = 10.0 * k;
        r = x / k;
    }
    return r;
}

double CalculaEstilar(double fi, double D) { return ArcoSeno(std::cos(fi) * std::cos(D)); }

double CalculaSubestilar(double fi, double D) { return std::atan(std::sin(D) / Tangente(fi)); }

double CalculaGnomon(double H, double fi) {
    return H / (std::sin(fi) + std::cos(fi) / Tangente(fi - GradosARad(23.45)));
}

namespace {
double PolinomioP(double n) {
    return -8.36572 - 0.459855 * n + 0.0110752 * n * n - 5.69044e-5 * n * n * n +
           8.3194e-8 * n * n * n * n;
}

double PolinomioQ(double m) {
    double m2 = m * m;
    double m3 = m2 * m;
    double m4 = m3 * m;
    double m5 = m4 * m;
    return 2340.6 - 35.7882 * m + 0.223013 * m2 - 0.000698147 * m3 + 1.08085e-6 * m4 -
           6.5556e-10 * m5;
}
}  // namespace

double DeclinacionDia(int n) {
    // Days outside -6..365 take the nearest piece.
    if (n <= 79) return PolinomioQ(static_cast<double>(n) + 365.0);
    if (n <= 263) return PolinomioP(static_cast<double>(n));
    return PolinomioQ(static_cast<double>(n));
}

double DeclinacionMes(double x) {
    const double a = 0.00333332627711212, b = 0.0234849906027076, c = -0.942425305145018,
                 d = 3.50167028249568, e = 6.97423698299795, f = -9.56142579205312;
    double y = x > 7.0 ? x - 6.0 : x;
    double y2 = y * y;
    double p = a * y2 * y2 * y + b * y2 * y2 + c * y2 * y + d * y2 + e * y + f;
    return x > 7.0 ? -p : p;
}

double EcuacionTiempo(int n) {
    double A = GradosARad(1.9713 * static_cast<double>(n) + 199.0);
    double B = GradosARad(0.9856 * static_cast<double>(n) + 175.0);
    return (595.0 * std::sin(A) + 442.0 * std::sin(B)) / 60.0;
}

namespace {
// Inlined into the curve tracers' routines below, which call it once per sample.
[[gnu::always_inline]] inline double AnguloDeLinea(double v, double cosD, double sinD, double cosFi, double tanFi) {
    double H = Pi * v / 180.0;
    if (H == 0.0) return 0.0;
    double theta = std::atan(1.0 / (cosD / (cosFi * Tangente(H)) - sinD * tanFi));
    if (v > 0.0 && theta < 0.0) theta += Pi;
    if (v < 0.0 && theta > 0.0) theta += Pi;
    return theta;
}

double AnguloDeLinea(double v, double D, double fi) {
    return AnguloDeLinea(v, std::cos(D), std::sin(D), std::cos(fi), Tangente(fi));
}
}  // namespace

double AnguloHora(double t, double D, double fi, double correccion) {
    return AnguloDeLinea(15.0 * t + correccion, D, fi);
}

double AnguloHoraSolar(double t, double D, double fi) { return AnguloDeLinea(15.0 * t, D, fi); }

TGeometriaFija PreparaGeometria(double D, double fi, double s, double cx, double correccion) {
    return {std::cos(D), std::sin(D), std::cos(fi), Tangente(fi), std::cos(s), std::sin(s), s, cx, correccion};
}

THoraCorte PreparaCorte(double theta, const TGeometriaFija& g) {
    const double psi = g.s + theta;
    return {psi, std::cos(psi), std::sin(psi)};
}

double AnguloHora(double t, const TGeometriaFija& g) {
    return AnguloDeLinea(15.0 * t + g.correccion, g.cosD, g.sinD, g.cosFi, g.tanFi);
}

double CalculaCentroHiperbola(double delta, double L, double e) {
    return (1.0 / std::cos(e - delta) + 1.0 / std::cos(e + delta)) * (L / 2.0) * std::cos(delta);
}

double CalculaSemiejeReal(double delta, double L, double e) {
    return (1.0 / std::cos(e + delta) - 1.0 / std::cos(e - delta)) * (L / 2.0) * std::cos(delta);
}

double CalculaSemiejeConjugado(double b, double delta, double e) {
    return std::fabs(Tangente(ArcoCoseno(std::sin(delta) / std::cos(e))) * b);
}

TCorteHiperbola PreparaCorteHiperbola(double atanAB, const THiperbola& hip) {
    return {hip.a,
            hip.b,
            hip.c,
            hip.c * hip.c,
            hip.b * hip.b,
            std::fabs(atanAB),
            std::fabs(Pi - std::fabs(atanAB)),
            hip.b == 0.0 && hip.a == 0.0,
            hip.b >= 0.0};
}

namespace {
[[gnu::always_inline]] inline void Corta(const THoraCorte& h, const TCorteHiperbola& hip, double& x, double& y) {
    const double a = hip.a;
    const double b = hip.b;
    const double c = hip.c;
    const double psi = h.psi;
    const double C = h.C;
    const double S = h.S;
    if (S == 0.0) return;
    // The equinox line (a = b = 0) has no hyperbola to meet.
    if (hip.equinoccio) {
        x = 0.0;
        y = 0.0;
        return;
    }
    const double g = C * a / S;
    const double r = std::sqrt(hip.cc + g * g - hip.bb);
    if (hip.bPositivo) {
        if (std::fabs(psi) > hip.absAtanAB) {
            x = 0.0;
            y = 0.0;
            return;
        }
        double u = (g - b > 0.0) ? (c + r) / (g - b) : (c - r) / (g - b);
        x = (u - 1.0 / u) * a / 2.0;
        y = (u + 1.0 / u) * b / 2.0;
        return;
    }
    if (std::fabs(psi) > hip.absSuplemento) {
        x = 0.0;
        y = 0.0;
        return;
    }
    const double u1 = (c + r) / (g - b);
    const double u2 = (c - r) / (g - b);
    const double inv1 = 1.0 / u1, inv2 = 1.0 / u2;
    const double X1 = a * S * (u1 - inv1) / 2.0;
    const double X2 = a * S * (u2 - inv2) / 2.0;
    const bool primera = X1 > 0.0 && (X2 < 0.0 || std::fabs(X1) < std::fabs(X2));
    const double u = primera ? u1 : u2, inv = primera ? inv1 : inv2;
    x = (u - inv) * a / 2.0;
    y = (u + inv) * b / 2.0;
}
}  // namespace

void CortaHiperbola(const THoraCorte& h, double atanAB, const THiperbola& hip, double& x, double& y) {
    Corta(h, PreparaCorteHiperbola(atanAB, hip), x, y);
}

double DesplazamientoHora(double t, double N, double f, double sesentaF, const TGeometriaFija& g,
                          const THoraCorte& hora, const TCorteHiperbola& hip, TPuntosHora& p) {
    const double v = 15.0 * (N > 0.0 ? t + f : t - f) + g.correccion;
    const double theta2 = AnguloDeLinea(v, g.cosD, g.sinD, g.cosFi, g.tanFi);
    Corta(hora, hip, p.corteX, p.corteY);
    p.horaX = p.corteX;
    p.horaY = p.corteY;
    Corta(PreparaCorte(theta2, g), hip, p.corteX, p.corteY);
    p.desplazadoX = p.corteX;
    p.desplazadoY = p.corteY;
    // No shift at all: nothing to measure (the caller skips the day).
    if (f == 0.0) return 0.0;
    const double dx = p.desplazadoX - p.horaX;
    const double dy = p.desplazadoY - p.horaY;
    return std::sqrt(dx * dx + dy * dy) / sesentaF;
}

double DesplazamientoHora(double t, double N, const TGeometriaFija& g, const THoraCorte& hora, double atanAB,
                          const THiperbola& hip, TPuntosHora& p) {
    const double f = std::fabs(N / 60.0);
    return DesplazamientoHora(t, N, f, 60.0 * f, g, hora, PreparaCorteHiperbola(atanAB, hip), p);
}

void TangenteHiperbola(const THiperbola& hip, double x, double y, double& tx, double& ty) {
    const double a = hip.a;
    const double b = hip.b;
    tx = (a / b) * y;
    ty = (b / a) * x;
}

