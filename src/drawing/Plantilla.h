// SPDX-License-Identifier: GPL-3.0-or-later
// The template: the dial face at its real size, to lay the dial out on the wall, as A4 sheets
// in a PDF file or as one SVG file. The face is drawn by the same curve routines as the screen,
// on a canvas whose unit is a hundredth of a millimetre; its style is the one the parameter
// window gives, for the full height of the dial.
#pragma once

#include <string>
#include <vector>

#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"

namespace Plantilla {
inline constexpr int UnidadesPorMm = 100;
inline constexpr int UnidadesPorCm = 10 * UnidadesPorMm;
// Height of letters of `puntos` points, in face units.
inline constexpr double AltoLetra(double puntos) { return puntos * 25.4 / 72.0 * UnidadesPorMm; }
// The capitals and figures of the program's letters are this part of the letters' size tall.
inline constexpr double Mayusculas = 0.73;
// The letters' size, in points, whose figures are `mm` tall.
inline constexpr double PuntosDeAltura(double mm) { return mm / Mayusculas * 72.0 / 25.4; }
inline constexpr int LadoMaximoCm = 2000;
inline constexpr int HojasMaximas = 1000;

// The A4 portrait sheet, in mm from its top-left corner.
inline constexpr double AnchoHoja = 210.0;
inline constexpr double AltoHoja = 297.0;
inline constexpr double Margen = 10.0;
// The piece of the face on each sheet: its window, and the overlap with the next sheet.
inline constexpr double VentanaX = 10.0;
inline constexpr double VentanaY = 24.0;
inline constexpr double AnchoVentana = 172.0;
inline constexpr double AltoVentana = 206.0;
inline constexpr double Solape = 10.0;
// The calibration rulers: 10 cm along x under the window, along y to its right.
inline constexpr double ReglaLargo = 100.0;
inline constexpr double ReglaXx = 10.0, ReglaXy = 236.0;
inline constexpr double ReglaYx = 190.0, ReglaYy = 30.0;
}  // namespace Plantilla

namespace MensajePlantilla {
inline constexpr const char* Dimensiones = "La plantilla necesita una anchura y una altura positivas";
inline constexpr const char* Grande = "La plantilla admite relojes de hasta 2000 cm de lado";
// Followed by the number of sheets.
inline constexpr const char* Hojas = "La plantilla a tamaño real no cabe en 1000 hojas; use la plantilla SVG. Hojas: ";
inline constexpr const char* Pdf = "No se puede crear la plantilla PDF";
// A style parallel to the plane stands on supports at its height: there is no triangle to cut.
inline constexpr const char* EstiloPlano =
    "En este plano el estilo es paralelo a la cara y no tiene triángulo: sosténgalo a la altura que da la plantilla del reloj";
// The analemmatic dial's gnomon is a vertical rod or a person: there is no triangle to cut.
inline constexpr const char* EstiloAnalematico =
    "Un reloj analemático no tiene estilo que cortar: su gnomon es una varilla vertical, o una persona, de la altura que "
    "da la ventana de parámetros";
}  // namespace MensajePlantilla

// The face, in face units with the origin at the frame's top-left corner, y downwards.
struct TCara {
    TLienzoGrabador trazos;
    int ancho = 0, alto = 0;             // the frame: Anchura x Altura
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // everything drawn, frame included
    double gnomonCm = 0.0;               // the style the face is drawn for
    bool paralelo = false;               // its height over the plane: a style parallel to it
    bool estilo = false;                 // the face is the style's triangle (drawing/PlantillaEstilo.h)
    // The design the face shows, as it was before the drawing: the first sheet's data block and
    // the file's title read it.
    TDatosReloj reloj{};
    TDatosMundo mundo;
};

// Draws the real-size face of the context's design on the template target. False when it
// cannot be drawn: the reason has been shown through MuestraMensaje.
bool DibujaCara(TCara& cara, TContextoDibujo& contexto);
// The face of a design, with the windows' hooks `enlace`; the design is left as it was.
bool DibujaCara(TCara& cara, const TDiseno& diseno, const TEnlaceVentanas* enlace = nullptr);

// The cut of the face into sheets, row by row; each window overlaps its neighbours by Solape.
struct THoja {
    int fila = 0, columna = 0;  // from 0
    int x = 0, y = 0;           // the window's top-left corner on the face, face units
};
struct TCorte {
    int filas = 0, columnas = 0;
    std::vector<THoja> hojas;
};
TCorte CortaEnHojas(const TCara& cara);

// Everything on sheet k (from 0) as canvas calls in face units from the sheet's top-left
// corner: the piece of the face inside the window, the marks, the rulers, the map of sheets and,
// on the first sheet, the design's data (cara.reloj and cara.mundo).
void DibujaHoja(TLienzo& hoja, const TCara& cara, const TCorte& corte, int k);

// The whole template as the bytes of a file. Both throw EErrorES (data/FicheroSol.h) when the
// file cannot be made.
std::string PlantillaPdf(const TCara& cara);
std::string PlantillaSvg(const TCara& cara);

// The design's data as the template's first sheet and the workshop DXF write them: place,
// date, author (none for an empty field or the window's placeholder), latitude, longitude,
// declination, size, the style's numbers for a style of gnomonCm, the plane and the clock.
std::vector<std::string> LineasDatosReloj(const TDatosReloj& r, const TDatosMundo& mundo, double gnomonCm);

// The text of the sheet's row and column: "Hoja 2 de 6 · fila 1, columna 2".
std::string TituloHoja(const TCorte& corte, int k);
// Whether a dial of these sides (cm) can be drawn at real size; the reason is shown when not.
bool TamanoPlantillaValido(double anchura, double altura);

// The file's own title, as a viewer shows it: "ORVANTO 1.2 plantilla: Madrid".
std::string TituloPlantilla(bool estilo, const std::string& lugar);
