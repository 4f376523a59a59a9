// SPDX-License-Identifier: GPL-3.0-or-later
// The style's cut template as a file, for the commands (free of the canvas types).
#pragma once

#include <string>

struct TDiseno;

// The style template of a design as the bytes of a PDF file of A4 sheets or, with `svg`, of
// one SVG drawing. False when it cannot be drawn: the reason has been shown through
// MuestraMensaje. Throws EErrorES (data/Escritura.h) when the file cannot be made.
bool HazPlantillaEstilo(bool svg, const TDiseno& diseno, std::string& bytes);
