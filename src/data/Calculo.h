// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the parameter window's values and computing the dial's characteristics.
#pragma once

#include <string>
#include <vector>

#include "data/Diseno.h"

// The values of the parameter window, named after its controls, with its defaults.
// Edit boxes hold their text (UTF-8); check boxes and radios their checked state;
// sliders their position; spin boxes their value.
struct TParametrosReloj {
    // Page "Localización y Dimensiones"
    std::string EdLatitudUni = "45";
    std::string EdLatitudDec = "40";
    bool N = true;
    bool S = false;
    std::string EdLongitudUni = "7";
    std::string EdLongitudDec = "66";
    bool E = false;
    bool W = true;
    std::string EdDeclinacionUni = "0";
    std::string EdDeclinacionDec = "0";
    bool ED = true;
    bool WD = false;
    // The plane's tilt in degrees with decimals ("." or ","): 0 a vertical wall, positive
    // reclines the face up to 90 (horizontal), negative inclines it forward down to -60.
    std::string EdInclinacion = "0";
    // The kind of dial (TipoReloj): 0 the polar-style dial, 1 a horizontal analemmatic dial
    // whose ellipse fits Anchura x Altura; the plane's boxes do not apply to it.
    int EdTipo = 0;
    std::string EdAltura = "100";
    std::string EdAnchura = "140";
    std::string EdEstilar;      // result boxes, as the window shows them
    std::string EdSubestilar;
    std::string EdGnomon;
    bool EstiloParalelo = false;  // shown with the boxes: EdGnomon is the style's height over the plane
    bool PlanoHorizontal = false; // shown with the boxes: EdSubestilar counts from the noon line
    bool Analematico = false;     // shown with the boxes: they hold the semi-axes and the gnomon's height
    // Page "Propiedades del Dibujo"
    bool Inviernoprimavera2 = true;
    bool Veranootono2 = true;
    bool CheckHiperbolas = true;
    int EdMes = 3;              // 0..4
    bool CheckLineasCompletas = false;
    bool CheckRotulos = false;  // the date lines labelled
    int EdHoraInicio = 7;       // 4..12, morning hour
    int EdHoraFinal = 7;        // 0..9, afternoon hour
    int EdPrecision2 = 7;       // 7..9
    int EdSeparaciones2 = 3;    // 0..4
    // Page "Descripción del reloj"
    std::string EdLugar = "<LUGAR>";
    std::string EdFecha = "<FECHA>";
    std::string EdAutor = "<AUTOR>";
    std::string EdComentario;
    // Page "Horas Adelanto"
    bool UnaHoraMas = false;
    bool DosHorasMas = true;
    // The dial's clock: the mean time of the reference meridian (degrees to the hundredth, east
    // positive, -180..180) and the minutes the legal time runs ahead of it in winter
    // ("UnaHoraMas") and in summer ("DosHorasMas"); the zone they came from, an IANA name or empty.
    double EdMeridiano = 0.0;
    int EdAdelantoInvierno = 60;  // minutes, -720..840 (-12:00..+14:00)
    int EdAdelantoVerano = 120;
    std::string EdZona;
    // Page "Propiedades del Dibujo": the accurate sun of a year (0: the mean of a leap cycle)
    // and both legal times on each hour line.
    bool CheckSolPreciso = false;
    int EdAnio = 0;  // 0 or 1000..3000
    bool CheckDobleEscala = false;
    // Page "Propiedades del Dibujo": the hour lines for the meridian's mean time, the noon
    // mean-time curve alone, the Italian, Babylonian and temporary hours, and up to six date
    // lines of the user's own days, "dd-mm" separated by commas ("15-03,04-07").
    bool CheckCorreccionLongitud = false;
    bool CheckMediodia = false;
    bool CheckItalicas = false;
    bool CheckBabilonicas = false;
    bool CheckTemporarias = false;
    std::string EdFechas;
    // The workshop's outputs (mm; 0 for each one's default): the height of the real-size
    // texts, the texts as glyph outlines, the style plate's thickness, the printed plate's.
    double EdAlturaTexto = 0.0;
    bool CheckContornos = false;
    double EdGrosor = 0.0;
    double EdGrosorPlaca = 0.0;
    bool operator==(const TParametrosReloj&) const = default;
};

// The whole-number parse of every numeric box: leading spaces, an optional sign and decimal
// digits, or hexadecimal after "$", "x", "X", "0x", "0X"; the whole text, 32-bit signed range.
bool LeeEntero(const std::string& texto, int& valor);

// A decimals box read as typed: its digits after the point, "05" -> 0.05, "5" -> 0.5,
// "50" -> 0.50. It accepts what LeeEntero accepts (blanks, a sign, which counts for
// nothing, a hexadecimal number, which keeps the reading of its value's digits); false
// otherwise.
bool LeeDecimales(const std::string& texto, double& fraccion);
// The reading before the digits were taken as typed: the value's own digits, so that "05"
// and "005" were 0.5.
bool LeeDecimalesAntiguos(const std::string& texto, double& fraccion);

// A field of an opened design whose decimals box now reads differently than when the design
// was computed (its record holds the old reading): the field's name ("Latitud", "Longitud",
// "Declinacion"), the box's text, and the angle in degrees read both ways (without sign).
struct TDecimalesCambiados {
    std::string campo;
    std::string decimales;
    double antes = 0.0, ahora = 0.0;
};
std::vector<TDecimalesCambiados> DecimalesCambiados(const TDiseno& d);
// What an opened design says once when its decimals read differently now: a line for the
// change and one for each field with both values; empty when nothing changed.
std::string AvisoDecimales(const std::vector<TDecimalesCambiados>& cambios);

// Which input a refusal is about, in the order the computation checks them.
enum class ECampoRechazado {
    Latitud,
    Longitud,
    Meridiano,         // the longitude beyond 15 degrees of a meridian typed without a zone
    Declinacion,
    DeclinacionPlano,  // beyond what a wall facing any way allows
    Inclinacion,
    SinSol,            // the sun never lights the face in the chosen hours
    Altura,
    Anchura,
    Dimension,
    Fechas,  // the chosen dates
    Generico
};

struct TRechazo {
    ECampoRechazado campo = ECampoRechazado::Generico;
    std::string mensaje;  // exactly as shown
};

// What one computation gives: the new design, or a refusal and the design it leaves.
struct TCalculo {
    bool aceptado = false;
    // Accepted: the design of the window's values. Refused: the base as it was, apart from what
    // the checks that had passed have already settled (the hour correction and the longitude's
    // side once the longitude has passed, the declination's side once the declination has),
    // and the legal-time choice, which is the window's.
    TDiseno diseno;
    TRechazo rechazo;         // when refused
    // The three result boxes as the window shows them; on a refusal they are p's own.
    std::string estilar, subestilar, gnomon;
    bool estiloParalelo = false;   // accepted: the gnomon box is the style's height over the plane
    bool planoHorizontal = false;  // accepted: the substylar box counts from the noon line
    // Accepted analemmatic dial: the boxes hold its semi-major axis, semi-minor axis and the
    // gnomon's height, in cm.
    bool analematico = false;
};

// Checks the values in their fixed order (|longitude| <= 180 and, without a zone, the longitude
// against the typed reference meridian: |longitude - EdMeridiano| <= 15; a zone's offset is the
// real clock of its places, however far from its meridian) and computes the design from them on
// top of `base`, the design they edit: fields the window does not hold (the frame of the last
// drawing, reserved bytes, the bytes past a text's length) come from it. Shows nothing, writes
// nothing but its result.
TCalculo CalculaDiseno(const TParametrosReloj& p, const TDiseno& base);

// The place of p read as the computation reads it: whole degrees plus the decimals box as a
// fraction of its digits; latitude negative with "S", longitude negative with "W". False when
// a box is not a whole number as LeeEntero reads one; the range is not checked here.
bool LeeLugar(const TParametrosReloj& p, double& latitud, double& longitud);

// The window's values of a design, as opening it refills the window: texts, options, height
// and width as whole numbers, slider and spin positions; the result boxes are emptied; the
// hemisphere, meridian, hours ahead and zone come from the world block; the hours-ahead choice
// is left as it is.
void CopiaDisenoAParametros(const TDiseno& d, TParametrosReloj& p);

// The messages, exactly as shown.
namespace Mensaje {
inline constexpr const char* Latitud = "LATITUD no valida. (Latitud debe ser menor que 80º)";
inline constexpr const char* LatitudAnalematico =
    "LATITUD no valida para un reloj analemático. (Debe estar entre 5º y 80º: más cerca del ecuador la elipse "
    "se aplana en una línea)";
inline constexpr const char* GrosorAnalematico =
    "El grosor del estilo no se aplica a un reloj analemático: su gnomon es una varilla vertical, sin placa que "
    "parta el reloj en dos mitades (déjelo en 0)";
inline constexpr const char* Longitud = "LONGITUD no valida.";
// Beyond 15 degrees of the meridian typed on the "Horas Adelanto" page, no zone chosen.
inline constexpr const char* LongitudMeridiano =
    "LONGITUD no valida. (Debe quedar a menos de 15º del meridiano de referencia: elija la zona horaria "
    "del lugar o escriba su meridiano en la página \"Horas Adelanto\")";
// Also for a box that is not a number: walls and planes may decline up to 180 degrees.
inline constexpr const char* Declinacion = "DECLINACION no valida. (Debe estar entre 0º y 180º)";
// Beyond the limits of a tilted plane or a wall facing any way.
inline constexpr const char* DeclinacionPlano = "DECLINACION no valida. (Debe estar entre 0º y 180º)";
inline constexpr const char* Inclinacion = "INCLINACION no valida. (Debe estar entre -60º y 90º)";
inline constexpr const char* SinSolPlano = "El sol no ilumina la cara del reloj en las horas elegidas";
inline constexpr const char* Altura = "ALTURA no valida. (Debe ser un número entero)";
inline constexpr const char* Anchura = "ANCHURA no valida. (Debe ser un número entero)";
inline constexpr const char* Dimension = "ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT<10)";
inline constexpr const char* Fechas = "FECHAS no válidas. (Hasta 6 fechas dd-mm separadas por comas, p. ej. 15-03,04-07)";
inline constexpr const char* Generico = "Debe introducir un valor válido de la Anchura";
inline constexpr const char* FicheroCorrompido = "Fichero Corrompido !!!";
}  // namespace Mensaje
