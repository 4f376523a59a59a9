// SPDX-License-Identifier: GPL-3.0-or-later
// The real-size template as a file, for the commands (free of the canvas types).
#pragma once

#include <string>

// The template of Datos as the bytes of a PDF file of A4 sheets or, with `svg`, of one SVG
// drawing. False when the face cannot be drawn: the reason has been shown through
// MuestraMensaje. Throws EErrorES (data/FicheroSol.h) when the file cannot be made.
bool HazPlantilla(bool svg, bool unaHoraMas, std::string& bytes);
