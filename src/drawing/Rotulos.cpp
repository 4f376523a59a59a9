// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/TextosDibujo.h"
#include "drawing/Rotulos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/DibujoInterno.h"
#include "drawing/LineasPropias.h"
#include "formulas/hemisferio.h"

namespace {
// The whole month positions with a line of their own: 7, the autumn equinox, is the line of 1.
constexpr int Meses[] = {1, 2, 3, 4, 8, 9, 10};

long long Celda(double v, double lado) { return static_cast<long long>(std::floor(v / lado)); }

bool Solapan(const TCajaRotulo& a, const TCajaRotulo& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// A frame point where the canvas has it.
TPuntoMarco AlDispositivo(const TContextoDibujo& c, TPuntoMarco p) {
    p.x = Hemisferio::XEnCara(p.x, c.reloj.MarcoAncho, c.mundo.Sur);
    const TEncuadre& e = c.encuadre;
    if (e.mueve) {
        p.x = p.x * e.escala + e.dx;
        p.y = p.y * e.escala + e.dy;
    }
    return p;
}
}  // namespace

void TLienzoEspia::Anade(double x1, double y1, double x2, double y2) {
    const std::size_t k = tramos_.size();
    tramos_.push_back({x1, y1, x2, y2});
    // Far outside any canvas: no cells to walk.
    if (std::fabs(x1) > 1e9 || std::fabs(y1) > 1e9 || std::fabs(x2) > 1e9 || std::fabs(y2) > 1e9) return;
    const long long i1 = Celda(std::min(x1, x2), lado_), i2 = Celda(std::max(x1, x2), lado_);
    const long long j1 = Celda(std::min(y1, y2), lado_), j2 = Celda(std::max(y1, y2), lado_);
    // A long line marks every cell of its box: few lines are long, and a few spare cells cost
    // only a test each.
    if ((i2 - i1 + 1) * (j2 - j1 + 1) > 4096) {
        largos_.push_back(k);
        return;
    }
    for (long long i = i1; i <= i2; ++i)
        for (long long j = j1; j <= j2; ++j) celdas_[{i, j}].push_back(k);
}

void TLienzoEspia::Linea(int x1, int y1, int x2, int y2) {
    Anade(x1, y1, x2, y2);
    d_.Linea(x1, y1, x2, y2);
}

void TLienzoEspia::LineaReal(double x1, double y1, double x2, double y2) {
    Anade(x1, y1, x2, y2);
    d_.LineaReal(x1, y1, x2, y2);
}

void TLienzoEspia::Texto(int x, int y, const std::string& texto) {
    cajas_.push_back(CajaTexto(x, y, texto));
    d_.Texto(x, y, texto);
}

TCajaRotulo TLienzoEspia::CajaTexto(double x, double y, const std::string& texto) const {
    const double em = letra_ * unidadesPorPunto_;
    const int medido = d_.AnchoTexto(texto);
    const double ancho = medido > 0 ? medido : 0.62 * em * static_cast<double>(texto.size());
    return {x, y, x + ancho, y + 1.2 * em};
}

namespace {
// Whether the line crosses the box. A line wholly on one side of it, by more than the
// rounding of the cut could blur, is not cut at all.
bool Cruza(const TCajaRotulo& caja, double x1, double y1, double x2, double y2) {
    const double margen = 1e-6 * (1.0 + std::fabs(caja.x1) + std::fabs(caja.x2) + std::fabs(caja.y1) + std::fabs(caja.y2));
    if (std::max(x1, x2) < caja.x1 - margen || std::min(x1, x2) > caja.x2 + margen ||
        std::max(y1, y2) < caja.y1 - margen || std::min(y1, y2) > caja.y2 + margen)
        return false;
    return AcotaSegmento(x1, y1, x2, y2, caja.x1, caja.x2, caja.y1, caja.y2);
}
}  // namespace

int TLienzoEspia::Cruces(const TCajaRotulo& caja, int tope) const {
    int n = 0;
    // A line in several cells of the box counts once: marked with this question's number.
    visto_.resize(tramos_.size(), 0);
    if (++vuelta_ == 0) {
        std::fill(visto_.begin(), visto_.end(), 0);
        vuelta_ = 1;
    }
    for (const TCajaRotulo& b : cajas_)
        if (Solapan(b, caja) && ++n >= tope) return n;
    for (std::size_t k : largos_) {
        const TTramo& t = tramos_[k];
        if (Cruza(caja, t.x1, t.y1, t.x2, t.y2) && ++n >= tope) return n;
    }
    for (long long i = Celda(caja.x1, lado_); i <= Celda(caja.x2, lado_); ++i)
        for (long long j = Celda(caja.y1, lado_); j <= Celda(caja.y2, lado_); ++j) {
            const auto c = celdas_.find({i, j});
            if (c == celdas_.end()) continue;
            for (std::size_t k : c->second) {
                if (visto_[k] == vuelta_) continue;
                visto_[k] = vuelta_;
                const TTramo& t = tramos_[k];
                if (Cruza(caja, t.x1, t.y1, t.x2, t.y2) && ++n >= tope) return n;
            }
        }
    return n;
}

std::string TextoRotulo(int mes) {
    switch (mes) {
        case 1:
        case 7: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "21 mar / 23 sep"));
        case 2: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "20 abr / 23 ago"));
        case 3: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "21 may / 23 jul"));
        case 4: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "21 jun"));
        case 8: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "23 oct / 19 feb"));
        case 9: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "22 nov / 20 ene"));
        case 10: return TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "21 dic"));
        default: return {};
    }
}

namespace {
// Sets one line's label beside its pieces (frame coordinates of the twin, each from the
// middle outwards), where it crosses the fewest lines; nothing when no piece is on the dial.
void RotulaLinea(TContextoDibujo& c, TLienzoEspia& espia, const TCajaRotulo& marco, const std::string& texto,
                 const std::vector<std::vector<TPuntoMarco>>& tramos) {
    const TCajaRotulo medida = espia.CajaTexto(0.0, 0.0, texto);
    const double w = medida.x2, h = medida.y2;
    // Clear of the line by a third of the letters' height; the box tested a little larger
    // than the letters, so that nothing touches them.
    const double hueco = 0.35 * h, holgura = 0.15 * h;
    TCajaRotulo mejor{};
    int menos = std::numeric_limits<int>::max();
    // From the outer ends inwards, all pieces by turns: where the lines are fewest.
    std::size_t n = 0;
    for (const auto& tramo : tramos) n = std::max(n, tramo.size());
    for (std::size_t k = 0; k < n && menos > 0; ++k) {
        for (const auto& tramo : tramos) {
            if (k >= tramo.size()) continue;
            const std::size_t i = tramo.size() - 1 - k;
            const TPuntoMarco p = AlDispositivo(c, tramo[i]);
            // Where the line climbs, the box stands off by what it climbs under half of it.
            const TPuntoMarco a = AlDispositivo(c, tramo[i > 0 ? i - 1 : i]);
            const TPuntoMarco b = AlDispositivo(c, tramo[i + 1 < tramo.size() ? i + 1 : i]);
            const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
            if (dx == 0.0 && dy == 0.0) continue;
            // A line steeper than 2 in 1 would push the box far from it: not a spot for it.
            if (dy > 2.0 * dx) continue;
            const double sube = dx > 0.0 ? dy / dx * w / 2.0 : 0.0;
            for (double y1 : {p.y - hueco - sube - h, p.y + hueco + sube}) {
                const TCajaRotulo caja{p.x - w / 2.0, y1, p.x + w / 2.0, y1 + h};
                if (caja.x1 < marco.x1 + holgura || caja.x2 > marco.x2 - holgura || caja.y1 < marco.y1 + holgura ||
                    caja.y2 > marco.y2 - holgura)
                    continue;
                // Counted only as far as the best spot so far: more cannot be better.
                const int cruces =
                    espia.Cruces({caja.x1 - holgura, caja.y1 - holgura, caja.x2 + holgura, caja.y2 + holgura}, menos);
                if (cruces < menos) {
                    menos = cruces;
                    mejor = caja;
                }
                if (menos == 0) break;
            }
            if (menos == 0) break;
        }
    }
    if (menos == std::numeric_limits<int>::max()) return;  // nothing of the line on the dial
    espia.Texto(Redondea(mejor.x1), Redondea(mejor.y1), texto);
}
}  // namespace

void DibujaRotulos(TContextoDibujo& c, TLienzoEspia& espia, double puntos) {
    if (!c.reloj.Hiperbolas && c.mundo.Fechas.empty()) return;
    if (puntos == std::trunc(puntos)) espia.PonTamanoLetra(static_cast<int>(puntos));
    else espia.PonTamanoLetraReal(puntos);
    espia.PonColorPluma(Colores::Negro);
    espia.PonBrocha(Colores::Blanco);
    const TPuntoMarco a = AlDispositivo(c, {0.0, 0.0});
    const TPuntoMarco b = AlDispositivo(c, {static_cast<double>(c.reloj.MarcoAncho), static_cast<double>(c.reloj.MarcoAlto)});
    const TCajaRotulo marco{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (c.reloj.Hiperbolas)
        for (int mes : Meses) RotulaLinea(c, espia, marco, TextoRotulo(mes), PuntosFecha(c, mes));
    // The chosen days' lines, each half of one from its middle outwards as the others are.
    for (const TFechaPropia& f : c.mundo.Fechas) {
        std::vector<std::vector<TPuntoMarco>> tramos;
        for (const auto& pieza : PuntosFechaPropia(c, f)) {
            const std::size_t medio = pieza.size() / 2;
            tramos.emplace_back(pieza.begin() + static_cast<std::ptrdiff_t>(medio), pieza.end());
            tramos.emplace_back(pieza.rend() - static_cast<std::ptrdiff_t>(medio) - 1, pieza.rend());
        }
        RotulaLinea(c, espia, marco, TextoFechaPropia(f), tramos);
    }
}
