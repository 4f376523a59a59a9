// SPDX-License-Identifier: GPL-3.0-or-later
// The analemmatic dial of a design: its ellipse, hour points numbered in legal time, date
// scale and gnomon, in centimetres on the ground (x east, y north, from the ellipse's centre).
// The formulas are formulas/analematico.h; this adds the design's place, clock and sun.
#pragma once

#include <string>
#include <vector>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "formulas/analematico.h"

inline bool EsAnalematico(const TDatosMundo& m) { return m.Tipo == TipoReloj::Analematico; }

struct THoraAnalematica {
    double hora = 0.0;   // the legal hour the point is numbered with (7, 7.5, 13...), 0..24
    double otra = 0.0;   // with both legal times, the other one's number; else equal to hora
    double angulo = 0.0; // hour angle, radians, positive after noon
    bool entera = false;
    TPuntoSuelo punto;   // cm
};

// A mark of the date scale.
enum class EFechaAnalematica { PrimeroDeMes, Equinoccio, SolsticioJunio, SolsticioDiciembre };
struct TFechaAnalematica {
    EFechaAnalematica tipo = EFechaAnalematica::PrimeroDeMes;
    int mes = 0;               // 1..12 for the first of a month
    double declinacion = 0.0;  // degrees
    TPuntoSuelo punto;         // cm, on the minor axis
};

struct TAnalematico {
    double latitud = 0.0;      // radians, south negative
    double ancho = 0.0, alto = 0.0;  // the frame, cm
    double M = 0.0, m = 0.0;   // semi-major and semi-minor axes, cm
    double altura = 0.0;       // the gnomon's height, cm
    double declinacionMin = 0.0, declinacionMax = 0.0;  // of the scale's ends, degrees
    std::vector<THoraAnalematica> horas;
    std::vector<TFechaAnalematica> fechas;
};

// The share of the year's day-hours (each drawn whole hour of each day with the sun up) at which
// the stated gnomon height's shadow reaches the ellipse.
inline constexpr double ParteDelAnioQueAlcanza = 0.8;

// The dial of the record's place and frame (Latitud, Anchura, Altura, HoraInicio, HoraFinal,
// Separaciones), the world block's hemisphere, clock and sun, the hour correction and the
// legal-time choice.
TAnalematico GeometriaAnalematica(const TDatosReloj& r, const TDatosMundo& m, double correccion, bool unaHoraMas);
// Without the gnomon's height, which samples the whole year: for the drawings.
TAnalematico GeometriaAnalematicaSinAltura(const TDatosReloj& r, const TDatosMundo& m, double correccion,
                                           bool unaHoraMas);

// The sun's declination of a calendar day as the dial's date scale takes it (the design's
// mean or true sun, at noon), degrees.
double DeclinacionDelDia(const TDatosMundo& m, int anio, int mes, int dia, double longitud);

// The hour angle (radians) of a legal time `hora` (hours, 0..24) of a clock `adelantoMin`
// minutes ahead of the meridian's mean time, `correccion` degrees east of it; apparent solar
// time, without the equation of time.
double AnguloDeHoraLegal(double hora, int adelantoMin, double correccion);
