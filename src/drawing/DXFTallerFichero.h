// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop DXF as a file, for the commands (free of the canvas types).
#pragma once

#include <string>

// The workshop DXF of Datos (drawing/DXFTaller.h) as the bytes of a file; Datos is left as it
// was. False when the face cannot be drawn: the reason has been shown through MuestraMensaje.
// Throws EErrorES (data/Escritura.h) when the file cannot be made.
bool HazDXFTaller(bool unaHoraMas, std::string& bytes);
