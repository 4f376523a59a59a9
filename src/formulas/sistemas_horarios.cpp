// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/sistemas_horarios.h"

#include <cmath>

namespace {
constexpr double Hora = 3.14159265358979323846 / 12.0;  // 15 degrees of hour angle
}  // namespace

bool AnguloOcaso(double fi, double delta, double& H0) {
    const double c = -std::tan(fi) * std::tan(delta);
    if (!std::isfinite(c) || c < -1.0 || c > 1.0) return false;
    H0 = std::acos(c);
    return true;
}

bool AnguloDeHoraSistema(ESistemaHorario s, double k, double fi, double delta, double& h) {
    double H0 = 0.0;
    if (!AnguloOcaso(fi, delta, H0)) return false;
    switch (s) {
    case ESistemaHorario::Italico: h = H0 + (k - 24.0) * Hora; break;
    case ESistemaHorario::Babilonico: h = -H0 + k * Hora; break;
    case ESistemaHorario::Temporario: h = -H0 + k * H0 / 6.0; break;
    }
    return true;
}

bool HoraDelSistema(ESistemaHorario s, double h, double fi, double delta, double& k) {
    double H0 = 0.0;
    if (!AnguloOcaso(fi, delta, H0)) return false;
    switch (s) {
    case ESistemaHorario::Italico: k = 24.0 + (h - H0) / Hora; break;
    case ESistemaHorario::Babilonico: k = (h + H0) / Hora; break;
    case ESistemaHorario::Temporario:
        if (!(H0 > 0.0)) return false;
        k = 6.0 * (h + H0) / H0;
        break;
    }
    return true;
}
