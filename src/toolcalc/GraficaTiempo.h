// SPDX-License-Identifier: GPL-3.0-or-later
// The equation-of-time chart without the window: its formula, its scale, its curve and what
// its readout shows. Minutes are apparent minus mean solar time: positive when the sundial
// is ahead of the clock ("el reloj de sol adelanta"), negative when it is behind ("atrasa").
// Positive values lie below the zero line, and the minute labels carry the same sign.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Equation of time of day d (1 = 1 January; any integer) in minutes, apparent minus mean.
// Its own degrees-to-radians factor 3.14159 / 180, so it differs from EcuacionTiempo by less
// than 0.0002 minutes.
double EcuacionTiempoDia(int d);

// Chart scale in pixels of the picture: day d at x = 30 + round(1.15 d), v minutes at
// y = 140 + 6 v (positive values below the zero line).
int XDeDia(int d);
int YDeMinutos(double v);
// The day under pointer column X: (X - 30) / 1.15 rounded.
int DiaDeX(int X);

// The curve's vertices, day 0 to day 365: it starts at the left edge at its own height.
std::vector<std::pair<int, int>> PuntosCurvaTiempo();

// The minute labels, top to bottom of the picture: text and the y of the line each marks.
struct TEtiquetaMinutos {
    const char* Texto;
    int Y;
};
inline constexpr TEtiquetaMinutos EtiquetasMinutos[9] = {
    {"-20", 20}, {"-15", 50}, {"-10", 80}, {"-5", 110}, {"0", 140}, {"+5", 170}, {"+10", 200}, {"+15", 230}, {"+20", 260},
};
inline constexpr const char* ConvenioTiempo = "+ el reloj de sol adelanta, − atrasa (minutos)";

// "3 feb": the day and month of day d of a common year (days outside 1..365 fall in the
// neighbouring years).
std::string FechaDeDia(int d);

// What the readout shows for the pointer at (X, Y) of the chart.
struct TLectura {
    bool Visible = false;
    int Dia = 0;
    double Valor = 0.0;     // minutes
    int Izquierda = 0;      // readout's left and top edges
    int Arriba = 0;
};
TLectura LeeGrafica(int X, int Y);
