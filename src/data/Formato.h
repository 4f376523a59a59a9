// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-point numbers with "." as decimal point, whatever the locale: the result boxes
// (4 decimals in 10), the printed legend (2 in 10) and the DXF file (4 in 12).
#pragma once

#include <string>

// Right-aligned in at least `ancho` characters; a longer number takes the room it needs.
// A non-finite value is written as "NAN", "INF" or "-INF", right-aligned.
std::string FormateaFijo(double valor, int decimales, int ancho);
// A decimal number with ".", an optional leading "+", nothing around it, finite.
bool LeeReal(const std::string& texto, double& v);
// The same text appended to `destino`.
void AnadeFijo(std::string& destino, double valor, int decimales, int ancho);
