// SPDX-License-Identifier: GPL-3.0-or-later
// The low-level drawing under every layer: a line cut at the frame and moved to the device,
// the end of a curve, the pens, an hour's number, the progress step, pieces of a sampled curve.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "drawing/DibujoInterno.h"
#include "drawing/LineasPropias.h"
#include "drawing/TextosDibujo.h"
#include "formulas/hemisferio.h"

namespace {
constexpr double Infinito = std::numeric_limits<double>::infinity();

bool DentroDelMarco(const TDatosReloj& r, double x, double y) {
    return 0.0 <= x && x <= r.MarcoAncho && 0.0 <= y && y <= r.MarcoAlto;
}
}  // namespace

TEncuadre::TEncuadre() : xa(-Infinito), xb(Infinito), ya(-Infinito), yb(Infinito), limite(Infinito) {}

bool AcotaSegmento(double& x1, double& y1, double& x2, double& y2, double xa, double xb, double ya, double yb) {
    auto dentro = [&](double x, double y) { return xa <= x && x <= xb && ya <= y && y <= yb; };
    if (dentro(x1, y1) && dentro(x2, y2)) return true;
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xa, xb - x1, y1 - ya, yb - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = std::clamp(ax, xa, xb);
    y1 = std::clamp(ay, ya, yb);
    x2 = std::clamp(bx, xa, xb);
    y2 = std::clamp(by, ya, yb);
    return true;
}

void DibujaLinea(TContextoDibujo& c, double x1, double y1, double x2, double y2) {
    Finito(x1);
    Finito(y1);
    Finito(x2);
    Finito(y2);
    x1 = Hemisferio::XEnCara(x1, c.reloj.MarcoAncho, c.mundo.Sur);
    x2 = Hemisferio::XEnCara(x2, c.reloj.MarcoAncho, c.mundo.Sur);
    if (!c.lienzo) return;
    const TEncuadre& e = c.encuadre;
    // Most lines lie inside both cuts, where AcotaSegmento leaves them as they are.
    const auto dentro = [&](double xa, double xb, double ya, double yb) {
        return xa <= x1 && x1 <= xb && ya <= y1 && y1 <= yb && xa <= x2 && x2 <= xb && ya <= y2 && y2 <= yb;
    };
    if (!dentro(e.xa, e.xb, e.ya, e.yb) && !AcotaSegmento(x1, y1, x2, y2, e.xa, e.xb, e.ya, e.yb)) return;
    if (e.mueve) {
        x1 = x1 * e.escala + e.dx;
        y1 = y1 * e.escala + e.dy;
        x2 = x2 * e.escala + e.dx;
        y2 = y2 * e.escala + e.dy;
    }
    const double L = e.limite;
    if (!dentro(-L, L, -L, L) && !AcotaSegmento(x1, y1, x2, y2, -L, L, -L, L)) return;
    c.lienzo->LineaReal(x1, y1, x2, y2);
}

void TerminaCurva(TContextoDibujo& c) {
    if (c.lienzo) c.lienzo->FinCurva();
}

void PonPlumaCurva(TContextoDibujo& c, int anchoPantalla, TColor colorPantalla, int anchoImpresora) {
    TLienzo* l = c.lienzo;
    if (!l) return;
    switch (c.destino) {
    case EDestino::Pantalla:
        l->PonAnchoPluma(anchoPantalla);
        l->PonColorPluma(colorPantalla);
        break;
    case EDestino::Impresora:
    case EDestino::DXF:
        l->PonAnchoPluma(anchoImpresora);
        break;
    case EDestino::Plantilla:
        // The printed widths at their size on a 300-dpi page, in the screen's colours.
        l->PonAnchoPluma(Redondea(anchoImpresora * 2540.0 / 300.0));
        l->PonColorPluma(colorPantalla);
        break;
    case EDestino::Ninguno: break;
    }
}

void PonPlumaHora(TContextoDibujo& c, double t) {
    const bool entera = std::trunc(t) == t;
    if (t == 0.0) {
        PonPlumaCurva(c, 3, Colores::Rojo, 6);
    } else if (entera) {
        PonPlumaCurva(c, 2, Colores::Rojo, 5);
    } else {
        PonPlumaCurva(c, 1, Colores::Azul, 1);
    }
}

int HorasEnterasAdelanto(int minutos) {
    // Halves up: +0:30 numbers noon 13 as the clock reads 12:30 there.
    return static_cast<int>(std::floor((minutos + 30) / 60.0));
}

void EscribeHora(TContextoDibujo& c, double Hora, double X, double Y, double Otra) {
    const TDatosReloj& reloj = c.reloj;
    // The DXF export carries no texts.
    if (c.destino != EDestino::Pantalla && c.destino != EDestino::Impresora && c.destino != EDestino::Plantilla)
        return;
    TLienzo* l = c.lienzo;
    if (!l) return;
    // A 12-hour dial, numbered 1 to 12; a zone far from its meridian may need more than one turn.
    while (Hora <= 0.0) Hora += 12.0;
    while (Hora > 12.0) Hora -= 12.0;
    if (X == 0.0 || Y == 0.0) return;
    Finito(X);
    Finito(Y);
    X = Hemisferio::XEnCara(X, reloj.MarcoAncho, c.mundo.Sur);
    // Far outside any page: nothing to see, and no integer to overflow.
    if (std::fabs(X) > 1e6 || std::fabs(Y) > 1e6) return;
    std::string texto = std::to_string(static_cast<long long>(std::nearbyint(Hora)));
    if (std::isfinite(Otra)) {
        while (Otra <= 0.0) Otra += 12.0;
        while (Otra > 12.0) Otra -= 12.0;
        texto += "/" + std::to_string(static_cast<long long>(std::nearbyint(Otra)));
    }
    // Each target rounds as it always has: the screen before moving, the page after.
    if (c.destino == EDestino::Pantalla) {
        l->Texto(Redondea(X) + reloj.MarcoIzquierda, Redondea(Y) + reloj.MarcoArriba, texto);
    } else if (c.destino == EDestino::Plantilla) {
        l->Texto(Redondea(X * c.escalaPlantilla), Redondea(Y * c.escalaPlantilla), texto);
    } else {
        l->Texto(Redondea(reloj.MarcoIzquierda + X), Redondea(reloj.MarcoArriba + Y), texto);
    }
}

void ProgresoHora(const TContextoDibujo& c, double t) {
    const int inicio = c.reloj.HoraInicio, final_ = c.reloj.HoraFinal;
    // Only the noon line: nothing to divide, the line is the whole of the work.
    const double fraccion = final_ == inicio ? 1.0 : (t - inicio) / (final_ - inicio);
    const int barra = std::clamp(Redondea(fraccion * 100.0), 0, 100);
    if (!c.enlace || !c.enlace->Progreso) return;
    const std::string paso = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Dibujando hora %1"), {std::to_string(Redondea(t))});
    c.enlace->Progreso(paso, barra, barra);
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
