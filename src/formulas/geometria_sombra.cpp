// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/geometria_sombra.h"

#include <cmath>

#include "formulas/plano_general.h"

TSombraPunta SombraPunta(const TDireccionSol& s, const TGeometriaSombra& g) {
    TSombraPunta r;
    if (g.varilla) {
        r.varilla = true;
        r.pieX = g.pieX;
        r.pieY = g.pieY;
        // A sun on the horizon throws the shadow to infinity: no sun to read by.
        if (!(s.arriba > 1e-6)) return r;
        const double k = g.altura / s.arriba;
        r.estado = ESombra::Sol;
        r.x = g.pieX - k * s.este;
        r.y = g.pieY + k * s.norte;
        if (!std::isfinite(r.x) || !std::isfinite(r.y)) {
            r.estado = ESombra::Noche;
            r.x = r.y = 0.0;
        }
        return r;
    }
    if (!(s.arriba > 0.0)) return r;
    if (g.plano) {
        const TEjesPlano e = EjesPlano({g.latitud, g.declinacion, g.inclinacion});
        const TVector3 sol{s.este, s.norte, s.arriba};
        const auto punto = [](const TVector3& a, const TVector3& b) {
            return a.este * b.este + a.norte * b.norte + a.arriba * b.arriba;
        };
        const double fuera = punto(sol, e.normal);
        if (!(fuera > 1e-6)) {
            r.estado = ESombra::TrasPared;
            return r;
        }
        r.estado = ESombra::Sol;
        r.x = g.pieX - g.altura * punto(sol, e.derecha) / fuera;
        r.y = g.pieY - g.altura * punto(sol, e.abajo) / fuera;
        if (!std::isfinite(r.x) || !std::isfinite(r.y)) r = TSombraPunta{ESombra::TrasPared, 0.0, 0.0, false, 0.0, 0.0};
        return r;
    }
    // The sun in the wall's own axes: along the frame's x, up, and out of the face.
    const double cD = std::cos(g.declinacion), sD = std::sin(g.declinacion);
    const double derecha = s.este * cD + s.norte * sD;
    const double fuera = s.este * sD - s.norte * cD;
    if (!(fuera > 1e-6)) {
        r.estado = ESombra::TrasPared;
        return r;
    }
    // The tip stands gnomon*sin(estilar) off the wall, over the substyle at gnomon*cos(estilar)
    // from the centre; the ray through it away from the sun meets the wall after k.
    const double altura = g.gnomon * std::sin(g.estilar);
    const double pie = g.gnomon * std::cos(g.estilar);
    const double k = altura / fuera;
    const double xPie = g.centroX - pie * std::sin(g.subestilar);
    const double yPie = pie * std::cos(g.subestilar);
    r.estado = ESombra::Sol;
    r.x = xPie - k * derecha;
    r.y = yPie + k * s.arriba;
    if (!std::isfinite(r.x) || !std::isfinite(r.y)) r = TSombraPunta{ESombra::TrasPared, 0.0, 0.0, false, 0.0, 0.0};
    return r;
}
