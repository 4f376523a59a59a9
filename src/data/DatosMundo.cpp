// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DatosMundo.h"

#include <cstdint>
#include <cstring>

#include <zlib.h>


namespace {
constexpr unsigned char Etiqueta[4] = {'O', 'V', 'M', 'U'};
constexpr std::size_t Cabecera = 8, Cola = 4, CamposV1 = 6;

bool CaracterDeZona(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '+' || c == '-';
}

std::uint32_t Crc(const unsigned char* p, std::size_t n) {
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), p, static_cast<uInt>(n)));
}

void Pon16(std::string& s, unsigned v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

unsigned Lee16(const unsigned char* p) { return p[0] | (unsigned{p[1]} << 8); }

std::uint32_t Lee32(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}
}  // namespace

std::string TextoAdelanto(int horas) {
    std::string t = horas > 0 ? "+" : "";
    t += std::to_string(horas);
    return t;
}

std::string TextoRelojMundo(const TDatosMundo& m) {
    TDatosMundo reloj = m;
    reloj.Inclinacion = 0.0;  // the plane is not the clock
    if (reloj.PorDefecto()) return {};
    std::string t = m.Sur ? "Hemisferio Sur - " : "";
    if (!m.Zona.empty()) t += "Zona: " + m.Zona + " - ";
    const int g = m.Meridiano < 0 ? -m.Meridiano : m.Meridiano;
    t += "Meridiano " + std::to_string(g) + "º" + (m.Meridiano > 0 ? " E" : m.Meridiano < 0 ? " O" : "");
    t += ", " + TextoAdelanto(m.AdelantoInvierno) + " h / " + TextoAdelanto(m.AdelantoVerano) + " h";
    return t;
}

bool DatosMundoValidos(const TDatosMundo& m) {
    using namespace RangoMundo;
    if (m.Meridiano < MeridianoMin || m.Meridiano > MeridianoMax) return false;
    if (m.AdelantoInvierno < AdelantoMin || m.AdelantoInvierno > AdelantoMax) return false;
    if (m.AdelantoVerano < AdelantoMin || m.AdelantoVerano > AdelantoMax) return false;
    if (m.Zona.size() > ZonaMax) return false;
    for (char c : m.Zona)
        if (!CaracterDeZona(c)) return false;
    return true;
}

std::string CodificaBloqueMundo(const TDatosMundo& m) {
    if (m.PorDefecto() || !DatosMundoValidos(m)) return {};
    std::string campos;
    campos += static_cast<char>(m.Sur ? 1 : 0);
    Pon16(campos, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(m.Meridiano))));
    campos += static_cast<char>(static_cast<std::int8_t>(m.AdelantoInvierno));
    campos += static_cast<char>(static_cast<std::int8_t>(m.AdelantoVerano));
    campos += static_cast<char>(m.Zona.size());
    campos += m.Zona;
    std::string b(reinterpret_cast<const char*>(Etiqueta), 4);
    Pon16(b, 1);
    Pon16(b, static_cast<unsigned>(campos.size()));
    b += campos;
    const std::uint32_t c = Crc(reinterpret_cast<const unsigned char*>(b.data()), b.size());
    Pon16(b, c & 0xFFFF);
    Pon16(b, c >> 16);
    return b;
}

TBloqueMundo DecodificaBloqueMundo(const unsigned char* p, std::size_t n, TDatosMundo& m) {
    if (n < 4 || std::memcmp(p, Etiqueta, 4) != 0) return TBloqueMundo::Ausente;
    if (n < Cabecera) return TBloqueMundo::Danado;
    const unsigned version = Lee16(p + 4);
    const std::size_t L = Lee16(p + 6);
    if (version < 1 || L < CamposV1 || n < Cabecera + L + Cola) return TBloqueMundo::Danado;
    if (Lee32(p + Cabecera + L) != Crc(p, Cabecera + L)) return TBloqueMundo::Danado;
    const unsigned char* c = p + Cabecera;
    if (c[0] > 1) return TBloqueMundo::Danado;
    const std::size_t z = c[5];
    if (CamposV1 + z > L) return TBloqueMundo::Danado;
    TDatosMundo leido;
    leido.Sur = c[0] == 1;
    leido.Meridiano = static_cast<std::int16_t>(Lee16(c + 1));
    leido.AdelantoInvierno = static_cast<std::int8_t>(c[3]);
    leido.AdelantoVerano = static_cast<std::int8_t>(c[4]);
    leido.Zona.assign(reinterpret_cast<const char*>(c + CamposV1), z);
    if (!DatosMundoValidos(leido)) return TBloqueMundo::Danado;
    m = leido;
    return TBloqueMundo::Leido;
}
