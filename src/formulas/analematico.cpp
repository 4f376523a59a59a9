// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/analematico.h"

#include <algorithm>
#include <cmath>

#include "formulas/formulas.h"

TPuntoSuelo PuntoHoraAnalematico(double M, double fi, double H) {
    return {M * std::sin(H), M * std::sin(fi) * std::cos(H)};
}

TPuntoSuelo PosicionGnomonAnalematico(double M, double fi, double delta) {
    return {0.0, M * std::tan(delta) * std::cos(fi)};
}

double SemiejeMenorAnalematico(double M, double fi) { return M * std::fabs(std::sin(fi)); }

double SemiejeAnalematico(double ancho, double alto, double fi) {
    using namespace Analematico;
    const double escala = std::tan(GradosARad(DeclinacionExtrema)) * std::cos(fi);
    // North-south: the ellipse with its numbers, or the date scale with a little room.
    const double vertical = std::max(std::fabs(std::sin(fi)) + Margen, escala + Margen / 2.0);
    return std::min(ancho / (2.0 * (1.0 + Margen)), alto / (2.0 * vertical));
}

TSolSuelo SolSobreSuelo(double fi, double H, double delta) {
    const double cd = std::cos(delta), sd = std::sin(delta);
    return {-cd * std::sin(H), sd * std::cos(fi) - cd * std::cos(H) * std::sin(fi),
            sd * std::sin(fi) + cd * std::cos(H) * std::cos(fi)};
}

double AlturaHastaPunto(const TPuntoSuelo& g, const TPuntoSuelo& p, const TSolSuelo& s) {
    const double horizontal = std::hypot(s.este, s.norte);
    return std::hypot(p.x - g.x, p.y - g.y) * s.arriba / horizontal;
}

TPuntoSuelo FinSombraVarilla(const TPuntoSuelo& g, double h, const TSolSuelo& s) {
    // The shadow runs away from the sun, h / tan(altitude) long.
    const double k = h / s.arriba;
    return {g.x - k * s.este, g.y - k * s.norte};
}

double AlturaQueAlcanza(std::vector<double> necesarias, double parte) {
    if (necesarias.empty()) return 0.0;
    std::sort(necesarias.begin(), necesarias.end());
    const double p = std::clamp(parte, 0.0, 1.0);
    const auto n = necesarias.size();
    auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(n)));
    if (k == 0) k = 1;
    return necesarias[k - 1];
}
