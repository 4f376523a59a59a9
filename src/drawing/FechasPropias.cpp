// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LineasPropias.h"

#include <cmath>

#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "drawing/TextosDibujo.h"
#include "formulas/formulas.h"
#include "formulas/hemisferio.h"

namespace {
constexpr int DiasAntes[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
}  // namespace

double DeclinacionFechaPropia(const TDatosMundo& m, double longitud, const TFechaPropia& f) {
    const bool bisiesto = f.mes == 2 && f.dia == 29;
    // The day number of a year without 29 February; that day half-way between its neighbours.
    const double n = bisiesto ? 59.5 : DiasAntes[f.mes - 1] + f.dia;
    if (!m.SolPreciso) {
        if (!bisiesto) return DeclinacionDia(static_cast<int>(n));
        return (DeclinacionDia(59) + DeclinacionDia(60)) / 2.0;
    }
    const TSolDelAnio& sol = TSolDelAnio::DelAnio(m.Anio);
    double dia = n;
    if (sol.DiasDelAnio() == 366 && f.mes > 2) dia += 1.0;
    else if (sol.DiasDelAnio() == 366 && bisiesto) dia = 60.0;
    // Noon of the place's mean time, in universal time.
    return sol.Declinacion(dia + (12.0 - longitud / 15.0) / 24.0);
}

TPiezas PuntosFechaPropia(const TContextoDibujo& c, const TFechaPropia& f) {
    const TSombraDiseno sombra(c);
    const double longitud = std::isfinite(c.reloj.Longitud) ? std::fmod(c.reloj.Longitud, 360.0) : 0.0;
    const double grados = DeclinacionFechaPropia(c.mundo, longitud, f);
    const double delta = GradosARad(Hemisferio::DeclinacionGemela(grados, c.mundo.Sur));
    return PiezasEnMarco(
        c.reloj, [&](double h, double& x, double& y) { return sombra(h, delta, x, y); }, -Pi, Pi, 360);
}

void DibujaFechasPropias(TContextoDibujo& c) {
    if (c.mundo.Fechas.empty()) return;
    if (c.avisoCapa) c.avisoCapa("fechas propias");
    PonPlumaCurva(c, 2, ColoresLineas::FechasPropias, 5);
    if (c.lienzo) c.lienzo->PonEstiloPluma(EEstiloPluma::Continua);
    for (const TFechaPropia& f : c.mundo.Fechas) DibujaPiezas(c, PuntosFechaPropia(c, f));
}

std::string TextoFechaPropia(const TFechaPropia& f) {
    static const char* const meses[] = {
        QT_TRANSLATE_NOOP("Dibujo", "ene"), QT_TRANSLATE_NOOP("Dibujo", "feb"), QT_TRANSLATE_NOOP("Dibujo", "mar"),
        QT_TRANSLATE_NOOP("Dibujo", "abr"), QT_TRANSLATE_NOOP("Dibujo", "may"), QT_TRANSLATE_NOOP("Dibujo", "jun"),
        QT_TRANSLATE_NOOP("Dibujo", "jul"), QT_TRANSLATE_NOOP("Dibujo", "ago"), QT_TRANSLATE_NOOP("Dibujo", "sep"),
        QT_TRANSLATE_NOOP("Dibujo", "oct"), QT_TRANSLATE_NOOP("Dibujo", "nov"), QT_TRANSLATE_NOOP("Dibujo", "dic")};
    if (f.mes < 1 || f.mes > 12) return {};
    return std::to_string(f.dia) + " " + TextoDibujo(meses[f.mes - 1]);
}
