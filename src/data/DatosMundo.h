// SPDX-License-Identifier: GPL-3.0-or-later
// The design's fields beyond the 504-byte record: hemisphere, reference meridian, the hours
// ahead of the meridian's mean time, the time zone they came from, the sun the dial is drawn
// for, the scale of both legal times, date labels and the plane's inclination. In a .sol file
// they follow the record in a versioned block; a design with the default values writes no
// block, so its file is the plain 504-byte record.
//
// Block layout, little-endian, starting at byte 504 of the file:
//   +0   4  tag "OVMU"
//   +4   2  version (1, 2 or 3); a later version only appends fields
//   +6   2  L, the number of field bytes that follow
//   +8   L  fields of version 1:
//             +0 1  hemisphere: 0 north, 1 south
//             +1 2  meridian, whole degrees east positive, -180..180 (signed; the nearest
//                   whole degree in a version-2 block)
//             +3 1  hours ahead in winter, -12..14 (signed; the nearest whole hour in v2)
//             +4 1  hours ahead in summer, -12..14 (signed)
//             +5 1  Z, length of the zone name, 0..64
//             +6 Z  IANA zone name, ASCII letters, digits and "/_+-"
//           fields of version 2, after them:
//             +0 4  meridian in hundredths of a degree, -18000..18000 (signed)
//             +4 2  minutes ahead in winter, -720..840 (signed)
//             +6 2  minutes ahead in summer, -720..840 (signed)
//             +8 1  flags: bit 0 true sun, bit 1 both legal times, bit 2 date labels
//             +9 2  year of the true sun, 0 (a mean year) or 1000..3000
//            +11 4  plane inclination in hundredths of a degree, -18000..18000 (signed)
//           fields of version 3, after them:
//            +15 1  kind of dial: 0 polar style, 1 analemmatic
//           fields of version 4, after them:
//             +0 1  flags: bit 0 hour lines for the meridian's mean time, bit 1 the noon
//                   mean-time curve alone, bit 2 Italian, bit 3 Babylonian, bit 4 temporary hours
//             +1 1  F, the number of chosen dates, 0..6
//             +2 2F each date: day 1..31, month 1..12 (a real day of a leap year)
//           fields of version 5, after them:
//             +0 4  height of the real-size texts in hundredths of a mm, 0 (the default) or
//                   50..100000 (signed)
//             +4 1  flags: bit 0 the workshop texts as glyph outlines
//             +5 4  the style plate's thickness in hundredths of a mm, 0..10000 (signed)
//             +9 4  the printed dial plate's thickness in hundredths of a mm, 0 (the default)
//                   or 50..20000 (signed)
//   +8+L 4  CRC-32 (the zlib one) of the bytes +0 .. +8+L
//
// The writer writes version 1 when the design needs nothing of version 2 (whole degrees,
// whole hours, the options off), version 2 when it needs nothing of version 3 (a polar
// dial), version 3 when it needs nothing of version 4 (none of its lines) and version 4 when
// it needs nothing of version 5 (the workshop's defaults), so such files stay as they were. A block whose tag is there
// but that is cut, fails its checksum or holds a value out of range is ignored as a whole, with
// Mensaje::BloqueDanado: the design opens from its record as a northern one at Greenwich. A
// version-1 reader takes the first fields of a later block and skips the rest, as a version-2
// reader does with a version-3 block.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What a file of a later version held that this version cannot read: its bytes after the
// record, kept so that saving the design unchanged writes them back (see data/FicheroSol.h).
struct TRestoMundo {
    std::string bytes;   // everything after the record as read: block, unknown fields, tail
    std::string huella;  // the design as it was read (HuellaDiseno)
    bool operator==(const TRestoMundo&) const = default;
    bool Vacio() const { return bytes.empty(); }
};

// A day of the year without its year, as the user chooses it for a date line ("15-03").
struct TFechaPropia {
    int dia = 1, mes = 1;
    bool operator==(const TFechaPropia&) const = default;
};

struct TDatosMundo {
    bool Sur = false;
    double Meridiano = 0.0;       // degrees east positive, to the hundredth, -180..180
    int AdelantoInviernoMin = 60;  // minutes ahead of the meridian's mean time, -720..840
    int AdelantoVeranoMin = 120;
    std::string Zona;
    bool SolPreciso = false;  // draw for the accurate sun of the year Anio
    int Anio = 0;             // 0: the mean of the leap cycle 2024-2027; or 1000..3000
    bool DobleEscala = false; // number each hour line in winter and summer legal time
    bool Rotulos = false;     // the date lines labelled (CheckRotulos)
    // The plane's tilt from the vertical, degrees: positive reclines the face towards the sky
    // (90 a horizontal dial), negative inclines it forward, down to RangoMundo::InclinacionMin.
    double Inclinacion = 0.0;
    int Tipo = 0;  // the kind of dial, TipoReloj
    // The straight hour lines at the meridian's mean time (the place's longitude from it taken
    // in), numbered in legal time: only the equation of time is left (CheckCorreccionLongitud).
    bool CorreccionLongitud = false;
    bool Mediodia = false;  // of the mean-time curves, only noon's (CheckMediodia)
    // Italian, Babylonian and temporary hour lines (CheckItalicas, CheckBabilonicas, CheckTemporarias).
    bool Italicas = false, Babilonicas = false, Temporarias = false;
    std::vector<TFechaPropia> Fechas;  // date lines of the user's own days (EdFechas), up to FechasMax
    // The workshop's outputs: the height of the hour numbers and labels at real size (mm of the
    // capitals; 0, today's: about 1 % of the dial's height), every text of the workshop DXF and
    // the real-size SVG as the glyphs' outlines, the style plate's thickness (mm; 0, a thin
    // style; the printed model's gnomon takes it), and the printed dial plate's thickness (mm;
    // 0, RangoMundo::GrosorPlacaPorDefecto).
    double AlturaTexto = 0.0;
    bool Contornos = false;
    double Grosor = 0.0;
    double GrosorPlaca = 0.0;
    TRestoMundo Resto;
    // The fields without Resto.
    bool MismosCampos(const TDatosMundo& o) const;
    bool operator==(const TDatosMundo&) const = default;
    // True for the values every design had before these fields existed (Resto aside).
    // The labels are a drawing choice, not the dial's clock: they leave the legend as it was
    // (the block still keeps them, see CodificaBloqueMundo).
    bool PorDefecto() const {
        TDatosMundo m = *this;
        m.Rotulos = false;
        m.QuitaLineasPropias();
        // the workshop's choices are not the clock either
        m.AlturaTexto = m.Grosor = m.GrosorPlaca = 0.0;
        m.Contornos = false;
        return m.MismosCampos(TDatosMundo{});
    }
    // The lines chosen beyond the equal hours and the zodiac, and the corrected hour lines: a
    // drawing's choices too, which the legend names on their own line.
    bool HayLineasPropias() const {
        return CorreccionLongitud || Mediodia || Italicas || Babilonicas || Temporarias || !Fechas.empty();
    }
    void QuitaLineasPropias() {
        CorreccionLongitud = Mediodia = Italicas = Babilonicas = Temporarias = false;
        Fechas.clear();
    }
};

// The kinds of dial: the polar-style dial of a wall or any plane, and the horizontal
// analemmatic dial whose gnomon is a vertical rod or a person.
namespace TipoReloj {
inline constexpr int Polar = 0;
inline constexpr int Analematico = 1;
inline constexpr int Maximo = Analematico;
}  // namespace TipoReloj

namespace RangoMundo {
inline constexpr int MeridianoMin = -180, MeridianoMax = 180;
inline constexpr int AdelantoMin = -12, AdelantoMax = 14;  // whole hours, the version-1 fields
inline constexpr int AdelantoMinMin = -720, AdelantoMinMax = 840;
inline constexpr int AnioMin = 1000, AnioMax = 3000;
inline constexpr std::size_t ZonaMax = 64;
// A face that looks further down than this sees the sun only within 30 degrees of the horizon.
inline constexpr double InclinacionMin = -60.0, InclinacionMax = 90.0;
// The workshop's sizes, mm; 0 is each one's default.
inline constexpr double AlturaTextoMin = 0.5, AlturaTextoMax = 1000.0;
inline constexpr double GrosorMax = 100.0;
inline constexpr double GrosorPlacaMin = 0.5, GrosorPlacaMax = 200.0, GrosorPlacaPorDefecto = 5.0;
inline constexpr std::size_t FechasMax = 6;
}  // namespace RangoMundo

// Whether day-month is a day of a leap year's calendar (29-02 included).
bool FechaPropiaValida(const TFechaPropia& f);
// "15-03,04-07" -> the dates; blanks around each are allowed, an empty text is no date. False
// (and `fechas` untouched) for anything else: a malformed or impossible date, more than FechasMax.
bool LeeFechasPropias(const std::string& texto, std::vector<TFechaPropia>& fechas);
// The dates as LeeFechasPropias reads them back: "15-03,04-07".
std::string TextoFechasPropias(const std::vector<TFechaPropia>& fechas);

// A meridian in degrees brought to the hundredth the file keeps.
double MeridianoEnCentesimas(double grados);

// The dial's clock as the printed legend names it, "Zona: Australia/Sydney - Meridiano 150º E,
// +0 h / +1 h", with "Hemisferio Sur - " first on a southern dial; empty for the defaults.
// A meridian with decimals shows them ("82.5º E"); minutes show as "+5:30 h"; then the true
// sun (TextoSol) and "Horas de invierno y de verano" when those options are on.
std::string TextoRelojMundo(const TDatosMundo& m);

// Which sun the dial is drawn for: "Sol medio", "Sol verdadero (año medio)", "Sol verdadero de 2026".
std::string TextoSol(const TDatosMundo& m);

// "+1", "0", "-3" for whole hours; "+5:30", "-3:30", "+0:45" otherwise: minutes ahead as the
// window, the command line and the legend write them.
std::string TextoAdelanto(int minutos);
// Reads "H", "+H", "-H", "H:MM", "+H:MM", "-H:MM" (MM 00..59) into minutes; false otherwise.
bool LeeAdelanto(const std::string& texto, int& minutos);

// True when every field lies in its range and the zone name has only the allowed characters.
bool DatosMundoValidos(const TDatosMundo& m);

// The block for m; empty when m holds the defaults. Resto is not written (see FicheroSol).
std::string CodificaBloqueMundo(const TDatosMundo& m);

enum class TBloqueMundo {
    Ausente,  // nothing after the record, or bytes that do not start with the tag
    Leido,    // m holds the block's fields
    Danado,   // the tag is there but the block is cut, altered or out of range; m untouched
};
// Reads the block from the bytes that follow the record (n of them). When the block is of a
// later version with fields beyond version 2, or bytes follow its checksum, m.Resto.bytes
// holds all n bytes (m.Resto.huella is left to the caller); otherwise Resto is empty.
TBloqueMundo DecodificaBloqueMundo(const unsigned char* p, std::size_t n, TDatosMundo& m);

namespace Mensaje {
inline constexpr const char* BloqueDanado =
    "Los datos de hemisferio, meridiano y zona horaria del fichero están dañados y se ignoran: "
    "el diseño se abre como un reloj del hemisferio norte en el meridiano de Greenwich.";
inline constexpr const char* PierdeDatosNuevos =
    "El diseño se abrió de un fichero de una versión posterior del programa con datos que esta "
    "versión no sabe escribir; como el diseño ha cambiado, esos datos no se guardarán.";
}  // namespace Mensaje
