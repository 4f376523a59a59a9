// SPDX-License-Identifier: GPL-3.0-or-later
// The printable model: the dial plate, the frame's size and a thickness the maker sets, with
// every line and text of the workshop drawing (drawing/DXFTaller.h) engraved into its face,
// and the gnomon, the style's triangle as a plate of the style's thickness, as a separate
// solid standing where it stands. Millimetres, the face's x and y as the workshop DXF's
// (origin at the frame's bottom-left corner), z up out of the face; binary STL.
//
// The engraving is worked out in the plane: the lines offset to grooves (Clipper) and merged
// with the glyphs' outlines, then the face triangulated with every groove's edge kept
// (CGAL's constrained Delaunay triangulation); the plate's top, the grooves' floors, their
// walls and the plate's sides and bottom share their vertices, so each solid is closed.
#pragma once

#include <array>
#include <string>
#include <vector>

struct TDiseno;
struct TEnlaceVentanas;
struct TDibujoTaller;
struct TTrianguloEstilo;

// A closed solid: vertices (mm) and triangles counter-clockwise seen from outside.
struct TSolido {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::array<int, 3>> triangulos;
};

namespace ModeloSTL {
inline constexpr double AnchoSurco = 1.0;    // mm: the grooves of the lines
inline constexpr double Profundidad = 0.8;   // mm, at most 40 % of the plate
inline constexpr double MargenSurco = 1.0;   // mm: no groove closer to the plate's sides
inline constexpr double GrosorGnomon = 3.0;  // mm, when the design gives no style thickness
}  // namespace ModeloSTL

namespace MensajeSTL {
inline constexpr const char* Analematico =
    "El reloj analemático no tiene estilo que imprimir: su gnomon es una persona o una varilla vertical";
}  // namespace MensajeSTL

// The engraved plate of a workshop drawing, `grosor` mm thick, grooves `profundidad` deep.
TSolido PlacaGrabada(const TDibujoTaller& dibujo, double grosor, double profundidad);
// The gnomon: the triangle with its root at `raiz` and its foot at `pie` on the face (mm of
// the workshop DXF), the tip `t.soporte` over the foot, `grosor` thick across the substyle,
// standing on a face at height z0.
TSolido Gnomon(const TTrianguloEstilo& t, std::array<double, 2> raiz, std::array<double, 2> pie, double grosor, double z0);
// The solids as the bytes of a binary STL file.
std::string BytesSTL(const std::vector<TSolido>& solidos);

// The model of a design as the bytes of a binary STL file; the design is left as it was.
// False when it cannot be made: the reason has been shown through MuestraMensaje. Throws
// EErrorES (data/Escritura.h) when the file cannot be made.
bool HazSTL(const TDiseno& diseno, std::string& bytes, const TEnlaceVentanas* enlace = nullptr);
