// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/GeografiaMapa.h"

#include <charconv>
#include <cmath>

#include "data/Formato.h"

void PixelAPosicion(const TLimitesMapa& b, int X, int Y, int ancho, int alto, double& latitud,
                    double& longitud) {
    longitud = (b.LongitudDerecha - b.LongitudIzquierda) * X / ancho + b.LongitudIzquierda;
    latitud = (b.LatitudInferior - b.LatitudSuperior) * Y / alto + b.LatitudSuperior;
}

void PosicionAPixel(const TLimitesMapa& b, double latitud, double longitud, int ancho, int alto, int& X, int& Y) {
    X = static_cast<int>(std::nearbyint((longitud - b.LongitudIzquierda) * ancho / (b.LongitudDerecha - b.LongitudIzquierda)));
    Y = static_cast<int>(std::nearbyint((latitud - b.LatitudSuperior) * alto / (b.LatitudInferior - b.LatitudSuperior)));
}

const TCiudadMapa CiudadesMapa[NumeroCiudades] = {
    {"Albacete", 38.9943, -1.8585},  {"Alicante", 38.3452, -0.4810},   {"Barcelona", 41.3874, 2.1686},
    {"Bilbao", 43.2630, -2.9350},    {"Granada", 37.1773, -3.5986},    {"Lisboa", 38.7223, -9.1393},
    {"La Coruña", 43.3623, -8.4115}, {"Madrid", 40.4168, -3.7038},     {"Sevilla", 37.3891, -5.9845},
    {"Valencia", 39.4699, -0.3763},  {"Valladolid", 41.6523, -4.7245}, {"Vigo", 42.2406, -8.7207},
    {"Zaragoza", 41.6488, -0.8891},
};

std::string FormateaPosicion(double grados) { return FormateaFijo(grados, 2, 8); }

bool LeePosicion(const std::string& texto, double& grados) {
    std::string t;
    for (char c : texto)
        if (c != ' ' && c != '\t') t += (c == ',' ? '.' : c);
    if (t.empty()) return false;
    const char* a = t.data();
    if (*a == '+') ++a;
    double v = 0;
    const auto r = std::from_chars(a, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    grados = v;
    return true;
}

TGradosPartidos PartePosicion(double grados) {
    const double centesimas = std::nearbyint(std::fabs(grados) * 100.0);
    const long long c = std::isfinite(centesimas) ? static_cast<long long>(centesimas) : 0;
    long long unidades = c / 100;
    long long fraccion = c % 100;
    std::string decimales;
    if (fraccion % 10 == 0) {
        decimales = std::to_string(fraccion / 10);
    } else {
        // two digits, "05" for five hundredths (no string concatenation here: a false
        // -Wrestrict of GCC 12 in the release build)
        decimales = std::to_string(fraccion);
        if (fraccion < 10) decimales.insert(decimales.begin(), '0');
    }
    return {std::to_string(unidades), decimales};
}
