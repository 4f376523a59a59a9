// SPDX-License-Identifier: GPL-3.0-or-later
// The style's cut template as a file, for the commands (free of the canvas types).
#pragma once

#include <string>

struct TDiseno;

enum class EFormatoEstilo { Pdf, Svg, Dxf };

// The style template of a design as the bytes of a PDF file of A4 sheets, of one SVG drawing
// or of a DXF file in mm (the triangle one closed polyline, drawing/PlantillaEstilo.h). False
// when it cannot be drawn: the reason has been shown through MuestraMensaje. Throws EErrorES
// (data/Escritura.h) when the file cannot be made.
bool HazPlantillaEstilo(EFormatoEstilo formato, const TDiseno& diseno, std::string& bytes);
