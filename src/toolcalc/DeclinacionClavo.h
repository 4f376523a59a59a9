// SPDX-License-Identifier: GPL-3.0-or-later
// A plane's declination and inclination from the shadow of a nail (or any rod) driven square
// into it: at a known instant the shadow of the nail's tip falls `derecha` to the right of the
// nail's foot and `abajo` down the plane (its line of steepest slope, looking at the face from
// in front; on a horizontal plane, towards the side taken as its foot), and the nail stands
// `largo` out of the face, all three in one unit.
//
// Degrees. The declination is counted as the wall tool counts it (from the south, east
// positive; south of the equator from the north); the inclination as the dial's: 0 a vertical
// wall, positive reclining towards the sky up to 90 (horizontal), negative inclining forward.
//
// One mark fixes the sun's direction in the plane, which two planes may share: the one whose
// inclination agrees with the other marks (or, alone, lies nearer a wall or a horizontal
// plane) is taken, and the other is kept for the user to see.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "toolcalc/DeclinacionPared.h"

struct TMarcaClavo {
    TObservacionPared cuando;  // date, time, zone and place (its mu unused)
    double largo = 0, derecha = 0, abajo = 0;
};

struct TPlanoMedido {
    double declinacion = 0, inclinacion = 0;
};

struct TResultadoClavo {
    bool aceptada = false;
    std::string motivo;             // why it was refused, for the user
    TPlanoMedido plano;             // meaningful when accepted
    bool hayOtro = false;           // a second plane casts the same mark
    TPlanoMedido otro;
    double porMilimetro = 0;        // degrees the answer moves for 1 mm in any of the three lengths (in mm)
    TResultadoPared sol;            // the instant and the sun's position
};

// Both planes a mark admits, before one is chosen: false with the reason when none.
std::vector<TPlanoMedido> PlanosDeMarca(const TMarcaClavo& m, TResultadoPared& sol, std::string& motivo);
// Each mark's plane, chosen among the two it may admit by what the others agree on.
std::vector<TResultadoClavo> CalculaMarcas(const std::vector<TMarcaClavo>& marcas);

struct TResumenClavo {
    int aceptadas = 0;
    TPlanoMedido media;
    double dispersionDeclinacion = 0, dispersionInclinacion = 0;  // sample standard deviations
};
TResumenClavo ResumeClavo(const std::vector<TResultadoClavo>& resultados);

// "12.40": two decimals.
std::string FormateaInclinacion(double inclinacion);

// The marks of a CSV text with the header fecha,hora,zona,latitud,longitud,largo,derecha,abajo.
bool LeeCsvClavo(std::istream& entrada, std::vector<TMarcaClavo>& marcas, std::string& error);
