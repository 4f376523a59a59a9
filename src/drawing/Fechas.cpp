// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "drawing/DibujoInterno.h"
#include "drawing/DibujoPlano.h"
#include "drawing/LineasPropias.h"
#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "formulas/hemisferio.h"

namespace {

// The date hyperbola of month position x becomes the current one.
void PonHiperbolaMes(TDatosReloj& r, double x, bool sur, const TSolDelAnio* sol) {
    const double delta = GradosARad(Hemisferio::DeclinacionGemela(sol ? DeclinacionVerdaderaMes(*sol, x) : DeclinacionMes(x), sur));
    const double L = r.LongitudGnomon, e = r.AnguloEstilar;
    r.SemiejeReal = Finito(CalculaSemiejeReal(delta, L, e));
    r.SemiejeConjugado = Finito(CalculaSemiejeConjugado(r.SemiejeReal, delta, e));
    r.CentroHiperbola = Finito(CalculaCentroHiperbola(delta, L, e));
}

void PlumaMes(TContextoDibujo& c, bool entero) {
    if (entero) PonPlumaCurva(c, 2, Colores::Negro, 5);
    else PonPlumaCurva(c, 1, Colores::Negro, 1);
}

struct TPunto {
    double x, y;
};

// sinh and cosh of the parameter at every sample of both halves, the same for every line.
struct TMuestras {
    double senh[2][161], cosh[2][161];
    TMuestras() {
        for (int i = 0; i <= 160; ++i) {
            const double ts[2] = {i * 0.05, -i * 0.05};
            for (int m = 0; m < 2; ++m) {
                const double et = std::exp(ts[m]), emt = std::exp(-ts[m]);
                senh[m][i] = (et - emt) / 2.0;
                cosh[m][i] = (et + emt) / 2.0;
            }
        }
    }
};
const TMuestras& Muestras() {
    static const TMuestras m;
    return m;
}

// The sample i of the half `mitad` (0: t = i * 0.05, 1: t = -i * 0.05).
TPunto PuntoHiperbola(const TDatosReloj& r, int mitad, int i, const TGeometriaFija& g) {
    const TMuestras& m = Muestras();
    double x = r.SemiejeConjugado * m.senh[mitad][i];
    double y = r.SemiejeReal * m.cosh[mitad][i];
    TransformaPunto(x, y, g, r.CentroHiperbola);
    return {Finito(x), Finito(y)};
}

// In the frame, strict on x, inclusive on y.
bool EnMarco(const TDatosReloj& r, TPunto p) {
    return 0.0 < p.x && p.x < r.MarcoAncho && 0.0 <= p.y && p.y <= r.MarcoAlto;
}
// In the frame, where a sun above the horizon casts it.
bool Dentro(const TDatosReloj& r, const TPlanoDibujo& plano, TPunto p) {
    return EnMarco(r, p) && PuntoIluminado(plano, p.x, p.y);
}

// From the last point inside to the edge: of the frame, or of the lit part of the face.
void DibujaRecortado(TContextoDibujo& c, const TPlanoDibujo& plano, TPunto a, TPunto b) {
    if (!PuntoIluminado(plano, b.x, b.y)) {
        // Cut in the curve's own direction, so that the piece goes on from the last one.
        const double k = CorteHorizonte(plano, a.x, a.y, b.x, b.y);
        b = {a.x + k * (b.x - a.x), a.y + k * (b.y - a.y)};
        if (AcotaSegmento(a.x, a.y, b.x, b.y, 0.0, c.reloj.MarcoAncho, 0.0, c.reloj.MarcoAlto))
            DibujaLinea(c, a.x, a.y, b.x, b.y);
        return;
    }
    RecortaSegmento(c.reloj, a.x, a.y, b.x, b.y);
    DibujaLinea(c, a.x, a.y, b.x, b.y);
}
}  // namespace

void DibujaFechas(TContextoDibujo& c, int Primero, int Ultimo) {
    const int separacion = c.reloj.SeparacionMes;
    const TSolDelAnio* sol = SolDelDiseno(c);
    for (int a = Primero; a <= Ultimo - 1; ++a) {
        for (int i = 0; i <= separacion; ++i) {
            PonHiperbolaMes(c.reloj, a + static_cast<double>(i) / (separacion + 1), c.mundo.Sur, sol);
            PlumaMes(c, i == 0);
            TrazaHiperbola(c);
        }
    }
    PonHiperbolaMes(c.reloj, Ultimo, c.mundo.Sur, sol);
    PlumaMes(c, true);
    TrazaHiperbola(c);
}

std::vector<std::vector<TPuntoMarco>> PuntosFecha(const TContextoDibujo& c, double mes) {
    if (PlanoDelDibujo(c).general) {
        // The line as the plane's layer traces it, each piece from its middle outwards.
        const TSolDelAnio* sol = SolDelDiseno(c);
        const double grados = sol ? DeclinacionVerdaderaMes(*sol, mes) : DeclinacionMes(mes);
        const double delta = GradosARad(Hemisferio::DeclinacionGemela(grados, c.mundo.Sur));
        const TSombraDiseno sombra(c);
        std::vector<std::vector<TPuntoMarco>> tramos;
        for (const auto& pieza :
             PiezasEnMarco(c.reloj, [&](double h, double& x, double& y) { return sombra(h, delta, x, y); }, -Pi, Pi, 360)) {
            const std::size_t medio = pieza.size() / 2;
            tramos.emplace_back(pieza.begin() + static_cast<std::ptrdiff_t>(medio), pieza.end());
            tramos.emplace_back(pieza.rend() - static_cast<std::ptrdiff_t>(medio) - 1, pieza.rend());
        }
        return tramos;
    }
    TDatosReloj r = c.reloj;
    PonHiperbolaMes(r, mes, c.mundo.Sur, SolDelDiseno(c));
    const TGeometriaFija g = PreparaGeometria(r, c.correccion);
    const TPlanoDibujo plano = PlanoDelDibujo(c);
    std::vector<std::vector<TPuntoMarco>> tramos(2);
    const int ultima[2] = {140, 160};
    for (int mitad = 0; mitad < 2; ++mitad) {
        for (int i = 0; i <= ultima[mitad]; ++i) {
            const TPunto q = PuntoHiperbola(r, mitad, i, g);
            if (Dentro(r, plano, q)) tramos[mitad].push_back({q.x, q.y});
            else if (!tramos[mitad].empty()) break;
        }
    }
    return tramos;
}

void TrazaHiperbola(TContextoDibujo& c) {
    const TDatosReloj& r = c.reloj;
    const TGeometriaFija g = PreparaGeometria(r, c.correccion);
    const TPlanoDibujo plano = PlanoDelDibujo(c);
    // Each half away from the substyle ends at its first sample outside the frame or the lit
    // part of the face. The side of t >= 0 that starts outside the frame has nothing to show
    // (its first sample alone would be a point beside the frame); the other side may enter the
    // frame further out. Where a half enters the lit part inside the frame it starts on the
    // horizon's line.
    const int ultima[2] = {140, 160};
    for (int mitad = 0; mitad < 2; ++mitad) {
        TPunto previo{0.0, 0.0}, anterior{0.0, 0.0};
        bool hayPrevio = false, oscuroEnMarco = false;
        for (int i = 0; i <= ultima[mitad]; ++i) {
            const TPunto q = PuntoHiperbola(r, mitad, i, g);
            const bool enMarco = EnMarco(r, q);
            if (enMarco && PuntoIluminado(plano, q.x, q.y)) {
                if (hayPrevio) {
                    DibujaLinea(c, previo.x, previo.y, q.x, q.y);
                } else if (oscuroEnMarco) {
                    const double k = CorteHorizonte(plano, q.x, q.y, anterior.x, anterior.y);
                    if (k < 1.0) DibujaLinea(c, q.x + k * (anterior.x - q.x), q.y + k * (anterior.y - q.y), q.x, q.y);
                }
                previo = q;
                hayPrevio = true;
            } else if (hayPrevio) {
                DibujaRecortado(c, plano, previo, q);
                break;
            } else if (mitad == 0 && !enMarco) {
                break;
            }
            oscuroEnMarco = enMarco;
            anterior = q;
        }
        TerminaCurva(c);
    }
}
