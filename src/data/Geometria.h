// SPDX-License-Identifier: GPL-3.0-or-later
// The dial geometry of formulas/ read from and written into a dial record: the design's
// wall, place and frame, its current date hyperbola and the scratch points the curve
// routines leave there. Every routine takes the record it works on.
#pragma once

#include "data/Datos.h"
#include "formulas/formulas.h"

// The fixed geometry of the record's wall, latitude, substyle and dial centre.
TGeometriaFija PreparaGeometria(const TDatosReloj& r, double correccion);

// The record's current date hyperbola (SemiejeConjugado, SemiejeReal, CentroHiperbola).
THiperbola HiperbolaDe(const TDatosReloj& r);

// Where the hour line theta meets the current hyperbola, in hyperbola axes: writes
// PuntoCorteX/Y; (0, 0) when it misses.
void CortaHiperbola(TDatosReloj& r, double theta);

// Equation-of-time step: writes PuntoCorte*, PuntoHora*, PuntoDesplazado*; device units per
// minute.
double DesplazamientoHora(TDatosReloj& r, double correccion, double t, double N);

// Tangent direction of the current hyperbola at (x, y): writes TangenteX/Y.
void TangenteHiperbola(TDatosReloj& r, double x, double y);

// Hyperbola axes -> frame coordinates of the record's current hyperbola, in place.
void TransformaPunto(const TDatosReloj& r, double& x, double& y);

// Cuts the segment to the record's frame 0..MarcoAncho x 0..MarcoAlto, in place.
void RecortaSegmento(const TDatosReloj& r, double& X1, double& Y1, double& X2, double& Y2);

// The points of an equation-of-time step into PuntoCorte*, PuntoHora*, PuntoDesplazado*.
inline void PonPuntosHora(TDatosReloj& r, const TPuntosHora& p) {
    r.PuntoCorteX = p.corteX;
    r.PuntoCorteY = p.corteY;
    r.PuntoHoraX = p.horaX;
    r.PuntoHoraY = p.horaY;
    r.PuntoDesplazadoX = p.desplazadoX;
    r.PuntoDesplazadoY = p.desplazadoY;
}
