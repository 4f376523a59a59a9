// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop DXF as a file, for the commands (free of the canvas types).
#pragma once

#include <string>

struct TDiseno;
struct TEnlaceVentanas;

// The workshop DXF of a design (drawing/DXFTaller.h) as the bytes of a file; the design is
// left as it was. False when the face cannot be drawn: the reason has been shown through
// MuestraMensaje. Throws EErrorES (data/Escritura.h) when the file cannot be made. The windows
// pass their hooks in `enlace`.
bool HazDXFTaller(const TDiseno& diseno, std::string& bytes, const TEnlaceVentanas* enlace = nullptr);
