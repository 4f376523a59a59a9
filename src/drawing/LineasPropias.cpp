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

bool DentroDelMarco(const TDatosReloj& r, double x, double y) {
    return 0.0 <= x && x <= r.MarcoAncho && 0.0 <= y && y <= r.MarcoAlto;
}

// Whether a line's end lies clear of the frame's edges: the line's own end, not a cut.
bool LejosDelBorde(const TDatosReloj& r, TPuntoMarco p) {
    const double margen = 0.01 * std::min(std::fabs(static_cast<double>(r.MarcoAncho)), std::fabs(static_cast<double>(r.MarcoAlto)));
    return p.x > margen && p.x < r.MarcoAncho - margen && p.y > margen && p.y < r.MarcoAlto - margen;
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

double HorasCorreccionLongitud(const TContextoDibujo& c) {
    if (!c.mundo.CorreccionLongitud) return 0.0;
    const int adelanto = c.dispositivos.unaHoraMas ? c.mundo.AdelantoInviernoMin : c.mundo.AdelantoVeranoMin;
    // The line numbered t + whole hours ahead is that legal time: the meridian's mean time the
    // minutes ahead before it, the place's own sun the longitude from the meridian after it.
    return Finito(HorasEnterasAdelanto(adelanto) - adelanto / 60.0 + c.correccion / 15.0);
}

TSombraDiseno::TSombraDiseno(const TContextoDibujo& c) : plano_(PlanoDelDibujo(c)), fi_(c.reloj.Latitud) {}

bool TSombraDiseno::operator()(double h, double delta, double& x, double& y) const {
    double u = 0.0, v = 0.0;
    if (!SombraEnPlano(plano_.ejes, DireccionSol(h, delta, fi_), u, v)) return false;
    x = plano_.X(u);
    y = plano_.Y(v);
    return std::isfinite(x) && std::isfinite(y);
}

TPiezas PiezasEnMarco(const TDatosReloj& r, const std::function<bool(double, double&, double&)>& f, double u0,
                      double u1, int n) {
    const auto dentro = [&](double u, double& x, double& y) { return f(u, x, y) && DentroDelMarco(r, x, y); };
    TPiezas piezas;
    std::vector<TPuntoMarco> actual;
    double xa = 0.0, ya = 0.0;
    bool la = dentro(u0, xa, ya);
    if (la) actual.push_back({xa, ya});
    double ua = u0;
    for (int i = 1; i <= n; ++i) {
        const double ub = u0 + (u1 - u0) * i / n;
        double xb = 0.0, yb = 0.0;
        const bool lb = dentro(ub, xb, yb);
        if (la != lb) {
            // The last point inside, on whichever side it is.
            double lo = ua, hi = ub, x = 0.0, y = 0.0;
            for (int k = 0; k < 48; ++k) {
                const double m = (lo + hi) / 2.0;
                if (dentro(m, x, y) == la) lo = m;
                else hi = m;
            }
            if (dentro(la ? lo : hi, x, y)) actual.push_back({x, y});
            if (la) {
                if (actual.size() >= 2) piezas.push_back(actual);
                actual.clear();
            }
        }
        if (lb) actual.push_back({xb, yb});
        la = lb;
        ua = ub;
    }
    if (actual.size() >= 2) piezas.push_back(actual);
    return piezas;
}

void DibujaPiezas(TContextoDibujo& c, const TPiezas& piezas) {
    for (const auto& pieza : piezas) {
        for (std::size_t i = 1; i < pieza.size(); ++i)
            DibujaLinea(c, pieza[i - 1].x, pieza[i - 1].y, pieza[i].x, pieza[i].y);
        TerminaCurva(c);
    }
}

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
        EscribeHora(c, k, p.x, p.y);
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
