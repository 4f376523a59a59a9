// SPDX-License-Identifier: GPL-3.0-or-later
// The real-size template as a file, for the commands (free of the canvas types).
#pragma once

#include <string>

struct TDiseno;
struct TEnlaceVentanas;

// The template of a design as the bytes of a PDF file of A4 sheets or, with `svg`, of one SVG
// drawing. False when the face cannot be drawn: the reason has been shown through
// MuestraMensaje. Throws EErrorES (data/FicheroSol.h) when the file cannot be made.
// The windows pass their hooks in `enlace`.
bool HazPlantilla(bool svg, const TDiseno& diseno, std::string& bytes, const TEnlaceVentanas* enlace = nullptr);
