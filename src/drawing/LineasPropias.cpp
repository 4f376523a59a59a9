// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/LineasPropias.h"

#include <algorithm>
#include <cmath>

#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "drawing/DibujoPlano.h"
#include "drawing/TextosDibujo.h"
#include "formulas/hemisferio.h"

namespace {
constexpr double Grado = Pi / 180.0;

// Whether a line's end lies clear of the frame's edges: the line's own end, not a cut.
bool LejosDelBorde(const TDatosReloj& r, TPuntoMarco p) {
    const double margen = 0.01 * std::min(std::fabs(static_cast<double>(r.MarcoAncho)), std::fabs(static_cast<double>(r.MarcoAlto)));
    return p.x > margen && p.x < r.MarcoAncho - margen && p.y > margen && p.y < r.MarcoAlto - margen;
}

// The count k at the frame point (x, y), as EscribeHora places the hours' numbers, but as it is:
// Italian and Babylonian hours run to 23.
void EscribeCuenta(TContextoDibujo& c, int k, double x, double y) {
    const TDatosReloj& r = c.reloj;
    TLienzo* l = c.lienzo;
    if (!l || (c.destino != EDestino::Pantalla && c.destino != EDestino::Impresora && c.destino != EDestino::Plantilla))
        return;
    x = Hemisferio::XEnCara(Finito(x), r.MarcoAncho, c.mundo.Sur);
    Finito(y);
    if (std::fabs(x) > 1e6 || std::fabs(y) > 1e6) return;
    const std::string texto = std::to_string(k);
    if (c.destino == EDestino::Pantalla) l->Texto(Redondea(x) + r.MarcoIzquierda, Redondea(y) + r.MarcoArriba, texto);
    else if (c.destino == EDestino::Plantilla) l->Texto(Redondea(x * c.escalaPlantilla), Redondea(y * c.escalaPlantilla), texto);
    else l->Texto(Redondea(r.MarcoIzquierda + x), Redondea(r.MarcoArriba + y), texto);
}

// Pen and line style of each system: its own colour on the screen and the template, its own
// dashes everywhere, so that a black-and-white page tells them apart too.
void PlumaSistema(TContextoDibujo& c, ESistemaHorario s) {
    switch (s) {
    case ESistemaHorario::Italico: PonPlumaCurva(c, 1, ColoresLineas::Italicas, 3); break;
    case ESistemaHorario::Babilonico: PonPlumaCurva(c, 1, ColoresLineas::Babilonicas, 3); break;
    case ESistemaHorario::Temporario: PonPlumaCurva(c, 1, ColoresLineas::Temporarias, 3); break;
    }
    if (!c.lienzo) return;
    c.lienzo->PonEstiloPluma(s == ESistemaHorario::Italico     ? EEstiloPluma::Raya
                             : s == ESistemaHorario::Babilonico ? EEstiloPluma::Punto
                                                                : EEstiloPluma::Continua);
}

const char* NombreCapa(ESistemaHorario s) {
    switch (s) {
    case ESistemaHorario::Italico: return "italicas";
    case ESistemaHorario::Babilonico: return "babilonicas";
    case ESistemaHorario::Temporario: return "temporarias";
    }
    return "";
}

bool Pedido(const TDatosMundo& m, ESistemaHorario s) {
    switch (s) {
    case ESistemaHorario::Italico: return m.Italicas;
    case ESistemaHorario::Babilonico: return m.Babilonicas;
    case ESistemaHorario::Temporario: return m.Temporarias;
    }
    return false;
}

// The counts a system's lines carry: the hours between sunrise and sunset.
int UltimaHora(ESistemaHorario s) { return s == ESistemaHorario::Temporario ? 11 : 23; }

// The declinations of the year (degrees): the obliquity of the sun the dial is drawn for.
double Oblicuidad(const TContextoDibujo& c) {
    const TSolDelAnio* sol = SolDelDiseno(c);
    return sol ? sol->Oblicuidad() : 23.44;
}
}  // namespace

TPiezas PuntosHoraSistema(const TContextoDibujo& c, ESistemaHorario s, int k) {
    const TSombraDiseno sombra(c);
    const double fi = sombra.Latitud(), e = Oblicuidad(c);
    // Along the year's declinations: the count's hour angle moves with the day's length.
    // Italian and Babylonian lines are straight, temporary ones nearly so.
    const int pasos = s == ESistemaHorario::Temporario ? 96 : 48;
    return PiezasEnMarco(
        c.reloj,
        [&](double d, double& x, double& y) {
            const double delta = d * Grado;
            double h = 0.0;
            return AnguloDeHoraSistema(s, k, fi, delta, h) && sombra(h, delta, x, y);
        },
        -e, e, pasos);
}

void DibujaHorasSistema(TContextoDibujo& c, ESistemaHorario s) {
    if (!Pedido(c.mundo, s)) return;
    if (c.avisoCapa) c.avisoCapa(NombreCapa(s));
    PlumaSistema(c, s);
    for (int k = 1; k <= UltimaHora(s); ++k) {
        const TPiezas piezas = PuntosHoraSistema(c, s, k);
        if (piezas.empty()) continue;
        DibujaPiezas(c, piezas);
        // The number at the line's summer end, where the lines stand apart, unless the frame
        // cuts it there; then at the winter end.
        const TPuntoMarco verano = piezas.back().back(), invierno = piezas.front().front();
        const TPuntoMarco p = LejosDelBorde(c.reloj, verano) || !LejosDelBorde(c.reloj, invierno) ? verano : invierno;
        EscribeCuenta(c, k, p.x, p.y);
    }
    if (c.lienzo) c.lienzo->PonEstiloPluma(EEstiloPluma::Continua);
}

std::vector<std::string> TextosLineasPropias(const TDatosMundo& m) {
    std::vector<std::string> t;
    if (m.CorreccionLongitud) t.push_back(TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Líneas horarias en hora media del meridiano")));
    if (m.Mediodia) t.push_back(TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Curva de tiempo medio del mediodía")));
    std::string sistemas;
    const auto sistema = [&sistemas](bool si, const char* nombre) {
        if (si) sistemas += (sistemas.empty() ? "" : ", ") + TextoDibujo(nombre);
    };
    sistema(m.Italicas, QT_TRANSLATE_NOOP("Dibujo", "itálicas"));
    sistema(m.Babilonicas, QT_TRANSLATE_NOOP("Dibujo", "babilónicas"));
    sistema(m.Temporarias, QT_TRANSLATE_NOOP("Dibujo", "temporarias"));
    if (!sistemas.empty()) t.push_back(TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Horas %1 (horizonte geométrico)"), {sistemas}));
    std::string fechas;
    for (const TFechaPropia& f : m.Fechas) fechas += (fechas.empty() ? "" : ", ") + TextoFechaPropia(f);
    if (!fechas.empty()) t.push_back(TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Fechas: %1"), {fechas}));
    return t;
}
