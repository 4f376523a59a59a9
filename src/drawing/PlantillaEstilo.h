// SPDX-License-Identifier: GPL-3.0-or-later
// The style's cut template: the right triangle of style, substyle and support at real size,
// as the maker cuts it from sheet metal, with its stylar angle, the lengths in millimetres,
// where the support's foot stands on the dial and a 10 cm ruler. The style is the one the
// parameter window gives (for the full height of the dial), as on the dial's template; the
// sheets are the dial template's A4 sheets, with its overlap and marks.
#pragma once

#include <string>
#include <vector>

#include "drawing/Dibujo.h"
#include "drawing/Plantilla.h"

// The triangle of a design, in mm. The style runs from the dial centre C to the tip T, the
// substyle from C to the foot F of the support, the support from F up to T, square to the
// dial's plane (a wall, or any tilted plane whose style meets it).
struct TTrianguloEstilo {
    double estilo = 0.0, subestilo = 0.0, soporte = 0.0;  // mm
    double anguloEstilar = 0.0;                           // degrees, at C
    // F on the dial: mm from the frame's top-left corner, x rightwards, y downwards.
    double pieX = 0.0, pieY = 0.0;
};
// Throws EFalloCalculo when a tilted plane is never lit.
TTrianguloEstilo TrianguloEstilo(const TDatosReloj& reloj, const TDatosMundo& mundo);

// The triangle's corner C stands this far (mm) from the face's top and left edges.
inline constexpr double MargenEstilo = 15.0;

// The pens of the three sides: the style red, the substyle blue, the support green; the
// ruler black.
namespace ColorEstilo {
inline constexpr TColor Estilo{255, 0, 0};
inline constexpr TColor Subestilo{0, 0, 255};
inline constexpr TColor Soporte{0, 160, 0};
}  // namespace ColorEstilo

// Draws the triangle, its texts and the ruler as a face (drawing/Plantilla.h) for the
// template's sheets. False when the design cannot be drawn: the reason has been shown.
// A style parallel to the plane has no centre and no triangle: refused with its reason.
// `triangulo`, when given, gets the triangle drawn.
bool DibujaCaraEstilo(TCara& cara, const TDatosReloj& reloj, const TDatosMundo& mundo,
                      TTrianguloEstilo* triangulo = nullptr);

// The style's DXF: the triangle as one closed polyline on CORTE, in mm with C at the origin,
// the substyle along x and T above F; the face's marks (the angle's arc, the square corner,
// the ruler) on MARCAS and its texts on TEXTOS, where the face has them.
namespace CapaEstilo {
inline constexpr const char* Corte = "CORTE";
inline constexpr const char* Marcas = "MARCAS";
inline constexpr const char* Textos = "TEXTOS";
}  // namespace CapaEstilo
struct TDibujoTaller;
struct TCapaTaller;
// The face drawn by DibujaCaraEstilo for the triangle t, as the style's DXF drawing.
TDibujoTaller DibujoEstiloTaller(const TCara& cara, const TTrianguloEstilo& t);
const std::vector<TCapaTaller>& CapasEstilo();
