// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DatosMundo.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <zlib.h>


namespace {
constexpr unsigned char Etiqueta[4] = {'O', 'V', 'M', 'U'};
constexpr std::size_t Cabecera = 8, Cola = 4, CamposV1 = 6, CamposV2 = 15, CamposV3 = 1, CamposV4 = 2, CamposV5 = 13;
constexpr unsigned BanderasV2 = 0x07, BanderasV4 = 0x1F, BanderasV5 = 0x01;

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

void Pon32(std::string& s, std::uint32_t v) {
    Pon16(s, v & 0xFFFF);
    Pon16(s, v >> 16);
}

unsigned Lee16(const unsigned char* p) { return p[0] | (unsigned{p[1]} << 8); }

std::uint32_t Lee32(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

int Centesimas(double grados) { return static_cast<int>(std::nearbyint(grados * 100.0)); }

// The version-1 whole hours of a number of minutes, inside that field's range.
int HorasEnteras(int minutos) {
    const int h = static_cast<int>(std::nearbyint(minutos / 60.0));
    return h < RangoMundo::AdelantoMin ? RangoMundo::AdelantoMin : h > RangoMundo::AdelantoMax ? RangoMundo::AdelantoMax : h;
}

unsigned Banderas(const TDatosMundo& m) {
    return (m.SolPreciso ? 1u : 0u) | (m.DobleEscala ? 2u : 0u) | (m.Rotulos ? 4u : 0u);
}

unsigned BanderasLineas(const TDatosMundo& m) {
    return (m.CorreccionLongitud ? 1u : 0u) | (m.Mediodia ? 2u : 0u) | (m.Italicas ? 4u : 0u) |
           (m.Babilonicas ? 8u : 0u) | (m.Temporarias ? 16u : 0u);
}

bool NecesitaV4(const TDatosMundo& m) { return BanderasLineas(m) != 0 || !m.Fechas.empty(); }

// True when the version-1 fields say everything.
bool CabeEnV1(const TDatosMundo& m) {
    // Whole hours within version 1's range, a whole-degree meridian, every option off.
    return Centesimas(m.Meridiano) % 100 == 0 && HorasEnteras(m.AdelantoInviernoMin) * 60 == m.AdelantoInviernoMin &&
           HorasEnteras(m.AdelantoVeranoMin) * 60 == m.AdelantoVeranoMin && Banderas(m) == 0 && m.Anio == 0 &&
           Centesimas(m.Inclinacion) == 0 && m.Tipo == TipoReloj::Polar && !NecesitaV4(m);
}

bool Dentro(int v, int a, int b) { return v >= a && v <= b; }

// True when the fields before version 5 say everything.
bool CabeEnV4(const TDatosMundo& m) {
    return Centesimas(m.AlturaTexto) == 0 && !m.Contornos && Centesimas(m.Grosor) == 0 && Centesimas(m.GrosorPlaca) == 0;
}

// 0, or a size of lo..hi mm, in hundredths.
bool TamanoValido(double mm, double lo, double hi) {
    const int c = Centesimas(mm);
    return c == 0 || Dentro(c, Centesimas(lo), Centesimas(hi));
}
}  // namespace

bool TDatosMundo::MismosCampos(const TDatosMundo& o) const {
    TDatosMundo a = *this, b = o;
    a.Resto = b.Resto = TRestoMundo{};
    return a == b;
}

double MeridianoEnCentesimas(double grados) { return Centesimas(grados) / 100.0; }

std::string TextoAdelanto(int minutos) {
    const int a = minutos < 0 ? -minutos : minutos;
    std::string t = minutos > 0 ? "+" : minutos < 0 ? "-" : "";
    t += std::to_string(a / 60);
    if (a % 60 != 0) {
        const int m = a % 60;
        t += (m < 10 ? ":0" : ":") + std::to_string(m);
    }
    return t;
}

bool LeeAdelanto(const std::string& texto, int& minutos) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    auto digitos = [&](std::size_t maximo, int& v) {
        const std::size_t inicio = i;
        v = 0;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9' && i - inicio < maximo) v = v * 10 + (texto[i++] - '0');
        return i > inicio;
    };
    int h = 0, m = 0;
    if (!digitos(2, h)) return false;
    if (i < texto.size() && texto[i] == ':') {
        ++i;
        const std::size_t inicio = i;
        if (!digitos(2, m) || i - inicio != 2 || m > 59) return false;
    }
    if (i != texto.size()) return false;
    const int v = h * 60 + m;
    minutos = negativo ? -v : v;
    return true;
}

std::string TextoRelojMundo(const TDatosMundo& m) {
    TDatosMundo reloj = m;
    reloj.Inclinacion = 0.0;  // the plane and the kind of dial are not the clock
    reloj.Tipo = TipoReloj::Polar;
    if (reloj.PorDefecto()) return {};
    std::string t = m.Sur ? "Hemisferio Sur - " : "";
    if (!m.Zona.empty()) t += "Zona: " + m.Zona + " - ";
    const int c = Centesimas(m.Meridiano);
    const int a = c < 0 ? -c : c;
    std::string g = std::to_string(a / 100);
    if (a % 100 != 0) {
        g += '.';
        g += static_cast<char>('0' + a % 100 / 10);
        if (a % 10 != 0) g += static_cast<char>('0' + a % 10);
    }
    t += "Meridiano " + g + "º" + (c > 0 ? " E" : c < 0 ? " O" : "");
    t += ", " + TextoAdelanto(m.AdelantoInviernoMin) + " h / " + TextoAdelanto(m.AdelantoVeranoMin) + " h";
    if (m.SolPreciso) t += " - " + TextoSol(m);
    if (m.DobleEscala) t += " - Horas de invierno y de verano";
    return t;
}

std::string TextoSol(const TDatosMundo& m) {
    if (!m.SolPreciso) return "Sol medio";
    return m.Anio == 0 ? "Sol verdadero (año medio)" : "Sol verdadero de " + std::to_string(m.Anio);
}

bool DatosMundoValidos(const TDatosMundo& m) {
    using namespace RangoMundo;
    if (!std::isfinite(m.Meridiano) || !std::isfinite(m.Inclinacion)) return false;
    for (double v : {m.AlturaTexto, m.Grosor, m.GrosorPlaca})
        if (!std::isfinite(v) || std::fabs(v) > 1e6) return false;
    if (!TamanoValido(m.AlturaTexto, AlturaTextoMin, AlturaTextoMax) || !TamanoValido(m.Grosor, 0.0, GrosorMax) ||
        !TamanoValido(m.GrosorPlaca, GrosorPlacaMin, GrosorPlacaMax))
        return false;
    if (!Dentro(Centesimas(m.Meridiano), MeridianoMin * 100, MeridianoMax * 100)) return false;
    if (!Dentro(m.AdelantoInviernoMin, AdelantoMinMin, AdelantoMinMax)) return false;
    if (!Dentro(m.AdelantoVeranoMin, AdelantoMinMin, AdelantoMinMax)) return false;
    if (m.Anio != 0 && !Dentro(m.Anio, AnioMin, AnioMax)) return false;
    if (!Dentro(Centesimas(m.Inclinacion), -18000, 18000)) return false;
    if (m.Tipo < TipoReloj::Polar || m.Tipo > TipoReloj::Maximo) return false;
    if (m.Zona.size() > ZonaMax) return false;
    for (char c : m.Zona)
        if (!CaracterDeZona(c)) return false;
    if (m.Fechas.size() > FechasMax) return false;
    for (const TFechaPropia& f : m.Fechas)
        if (!FechaPropiaValida(f)) return false;
    return true;
}

bool FechaPropiaValida(const TFechaPropia& f) {
    static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return f.mes >= 1 && f.mes <= 12 && f.dia >= 1 && f.dia <= dias[f.mes - 1];
}

bool LeeFechasPropias(const std::string& texto, std::vector<TFechaPropia>& fechas) {
    std::vector<TFechaPropia> leidas;
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t i = 0;
    while (i < texto.size() && blanco(texto[i])) ++i;
    if (i == texto.size()) {
        fechas.clear();
        return true;
    }
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        std::size_t fin = texto.find(',', inicio);
        if (fin == std::string::npos) fin = texto.size();
        std::size_t a = inicio, b = fin;
        while (a < b && blanco(texto[a])) ++a;
        while (b > a && blanco(texto[b - 1])) --b;
        // d-m or dd-mm, digits only.
        const std::string parte = texto.substr(a, b - a);
        const std::size_t guion = parte.find('-');
        if (guion == std::string::npos || guion == 0 || guion > 2 || parte.size() - guion - 1 < 1 ||
            parte.size() - guion - 1 > 2)
            return false;
        TFechaPropia f{0, 0};
        for (std::size_t k = 0; k < parte.size(); ++k) {
            if (k == guion) continue;
            if (parte[k] < '0' || parte[k] > '9') return false;
            int& v = k < guion ? f.dia : f.mes;
            v = 10 * v + (parte[k] - '0');
        }
        if (!FechaPropiaValida(f) || leidas.size() == RangoMundo::FechasMax) return false;
        leidas.push_back(f);
        inicio = fin + 1;
    }
    fechas = leidas;
    return true;
}

std::string TextoFechasPropias(const std::vector<TFechaPropia>& fechas) {
    std::string t;
    for (const TFechaPropia& f : fechas) {
        if (!t.empty()) t += ',';
        t += static_cast<char>('0' + f.dia / 10);
        t += static_cast<char>('0' + f.dia % 10);
        t += '-';
        t += static_cast<char>('0' + f.mes / 10);
        t += static_cast<char>('0' + f.mes % 10);
    }
    return t;
}

std::string CodificaBloqueMundo(const TDatosMundo& m) {
    if ((m.PorDefecto() && !m.Rotulos && !m.HayLineasPropias() && CabeEnV4(m)) || !DatosMundoValidos(m)) return {};
    const bool v5 = !CabeEnV4(m);
    const bool v1 = !v5 && CabeEnV1(m);
    const bool v3 = m.Tipo != TipoReloj::Polar;
    std::string campos;
    campos += static_cast<char>(m.Sur ? 1 : 0);
    const int grados = static_cast<int>(std::nearbyint(m.Meridiano));
    Pon16(campos, static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(grados))));
    campos += static_cast<char>(static_cast<std::int8_t>(HorasEnteras(m.AdelantoInviernoMin)));
    campos += static_cast<char>(static_cast<std::int8_t>(HorasEnteras(m.AdelantoVeranoMin)));
    campos += static_cast<char>(m.Zona.size());
    campos += m.Zona;
    if (!v1) {
        Pon32(campos, static_cast<std::uint32_t>(static_cast<std::int32_t>(Centesimas(m.Meridiano))));
        Pon16(campos, static_cast<std::uint16_t>(static_cast<std::int16_t>(m.AdelantoInviernoMin)));
        Pon16(campos, static_cast<std::uint16_t>(static_cast<std::int16_t>(m.AdelantoVeranoMin)));
        campos += static_cast<char>(Banderas(m));
        Pon16(campos, static_cast<std::uint16_t>(static_cast<std::int16_t>(m.Anio)));
        Pon32(campos, static_cast<std::uint32_t>(static_cast<std::int32_t>(Centesimas(m.Inclinacion))));
    }
    const bool v4 = v5 || NecesitaV4(m);
    if (v3 || v4) campos += static_cast<char>(m.Tipo);
    if (v4) {
        campos += static_cast<char>(BanderasLineas(m));
        campos += static_cast<char>(m.Fechas.size());
        for (const TFechaPropia& f : m.Fechas) {
            campos += static_cast<char>(f.dia);
            campos += static_cast<char>(f.mes);
        }
    }
    if (v5) {
        Pon32(campos, static_cast<std::uint32_t>(static_cast<std::int32_t>(Centesimas(m.AlturaTexto))));
        campos += static_cast<char>(m.Contornos ? 1 : 0);
        Pon32(campos, static_cast<std::uint32_t>(static_cast<std::int32_t>(Centesimas(m.Grosor))));
        Pon32(campos, static_cast<std::uint32_t>(static_cast<std::int32_t>(Centesimas(m.GrosorPlaca))));
    }
    std::string b(reinterpret_cast<const char*>(Etiqueta), 4);
    Pon16(b, v5 ? 5 : v4 ? 4 : v3 ? 3 : v1 ? 1 : 2);
    Pon16(b, static_cast<unsigned>(campos.size()));
    b += campos;
    Pon32(b, Crc(reinterpret_cast<const unsigned char*>(b.data()), b.size()));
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
    const int invierno = static_cast<std::int8_t>(c[3]), verano = static_cast<std::int8_t>(c[4]);
    if (!Dentro(invierno, RangoMundo::AdelantoMin, RangoMundo::AdelantoMax) ||
        !Dentro(verano, RangoMundo::AdelantoMin, RangoMundo::AdelantoMax))
        return TBloqueMundo::Danado;
    leido.AdelantoInviernoMin = invierno * 60;
    leido.AdelantoVeranoMin = verano * 60;
    leido.Zona.assign(reinterpret_cast<const char*>(c + CamposV1), z);
    if (!DatosMundoValidos(leido)) return TBloqueMundo::Danado;
    std::size_t conocidos = CamposV1 + z;
    if (version >= 2) {
        if (conocidos + CamposV2 > L) return TBloqueMundo::Danado;
        const unsigned char* d = c + conocidos;
        const unsigned banderas = d[8];
        // Bits a later version may add mean nothing here; in version 2 they are damage.
        if (version <= 5 && (banderas & ~BanderasV2) != 0) return TBloqueMundo::Danado;
        leido.Meridiano = static_cast<std::int32_t>(Lee32(d)) / 100.0;
        leido.AdelantoInviernoMin = static_cast<std::int16_t>(Lee16(d + 4));
        leido.AdelantoVeranoMin = static_cast<std::int16_t>(Lee16(d + 6));
        leido.SolPreciso = (banderas & 1) != 0;
        leido.DobleEscala = (banderas & 2) != 0;
        leido.Rotulos = (banderas & 4) != 0;
        leido.Anio = static_cast<std::int16_t>(Lee16(d + 9));
        leido.Inclinacion = static_cast<std::int32_t>(Lee32(d + 11)) / 100.0;
        if (!DatosMundoValidos(leido)) return TBloqueMundo::Danado;
        conocidos += CamposV2;
    }
    if (version >= 3) {
        if (conocidos + CamposV3 > L) return TBloqueMundo::Danado;
        // A kind this version does not know cannot be drawn as another: damage.
        leido.Tipo = c[conocidos];
        if (!DatosMundoValidos(leido)) return TBloqueMundo::Danado;
        conocidos += CamposV3;
    }
    if (version >= 4) {
        if (conocidos + CamposV4 > L) return TBloqueMundo::Danado;
        const unsigned char* d = c + conocidos;
        const unsigned banderas = d[0];
        const std::size_t f = d[1];
        if (version <= 5 && (banderas & ~BanderasV4) != 0) return TBloqueMundo::Danado;
        if (f > RangoMundo::FechasMax || conocidos + CamposV4 + 2 * f > L) return TBloqueMundo::Danado;
        leido.CorreccionLongitud = (banderas & 1) != 0;
        leido.Mediodia = (banderas & 2) != 0;
        leido.Italicas = (banderas & 4) != 0;
        leido.Babilonicas = (banderas & 8) != 0;
        leido.Temporarias = (banderas & 16) != 0;
        for (std::size_t i = 0; i < f; ++i) leido.Fechas.push_back({d[2 + 2 * i], d[3 + 2 * i]});
        if (!DatosMundoValidos(leido)) return TBloqueMundo::Danado;
        conocidos += CamposV4 + 2 * f;
    }
    if (version >= 5) {
        if (conocidos + CamposV5 > L) return TBloqueMundo::Danado;
        const unsigned char* d = c + conocidos;
        if (version == 5 && (d[4] & ~BanderasV5) != 0) return TBloqueMundo::Danado;
        leido.AlturaTexto = static_cast<std::int32_t>(Lee32(d)) / 100.0;
        leido.Contornos = (d[4] & 1) != 0;
        leido.Grosor = static_cast<std::int32_t>(Lee32(d + 5)) / 100.0;
        leido.GrosorPlaca = static_cast<std::int32_t>(Lee32(d + 9)) / 100.0;
        if (!DatosMundoValidos(leido)) return TBloqueMundo::Danado;
        conocidos += CamposV5;
    }
    // Fields of a later version, or bytes after the checksum: kept as they came.
    if (conocidos < L || n > Cabecera + L + Cola)
        leido.Resto.bytes.assign(reinterpret_cast<const char*>(p), n);
    m = leido;
    return TBloqueMundo::Leido;
}
