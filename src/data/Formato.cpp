// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Formato.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {
// The digits of |valor| rounded to `decimales` places, halves to even on the exact binary
// value (as to_chars does), from integers only; false when the number is too large or too
// precise for this path.
bool FijoExacto(std::string& s, double valor, int decimales) {
    static constexpr std::uint32_t potencias[] = {1, 10, 100, 1000, 10000};
    if (decimales < 0 || decimales > 4) return false;
    const double a = std::fabs(valor);
    if (!(a < 1e15)) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    const int exponente = static_cast<int>(bits >> 52);
    if (exponente == 0) return false;  // subnormal, and zero: the library writes them
    const std::uint64_t mantisa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e2 = exponente - 1075;  // a = mantisa * 2^e2
    const std::uint32_t escala = potencias[decimales];
    using U128 = unsigned __int128;
    const U128 n = static_cast<U128>(mantisa) * escala;
    U128 q;
    if (e2 >= 0) {
        q = n << e2;  // a < 1e15: at most 2^50 * 10^4 here
    } else if (-e2 >= 127) {
        q = 0;  // below half a unit of the last place
    } else {
        const int desplazamiento = -e2;
        q = n >> desplazamiento;
        const U128 resto = n & ((U128{1} << desplazamiento) - 1);
        const U128 mitad = U128{1} << (desplazamiento - 1);
        if (resto > mitad || (resto == mitad && (q & 1) != 0)) ++q;
    }
    const std::uint64_t total = static_cast<std::uint64_t>(q);
    const std::uint64_t entera = total / escala;
    std::uint64_t fraccion = total % escala;
    char buf[40];
    char* p = buf + sizeof buf;
    for (int i = 0; i < decimales; ++i) {
        *--p = static_cast<char>('0' + fraccion % 10);
        fraccion /= 10;
    }
    if (decimales > 0) *--p = '.';
    std::uint64_t e = entera;
    do {
        *--p = static_cast<char>('0' + e % 10);
        e /= 10;
    } while (e != 0);
    if (std::signbit(valor)) *--p = '-';
    s.append(p, buf + sizeof buf);
    return true;
}
}  // namespace

void AnadeFijo(std::string& destino, double valor, int decimales, int ancho) {
    const std::size_t inicio = destino.size();
    if (std::isnan(valor)) {
        destino += "NAN";
    } else if (std::isinf(valor)) {
        destino += valor < 0 ? "-INF" : "INF";
    } else if (!FijoExacto(destino, valor, decimales)) {
        // to_chars ignores the locale: always "." as decimal point.
        char buf[400];
        auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, decimales);
        if (ec == std::errc()) destino.append(buf, fin);
        else destino += "NAN";
    }
    const std::size_t largo = destino.size() - inicio;
    if (static_cast<int>(largo) < ancho) destino.insert(inicio, ancho - largo, ' ');
}

std::string FormateaFijo(double valor, int decimales, int ancho) {
    std::string cuerpo;
    AnadeFijo(cuerpo, valor, decimales, ancho);
    return cuerpo;
}

bool LeeReal(const std::string& texto, double& v) {
    const char* a = texto.data();
    const char* b = a + texto.size();
    if (a != b && *a == '+') ++a;
    const auto r = std::from_chars(a, b, v);
    return r.ec == std::errc() && r.ptr == b && std::isfinite(v);
}
