// The program's astronomy and dial geometry. Pure functions apart from the record fields and
// CorreccionHoraria that each one names. Angles are radians unless a name says degrees.
#pragma once

#include "data/Datos.h"

// The longitude in degrees, east positive, that the computation last accepted; AnguloHora
// adds it to 15 * t.
extern double CorreccionHoraria;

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
double AnguloHora(double t, double D, double fi);        // dial (mean) hour, with CorreccionHoraria
double AnguloHoraSolar(double t, double D, double fi);   // apparent solar hour at the place
double CalculaCentroHiperbola(double delta, double L, double e);
double CalculaSemiejeReal(double delta, double L, double e);
double CalculaSemiejeConjugado(double b, double delta, double e);
// Where the hour line theta meets the current hyperbola of Datos, in hyperbola axes:
// writes Datos.PuntoCorteX/Y; (0, 0) when it misses.
void CortaHiperbola(double theta);
// Equation-of-time step: writes PuntoHora*, PuntoDesplazado*; device units per minute.
double DesplazamientoHora(double t, double N);
// Tangent direction of the current hyperbola at (x, y): writes Datos.TangenteX/Y.
void TangenteHiperbola(double x, double y);
// Hyperbola axes -> frame coordinates, in place.
void TransformaPunto(double& x, double& y);

// --- the same geometry for the curve tracers, with what stays fixed computed once ---------
// The same operations in the same order as the functions above, so every result is the same
// to the last bit; only the trigonometry of values that do not change is taken out. These
// read and write no global.
// The wall, the latitude, the substyle, the dial centre and the hour correction of a drawing.
struct TGeometriaFija {
    double cosD, sinD, cosFi, tanFi;  // of Declinacion and Latitud
    double cosS, sinS;                // of AnguloSubestilar
    double s;                         // AnguloSubestilar
    double cx;                        // CentroX
    double correccion;                // CorreccionHoraria
};
TGeometriaFija PreparaGeometria();  // of Datos and CorreccionHoraria
// An hour line as CortaHiperbola meets it: psi = s + theta and its cosine and sine.
struct THoraCorte {
    double psi, C, S;
};
THoraCorte PreparaCorte(double theta, const TGeometriaFija& g);
// A date hyperbola: SemiejeConjugado, SemiejeReal, CentroHiperbola.
struct THiperbola {
    double a, b, c;
};
// The points DesplazamientoHora leaves in Datos (PuntoCorte*, PuntoHora*, PuntoDesplazado*).
struct TPuntosHora {
    double corteX, corteY, horaX, horaY, desplazadoX, desplazadoY;
    // Into PuntoCorte*, PuntoHora*, PuntoDesplazado* of Datos.
    void PonEnDatos() const {
        Datos.PuntoCorteX = corteX;
        Datos.PuntoCorteY = corteY;
        Datos.PuntoHoraX = horaX;
        Datos.PuntoHoraY = horaY;
        Datos.PuntoDesplazadoX = desplazadoX;
        Datos.PuntoDesplazadoY = desplazadoY;
    }
};
// AnguloHora (t, Datos.Declinacion, Datos.Latitud).
double AnguloHora(double t, const TGeometriaFija& g);
// CortaHiperbola into (x, y), atanAB = atan(a / b); a cut with sin psi = 0 leaves (x, y) as
// they were, as CortaHiperbola leaves PuntoCorte*.
void CortaHiperbola(const THoraCorte& h, double atanAB, const THiperbola& hip, double& x, double& y);
// DesplazamientoHora (t, N) where hora is the cut of AnguloHora (t); p.corte* is read too (see
// CortaHiperbola).
double DesplazamientoHora(double t, double N, const TGeometriaFija& g, const THoraCorte& hora, double atanAB,
                          const THiperbola& hip, TPuntosHora& p);
// TransformaPunto (x, y) for a hyperbola centred at c.
void TransformaPunto(double& x, double& y, const TGeometriaFija& g, double c);

// --- clipping ------------------------------------------------------------------------------
// Cuts the segment to 0..MarcoAncho x 0..MarcoAlto of Datos, in place;
// (0, 0)-(0, 0) when nothing is visible.
void RecortaSegmento(double& X1, double& Y1, double& X2, double& Y2);
// The same for a frame W x H.
void RecortaSegmento(double W, double H, double& X1, double& Y1, double& X2, double& Y2);
