// SPDX-License-Identifier: GPL-3.0-or-later
// The dial face on any plane at any place (formulas/plano_general.h): tilted planes, walls
// declining past 88 degrees, the tropics. The layers keep their names and their order; every
// line is a sampled path of the tip's shadow, drawn only while the sun lights the face and
// cut to the frame. Vertical walls within 88 degrees outside the tropics never come here.
#pragma once

#include <string>

#include "drawing/DibujoInterno.h"
#include "formulas/plano_general.h"

// Whether a design takes this path: decided here, and read by the layers of a drawing from
// its plane (PlanoDelDibujo(c).general).
bool EsPlanoGeneral(const TDatosReloj& r, const TDatosMundo& m);

// The plane of the design's northern twin and where it sits in a frame of ancho x alto.
TPlanoDibujo PlanoDeDiseno(const TDatosReloj& r, const TDatosMundo& m, double ancho, double alto);
// A vertical wall as its own formulas laid it out in the record: the style's tip stands
// LongitudGnomon * sin(AnguloEstilar) over its foot, which lies down the substyle from the
// dial centre (CentroX, 0).
TPlanoDibujo PlanoDeMuro(const TDatosReloj& r);
// The plane of the drawing in the frame it holds now, whichever path draws it: worked out
// once, and again only when the design's plane, style or frame changes.
const TPlanoDibujo& PlanoDelDibujo(const TContextoDibujo& c);
// The same for a plane drawn by sampling the shadow (stops the drawing where the sun never
// lights the face in the design's hours).
inline const TPlanoDibujo& PlanoDeMarco(const TContextoDibujo& c) { return PlanoDelDibujo(c); }
// Whether the sun at hour angle h and declination delta (radians) casts the tip's shadow on
// the face: above the horizon and over the plane.
bool Iluminado(const TPlanoDibujo& p, double h, double delta);
// Whether a frame point can hold the tip's shadow: the sun that would cast it stands above
// the horizon and over the plane.
bool PuntoIluminado(const TPlanoDibujo& p, double x, double y);
// How far along a -> b (0..1) the horizon's line crosses, for a lit a and a b that is not;
// 1 when b lies below the horizon's line (the sun grazes the face there instead).
double CorteHorizonte(const TPlanoDibujo& p, double ax, double ay, double bx, double by);

// After the frame step: the style in frame units into the record (CentroX the foot's x,
// LongitudGnomon the style's length, or its height when it is parallel to the plane).
void FijaPlanoEnMarco(TContextoDibujo& c);

void DibujaSubestiloPlano(TContextoDibujo& c);
void DibujaCruzPlano(TContextoDibujo& c);
// The date lines of month positions primero..ultimo, as DibujaFechas.
void DibujaFechasPlano(TContextoDibujo& c, int primero, int ultimo);
void DibujaHorasSolaresPlano(TContextoDibujo& c);
// The mean-time hour curves of the days diaInicial..diaFinal, as DibujaHoras: at the legal
// time adelantoMin minutes ahead of the meridian's mean time, on the design's sun.
void DibujaHorasPlano(TContextoDibujo& c, int diaInicial, int diaFinal, int adelantoMin = 0);
// The number of whole hour t, given the ends of its line as the winter and the summer sun cast them.
void NumeraHoraPlano(TContextoDibujo& c, double t, int desfase, double xInvierno, double yInvierno, double xVerano,
                     double yVerano);

// The legend's lines about the plane and its style, numbers as the legend writes them.
struct TTextosPlano {
    std::string plano;  // "Plano: inclinación 30.00 º, declinación 20.00 º O"
    std::string estilo; // the style's length, or its height over its foot when parallel
};
TTextosPlano TextosPlano(const TDatosReloj& r, const TDatosMundo& m);
