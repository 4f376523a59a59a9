// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Husos.h"

#include <cmath>
#include <istream>
#include <sstream>

namespace {
// Digits of one ISO 6709 coordinate (sign already taken): DDMM[SS] or DDDMM[SS].
bool LeeCoordenada(const std::string& d, int gradosCifras, double& valor) {
    if (d.size() != static_cast<std::size_t>(gradosCifras + 2) && d.size() != static_cast<std::size_t>(gradosCifras + 4))
        return false;
    for (char c : d)
        if (c < '0' || c > '9') return false;
    const int g = std::stoi(d.substr(0, gradosCifras));
    const int m = std::stoi(d.substr(gradosCifras, 2));
    const int s = d.size() > static_cast<std::size_t>(gradosCifras + 2) ? std::stoi(d.substr(gradosCifras + 2, 2)) : 0;
    if (m > 59 || s > 59) return false;
    valor = g + m / 60.0 + s / 3600.0;
    return true;
}
}  // namespace

bool LeeIso6709(const std::string& t, double& latitud, double& longitud) {
    if (t.size() < 2 || (t[0] != '+' && t[0] != '-')) return false;
    const auto p = t.find_first_of("+-", 1);
    if (p == std::string::npos) return false;
    double la = 0, lo = 0;
    if (!LeeCoordenada(t.substr(1, p - 1), 2, la) || !LeeCoordenada(t.substr(p + 1), 3, lo)) return false;
    if (la > 90.0 || lo > 180.0) return false;
    latitud = t[0] == '-' ? -la : la;
    longitud = t[p] == '-' ? -lo : lo;
    return true;
}

std::string NombreDeZona(const std::string& zona) {
    std::string n = zona.substr(zona.find_last_of('/') + 1);
    for (char& c : n)
        if (c == '_') c = ' ';
    return n;
}

std::vector<TCiudadZona> LeeTablaZonas(std::istream& entrada) {
    std::vector<TCiudadZona> r;
    std::string linea;
    while (std::getline(entrada, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.empty() || linea[0] == '#') continue;
        std::vector<std::string> col;
        std::istringstream s(linea);
        std::string c;
        while (std::getline(s, c, '\t')) col.push_back(c);
        if (col.size() < 3 || col[0].empty() || col[2].empty()) continue;
        TCiudadZona z;
        if (!LeeIso6709(col[1], z.Latitud, z.Longitud)) continue;
        z.Paises = col[0];
        z.Zona = col[2];
        z.Nombre = NombreDeZona(z.Zona);
        r.push_back(std::move(z));
    }
    return r;
}

namespace {
// Lower-case ASCII, with the accented Latin-1 letters of UTF-8 reduced to their base letter.
std::string Pliega(const std::string& s) {
    static const char* const base = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            const unsigned char d = static_cast<unsigned char>(s[i + 1]) | 0x20;  // lower case
            if (d >= 0xA0 && d <= 0xBF) {
                r += base[d - 0xA0];
                ++i;
                continue;
            }
        }
        r += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : (c == '_' ? ' ' : static_cast<char>(c));
    }
    return r;
}
}  // namespace

std::vector<std::size_t> BuscaCiudades(const std::vector<TCiudadZona>& ciudades, const std::string& texto) {
    const std::string t = Pliega(texto);
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < ciudades.size(); ++i)
        if (t.empty() || Pliega(ciudades[i].Nombre).find(t) != std::string::npos ||
            Pliega(ciudades[i].Zona).find(t) != std::string::npos)
            r.push_back(i);
    return r;
}

double DiferenciaDeLongitud(double longitud, double meridiano) {
    double d = longitud - meridiano;
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

THorarioZona HorarioDesdeDesfases(int segundosInvierno, int segundosVerano, double longitudReferencia) {
    const double z = segundosInvierno / 3600.0;
    // Hours ahead of the meridian nearest the place among those the zone's offset allows.
    int k = static_cast<int>(std::nearbyint(z - longitudReferencia / 15.0));
    double m = 15.0 * (z - k);
    while (m > 180.0) m -= 360.0, k += 24;
    while (m < -180.0) m += 360.0, k -= 24;
    // A day's difference is no difference on a dial's face.
    while (k >= 12) k -= 24;
    while (k < -12) k += 24;
    THorarioZona h;
    h.Meridiano = std::nearbyint(m * 100.0) / 100.0;
    h.AdelantoInvierno = 60 * k;
    h.AdelantoVerano = 60 * k + static_cast<int>(std::nearbyint((segundosVerano - segundosInvierno) / 60.0));
    return h;
}
