// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/GraficaTiempo.h"

#include <cmath>

double EcuacionTiempoDia(int d) {
    const double k = 0.01745327777777778;
    const double n = static_cast<double>(d);
    return (595.0 * std::sin((1.9713 * n + 199.0) * k) + 442.0 * std::sin((0.9856 * n + 175.0) * k)) / 60.0;
}

int XDeDia(int d) { return 30 + static_cast<int>(std::nearbyint(1.15 * d)); }

int YDeMinutos(double v) { return 140 + static_cast<int>(std::nearbyint(6.0 * v)); }

int DiaDeX(int X) { return static_cast<int>(std::nearbyint((X - 30) / 1.15)); }

std::vector<std::pair<int, int>> PuntosCurvaTiempo() {
    std::vector<std::pair<int, int>> v;
    for (int d = 0; d <= 365; ++d) v.emplace_back(XDeDia(d), YDeMinutos(EcuacionTiempoDia(d)));
    return v;
}

std::string FechaDeDia(int d) {
    static const int Dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static const char* Meses[12] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
    int n = ((d - 1) % 365 + 365) % 365;  // 0 = 1 January
    int m = 0;
    while (n >= Dias[m]) n -= Dias[m++];
    return std::to_string(n + 1) + " " + Meses[m];
}

TLectura LeeGrafica(int X, int Y) {
    TLectura l;
    if (X < 28 || X > 450 || Y < 18 || Y > 257) return l;
    l.Visible = true;
    l.Izquierda = X;
    l.Dia = DiaDeX(X);
    l.Valor = EcuacionTiempoDia(l.Dia);
    l.Arriba = 140 + 6 * static_cast<int>(std::nearbyint(l.Valor)) - 10;
    return l;
}
