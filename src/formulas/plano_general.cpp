// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/plano_general.h"

#include <algorithm>
#include <cmath>

#include "formulas/formulas.h"

namespace {

double Punto(const TVector3& a, const TVector3& b) { return a.este * b.este + a.norte * b.norte + a.arriba * b.arriba; }
TVector3 Escala(double k, const TVector3& a) { return {k * a.este, k * a.norte, k * a.arriba}; }
TVector3 Suma(const TVector3& a, const TVector3& b) {
    return {a.este + b.este, a.norte + b.norte, a.arriba + b.arriba};
}
TVector3 Vectorial(const TVector3& a, const TVector3& b) {
    return {a.norte * b.arriba - a.arriba * b.norte, a.arriba * b.este - a.este * b.arriba,
            a.este * b.norte - a.norte * b.este};
}
}  // namespace

TEjesPlano EjesPlano(const TPlanoGeneral& p) {
    TEjesPlano e;
    const double cD = std::cos(p.declinacion), sD = std::sin(p.declinacion);
    const double cI = std::cos(p.inclinacion), sI = std::sin(p.inclinacion);
    const TVector3 mira{sD, -cD, 0.0};  // the horizontal direction the face looks to
    e.normal = Suma(Escala(cI, mira), TVector3{0.0, 0.0, sI});
    e.derecha = {cD, sD, 0.0};
    e.abajo = Vectorial(e.derecha, e.normal);
    const TVector3 polo{0.0, std::cos(p.fi), std::sin(p.fi)};
    const double pn = Punto(polo, e.normal);
    e.paralelo = std::fabs(pn) < 1e-7;  // the equator is stored as 1e-8
    // The style leaves the face towards the pole that the face can see.
    e.estilo = pn >= 0.0 || e.paralelo ? polo : Escala(-1.0, polo);
    e.estilar = std::asin(std::min(1.0, std::fabs(pn)));
    const double ur = Punto(e.estilo, e.derecha), ua = Punto(e.estilo, e.abajo);
    double s = std::atan2(-ur, ua);
    // A line, not a ray: folded into the half turn around the vertical.
    if (s > Pi / 2.0) s -= Pi;
    if (s <= -Pi / 2.0) s += Pi;
    if (std::fabs(ur) < 1e-12 && std::fabs(ua) < 1e-12) s = 0.0;
    e.subestilar = s;
    if (!e.paralelo) {
        const double un = Punto(e.estilo, e.normal);
        e.centroX = -ur / un;
        e.centroY = -ua / un;
    }
    return e;
}

TVector3 DireccionSol(double h, double d, double fi) {
    return {-std::cos(d) * std::sin(h), std::sin(d) * std::cos(fi) - std::cos(d) * std::cos(h) * std::sin(fi),
            std::sin(d) * std::sin(fi) + std::cos(d) * std::cos(h) * std::cos(fi)};
}

bool SombraEnPlano(const TEjesPlano& e, const TVector3& s, double& x, double& y) {
    if (!(s.arriba > 0.0)) return false;
    const double sn = Punto(s, e.normal);
    if (!(sn > AlturaMinimaSobrePlano)) return false;
    x = -Punto(s, e.derecha) / sn;
    y = -Punto(s, e.abajo) / sn;
    return std::isfinite(x) && std::isfinite(y);
}

TDisposicionPlano DisponPlano(const TEjesPlano& e, double fi, double ancho, double alto, int horaInicio,
                              int horaFinal) {
    TDisposicionPlano r;
    if (!(ancho > 0.0) || !(alto > 0.0)) return r;
    const double grado = Pi / 180.0;
    // The chosen hours first; a face they hardly light is fitted to the hours that light it.
    const int elegidas0 = std::min(horaInicio, horaFinal) * 4, elegidas1 = std::max(horaInicio, horaFinal) * 4;
    const struct {
        double minima;
        int t0, t1;
    } intentos[] = {{20.0, elegidas0, elegidas1}, {20.0, -48, 48}, {10.0, -48, 48}, {3.0, -48, 48}};
    for (const auto& [minima, t0, t1] : intentos) {
        const double senoMinimo = std::sin(minima * grado);
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        int n = 0;
        for (int k = t0; k <= t1; ++k) {
            const double h = 15.0 * grado * k / 4.0;
            for (int j = -8; j <= 8; ++j) {
                const TVector3 s = DireccionSol(h, 23.44 * grado * j / 8.0, fi);
                double x, y;
                if (Punto(s, e.normal) < senoMinimo || !SombraEnPlano(e, s, x, y)) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
                ++n;
            }
        }
        // A few grazing points would make a dial of one corner; the last try takes what it has.
        if (n < 12 && minima > 3.0) continue;
        if (n == 0) continue;
        const double dx = std::max(x1 - x0, 0.2), dy = std::max(y1 - y0, 0.2);
        r.valida = true;
        r.altura = 0.9 * std::min(ancho / dx, alto / dy);
        r.pieX = ancho / 2.0 - r.altura * (x0 + x1) / 2.0;
        r.pieY = alto / 2.0 - r.altura * (y0 + y1) / 2.0;
        return r;
    }
    return r;
}

double LongitudEstilo(const TEjesPlano& e, double altura) {
    return e.paralelo ? altura : altura / std::sin(e.estilar);
}

bool EsPlanoGeneral(double fi, double declinacion, double inclinacionGrados) {
    if (inclinacionGrados != 0.0) return true;
    if (std::fabs(declinacion) > GradosARad(88.0)) return true;
    return std::nearbyint(RadAGrados(fi) * 10000.0) / 10000.0 < 23.45;
}
