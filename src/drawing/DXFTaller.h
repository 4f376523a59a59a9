// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop DXF: the dial at its real size in millimetres, for a laser or a CNC. The face
// is the true-scale template's (the style the parameter window gives, for the full height),
// with its origin at the frame's bottom-left corner and y upwards, one layer per kind of line.
// Today's DXF export (drawing/DXF.h) stays as it is beside it.
#pragma once

#include <string>
#include <vector>

#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"

namespace CapaTaller {
inline constexpr const char* Marco = "MARCO";
inline constexpr const char* Horas = "HORAS";
inline constexpr const char* Fracciones = "FRACCIONES";  // the marks between whole hours
inline constexpr const char* Fechas = "FECHAS";
inline constexpr const char* TiempoMedio = "TIEMPO_MEDIO";
inline constexpr const char* Numeros = "NUMEROS";
inline constexpr const char* Rotulos = "ROTULOS";  // the date lines' labels
inline constexpr const char* Estilo = "ESTILO";    // the style's root and foot
inline constexpr const char* Subestilo = "SUBESTILO";  // the substyle, dashed
inline constexpr const char* Datos = "DATOS";          // the design's data, below the face
// The lines dialists add: Italian, Babylonian and temporary hours, the chosen dates.
inline constexpr const char* Italicas = "ITALICAS";
inline constexpr const char* Babilonicas = "BABILONICAS";
inline constexpr const char* Temporarias = "TEMPORARIAS";
inline constexpr const char* FechasPropias = "FECHAS_PROPIAS";
}  // namespace CapaTaller

struct TPuntoMm {
    double x = 0.0, y = 0.0;
};

// One polyline: at least two vertices, no two consecutive ones closer than DXFTaller::Minimo.
struct TPolilineaTaller {
    std::string capa;
    std::vector<TPuntoMm> puntos;
    bool cerrada = false;
};

// A text on its baseline, from its left end; height in mm.
struct TTextoTaller {
    std::string capa;
    TPuntoMm punto;
    double alto = 0.0;
    std::string texto;
};

struct TDibujoTaller {
    double anchoMm = 0.0, altoMm = 0.0;  // the frame, or the box of the lines
    TPuntoMm origen;                     // the box's lower-left corner
    std::vector<TPolilineaTaller> lineas;
    std::vector<TTextoTaller> textos;
    // Every text written as its glyphs' closed outlines, on the text's layer, not as TEXT.
    bool contornos = false;
};

namespace MensajeTaller {
inline constexpr const char* Dxf = "No se puede crear el DXF de taller";
}  // namespace MensajeTaller

namespace DXFTaller {
// Vertices closer than this (mm) are one: below any machine's step, far below a line's width.
inline constexpr double Minimo = 0.001;
}  // namespace DXFTaller

// Draws the context's design as the workshop drawing: every line cut to the frame, each kind
// on its layer, duplicates left out. False when it cannot be drawn: the reason has been shown
// through MuestraMensaje.
bool DibujaTaller(TDibujoTaller& dibujo, TContextoDibujo& contexto);

// The layers in their file order, each with a colour of its own, so that a laser maps one
// colour to one operation.
struct TCapaTaller {
    const char* nombre;
    TColor color;
    int aci;  // the nearest of the standard colour indices
    bool rayas = false;  // drawn dashed (DASHED)
};
const std::vector<TCapaTaller>& CapasTaller();

// The drawing as the bytes of an AutoCAD 2000 DXF file in millimetres, with the layers
// `capas` (the workshop's by default). Throws EErrorES (data/Escritura.h) when the file
// cannot be made.
std::string DXFDeTaller(const TDibujoTaller& dibujo, const std::vector<TCapaTaller>& capas = CapasTaller());

// A canvas text, hung from its top-left corner (x, y) in mm from the top-left corner of a
// drawing `altoMm` tall, in letters of `alturaLetra` mm: set on its baseline in the
// drawing's mm, y upwards, with the height of its capitals.
TTextoTaller TextoTaller(const char* capa, double x, double y, double alturaLetra, double altoMm, const std::string& texto);
