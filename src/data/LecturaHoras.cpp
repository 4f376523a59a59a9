// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/LecturaHoras.h"

#include <cmath>

#include "data/SolPreciso.h"
#include "formulas/sistemas_horarios.h"

bool LeeHorasSistemas(const TDatosMundo& m, double latitud, double longitud, double segundosUnix, TLecturaHoras& l) {
    const double nada = std::nan("");
    l = {nada, nada, nada};
    TPosicionSol p{};
    if (!CalculaSolPreciso(segundosUnix, latitud, longitud, p) || !(p.Altura > 0.0)) return false;
    constexpr double Grado = 3.14159265358979323846 / 180.0;
    const double fi = latitud * Grado, delta = p.Declinacion * Grado, h = p.AnguloHorario * Grado;
    const auto cuenta = [&](bool pedida, ESistemaHorario s, double& k) {
        double v = 0.0;
        if (pedida && HoraDelSistema(s, h, fi, delta, v)) k = v;
    };
    cuenta(m.Italicas, ESistemaHorario::Italico, l.italica);
    cuenta(m.Babilonicas, ESistemaHorario::Babilonico, l.babilonica);
    cuenta(m.Temporarias, ESistemaHorario::Temporario, l.temporaria);
    return true;
}
