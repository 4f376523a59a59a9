#include "data/Formato.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::string FormateaFijo(double valor, int decimales, int ancho) {
    std::string cuerpo;
    if (std::isnan(valor)) {
        cuerpo = "NAN";
    } else if (std::isinf(valor)) {
        cuerpo = valor < 0 ? "-INF" : "INF";
    } else {
        // to_chars ignores the locale: always "." as decimal point.
        char buf[400];
        auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, decimales);
        cuerpo = ec == std::errc() ? std::string(buf, fin) : std::string("NAN");
    }
    if (static_cast<int>(cuerpo.size()) < ancho) cuerpo.insert(0, ancho - cuerpo.size(), ' ');
    return cuerpo;
}
