// SPDX-License-Identifier: GPL-3.0-or-later
// The design's fields beyond the 504-byte record: hemisphere, reference meridian, the hours
// ahead of the meridian's mean time and the time zone they came from. In a .sol file they
// follow the record in a versioned block; a design with the default values writes no block,
// so its file is the plain 504-byte record.
//
// Block layout, little-endian, starting at byte 504 of the file:
//   +0   4  tag "OVMU"
//   +4   2  version (1); a later version only appends fields
//   +6   2  L, the number of field bytes that follow
//   +8   L  fields of version 1:
//             +0 1  hemisphere: 0 north, 1 south
//             +1 2  meridian, whole degrees east positive, -180..180 (signed)
//             +3 1  hours ahead in winter, -12..14 (signed)
//             +4 1  hours ahead in summer, -12..14 (signed)
//             +5 1  Z, length of the zone name, 0..64
//             +6 Z  IANA zone name, ASCII letters, digits and "/_+-"
//   +8+L 4  CRC-32 (the zlib one) of the bytes +0 .. +8+L
#pragma once

#include <cstddef>
#include <string>

struct TDatosMundo {
    bool Sur = false;
    int Meridiano = 0;
    int AdelantoInvierno = 1;
    int AdelantoVerano = 2;
    std::string Zona;
    // The plane's tilt from the vertical, degrees: positive reclines the face towards the sky
    // (90 a horizontal dial), negative inclines it forward, down to RangoMundo::InclinacionMin.
    double Inclinacion = 0.0;
    bool Rotulos = false;  // the date lines labelled (CheckRotulos)
    bool operator==(const TDatosMundo&) const = default;
    // True for the values every design had before these fields existed.
    // The labels are a drawing choice, not the dial's clock: they leave the legend and the
    // version-1 block as they were.
    bool PorDefecto() const {
        TDatosMundo m = *this;
        m.Rotulos = false;
        return m == TDatosMundo{};
    }
};

namespace RangoMundo {
inline constexpr int MeridianoMin = -180, MeridianoMax = 180;
inline constexpr int AdelantoMin = -12, AdelantoMax = 14;
inline constexpr std::size_t ZonaMax = 64;
// A face that looks further down than this sees the sun only within 30 degrees of the horizon.
inline constexpr double InclinacionMin = -60.0, InclinacionMax = 90.0;
}  // namespace RangoMundo

// The dial's clock as the printed legend names it, "Zona: Australia/Sydney - Meridiano 150º E,
// +0 h / +1 h", with "Hemisferio Sur - " first on a southern dial; empty for the defaults.
std::string TextoRelojMundo(const TDatosMundo& m);

// "+1", "0", "-3": hours ahead as the window and the legend show them.
std::string TextoAdelanto(int horas);

// True when every field lies in its range and the zone name has only the allowed characters.
bool DatosMundoValidos(const TDatosMundo& m);

// The block for m; empty when m holds the defaults.
std::string CodificaBloqueMundo(const TDatosMundo& m);

enum class TBloqueMundo {
    Ausente,  // nothing after the record, or bytes that do not start with the tag
    Leido,    // m holds the block's fields
    Danado,   // the tag is there but the block is cut, altered or out of range; m untouched
};
// Reads the block from the bytes that follow the record (n of them).
TBloqueMundo DecodificaBloqueMundo(const unsigned char* p, std::size_t n, TDatosMundo& m);

namespace Mensaje {
inline constexpr const char* BloqueDanado =
    "Los datos de hemisferio, meridiano y zona horaria del fichero están dañados y se ignoran: "
    "el diseño se abre como un reloj del hemisferio norte en el meridiano de Greenwich.";
}  // namespace Mensaje
