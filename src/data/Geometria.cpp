// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Geometria.h"

#include <cmath>

TGeometriaFija PreparaGeometria(const TDatosReloj& r, double correccion) {
    return PreparaGeometria(r.Declinacion, r.Latitud, r.AnguloSubestilar, r.CentroX, correccion);
}


THiperbola HiperbolaDe(const TDatosReloj& r) { return {r.SemiejeConjugado, r.SemiejeReal, r.CentroHiperbola}; }

void CortaHiperbola(TDatosReloj& r, double theta) {
    const double a = r.SemiejeConjugado;
    const double b = r.SemiejeReal;
    const double psi = r.AnguloSubestilar + theta;
    double x = r.PuntoCorteX, y = r.PuntoCorteY;
    CortaHiperbola(THoraCorte{psi, std::cos(psi), std::sin(psi)}, std::atan(a / b), HiperbolaDe(r), x, y);
    r.PuntoCorteX = x;
    r.PuntoCorteY = y;
}


double DesplazamientoHora(TDatosReloj& r, double correccion, double t, double N) {
    const TGeometriaFija g = PreparaGeometria(r, correccion);
    const double a = r.SemiejeConjugado;
    const double b = r.SemiejeReal;
    TPuntosHora p{r.PuntoCorteX, r.PuntoCorteY, 0.0, 0.0, 0.0, 0.0};
    const double V =
        DesplazamientoHora(t, N, g, PreparaCorte(AnguloHora(t, g), g), std::atan(a / b), HiperbolaDe(r), p);
    PonPuntosHora(r, p);
    return V;
}


void TangenteHiperbola(TDatosReloj& r, double x, double y) {
    double tx = 0.0, ty = 0.0;
    TangenteHiperbola(HiperbolaDe(r), x, y, tx, ty);
    r.TangenteX = tx;
    r.TangenteY = ty;
}


void TransformaPunto(const TDatosReloj& r, double& x, double& y) {
    TransformaPunto(x, y, PreparaGeometria(r, 0.0), r.CentroHiperbola);
}


void RecortaSegmento(const TDatosReloj& r, double& X1, double& Y1, double& X2, double& Y2) {
    RecortaSegmento(static_cast<double>(r.MarcoAncho), static_cast<double>(r.MarcoAlto), X1, Y1, X2, Y2);
}

