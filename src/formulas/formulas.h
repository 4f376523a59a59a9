// SPDX-License-Identifier: GPL-3.0-or-later
// The program's astronomy and dial geometry: pure functions of their arguments, standard
// library only. Angles are radians unless a name says degrees. The routines that read or
// write the dial record are thin wrappers in data/Geometria.h.
#pragma once

inline constexpr double Pi = 3.141592653589793;

// --- angle helpers -------------------------------------------------------------------------
double GradosARad(double x);            // degrees -> radians
double RadAGrados(double x);            // radians -> degrees
double Tangente(double x);              // sin/cos; 999999999 where cos x is exactly 0
double ArcoSeno(double x);              // pi/2 when |x| >= 1
double ArcoCoseno(double x);            // pi/2 when x = 0 or |x| > 1; negative for x < 0
double ParteDecimal(double x);          // x >= 0 whole: 45 -> 0.45, 40 -> 0.4, 0 -> 0

// --- dial characteristics ------------------------------------------------------------------
double CalculaEstilar(double fi, double D);     // stylar angle
double CalculaSubestilar(double fi, double D);  // substylar angle, the sign of D
double CalculaGnomon(double H, double fi);      // style length, unit of H

// --- solar ephemeris -----------------------------------------------------------------------
double DeclinacionDia(int n);           // degrees; day number -6..365 (outside: nearest piece)
double DeclinacionMes(double x);        // degrees; month position, 1 = spring equinox
double EcuacionTiempo(int n);           // minutes, apparent minus mean

// --- dial geometry (device units) ----------------------------------------------------------
// Hour-line angle from the downward vertical, positive towards larger x.
// Dial (mean) hour t at a place `correccion` degrees east of the zone's meridian.
double AnguloHora(double t, double D, double fi, double correccion);
double AnguloHoraSolar(double t, double D, double fi);   // apparent solar hour at the place
double CalculaCentroHiperbola(double delta, double L, double e);
double CalculaSemiejeReal(double delta, double L, double e);
double CalculaSemiejeConjugado(double b, double delta, double e);

// --- the geometry of the curve tracers, with what stays fixed computed once --------------
// The wall, the latitude, the substyle, the dial centre and the hour correction of a drawing.
struct TGeometriaFija {
    double cosD, sinD, cosFi, tanFi;  // of Declinacion and Latitud
    double cosS, sinS;                // of AnguloSubestilar
    double s;                         // AnguloSubestilar
    double cx;                        // CentroX
    double correccion;                // the design's hour correction
};
// Of the wall's declination D, the latitude fi, the substylar angle s, the dial centre cx and
// the hour correction.
TGeometriaFija PreparaGeometria(double D, double fi, double s, double cx, double correccion);
// An hour line as CortaHiperbola meets it: psi = s + theta and its cosine and sine.
struct THoraCorte {
    double psi, C, S;
};
THoraCorte PreparaCorte(double theta, const TGeometriaFija& g);
// A date hyperbola: SemiejeConjugado, SemiejeReal, CentroHiperbola.
struct THiperbola {
    double a, b, c;
};
// What a cut needs of a hyperbola, worked out once for it: the semi-axes and centre, c^2,
// b^2, |atan(a / b)|, |pi - |atan(a / b)||, whether it is the equinox line (a = b = 0) and
// whether b >= 0.
struct TCorteHiperbola {
    double a, b, c, cc, bb, absAtanAB, absSuplemento;
    bool equinoccio, bPositivo;
};
TCorteHiperbola PreparaCorteHiperbola(double atanAB, const THiperbola& hip);
// The points of one equation-of-time step: the last cut, the hour's cut and the shifted cut.
struct TPuntosHora {
    double corteX, corteY, horaX, horaY, desplazadoX, desplazadoY;
};
// The mean hour t on the wall and place of g.
double AnguloHora(double t, const TGeometriaFija& g);
// Where the hour line of h meets the hyperbola hip, in hyperbola axes, into (x, y); (0, 0)
// when it misses; atanAB = atan(a / b). A line with sin psi = 0 leaves (x, y) as they were.
void CortaHiperbola(const THoraCorte& h, double atanAB, const THiperbola& hip, double& x, double& y);
// Equation-of-time step of N minutes for the mean hour t, whose cut is hora: the hour's cut
// and the shifted hour's cut on hip into p (p.corte* is read too, see CortaHiperbola).
// Returns device units per minute; 0 when N = 0.
double DesplazamientoHora(double t, double N, const TGeometriaFija& g, const THoraCorte& hora, double atanAB,
                          const THiperbola& hip, TPuntosHora& p);
// The same with the day's f = |N / 60|, 60 f and hyperbola given, for a caller that works them
// out once a day.
double DesplazamientoHora(double t, double N, double f, double sesentaF, const TGeometriaFija& g,
                          const THoraCorte& hora, const TCorteHiperbola& hip, TPuntosHora& p);
// Tangent direction (tx, ty) of the hyperbola hip at (x, y).
void TangenteHiperbola(const THiperbola& hip, double x, double y, double& tx, double& ty);
// Hyperbola axes of a hyperbola centred at c -> frame coordinates, in place.
// Inline: the curve tracers move every sample through it.
inline void TransformaPunto(double& x, double& y, const TGeometriaFija& g, double c) {
    const double xn = g.cosS * x - g.sinS * (y + c) + g.cx;
    const double yn = g.sinS * x + g.cosS * (y + c);
    x = xn;
    y = yn;
}

// --- clipping ------------------------------------------------------------------------------
// Cuts the segment to a frame 0..W x 0..H, in place; (0, 0)-(0, 0) when nothing is visible.
void RecortaSegmento(double W, double H, double& X1, double& Y1, double& X2, double& Y2);
