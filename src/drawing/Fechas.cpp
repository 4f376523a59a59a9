// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "drawing/DibujoInterno.h"
#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "formulas/hemisferio.h"

double DeclinacionVerdaderaMes(const TSolDelAnio& sol, double x) {
    const double longitud = x > 7.0 ? 180.0 + 30.0 * (x - 7.0) : 30.0 * (x - 1.0);
    const double d = sol.DeclinacionEnLongitud(longitud);
    // The equinox line is a hyperbola that has become straight: traced, as the fitted one is,
    // a thousandth of a degree away (0.006 units on a 300-unit style).
    return std::fabs(d) < 0.001 ? -0.001 : d;
}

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

// Strict on x, inclusive on y.
bool Dentro(const TDatosReloj& r, TPunto p) {
    return 0.0 < p.x && p.x < r.MarcoAncho && 0.0 <= p.y && p.y <= r.MarcoAlto;
}

void DibujaRecortado(TContextoDibujo& c, TPunto a, TPunto b) {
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
    TDatosReloj r = c.reloj;
    PonHiperbolaMes(r, mes, c.mundo.Sur, SolDelDiseno(c));
    const TGeometriaFija g = PreparaGeometria(r, c.correccion);
    std::vector<std::vector<TPuntoMarco>> tramos(2);
    const int ultima[2] = {140, 160};
    for (int mitad = 0; mitad < 2; ++mitad) {
        for (int i = 0; i <= ultima[mitad]; ++i) {
            const TPunto q = PuntoHiperbola(r, mitad, i, g);
            if (Dentro(r, q)) tramos[mitad].push_back({q.x, q.y});
            else if (!tramos[mitad].empty()) break;
        }
    }
    return tramos;
}

void TrazaHiperbola(TContextoDibujo& c) {
    const TDatosReloj& r = c.reloj;
    const TGeometriaFija g = PreparaGeometria(r, c.correccion);
    // Away from the substyle on the side of t >= 0: ends at the first sample outside.
    TPunto previo = PuntoHiperbola(r, 0, 0, g);
    bool hayPrevio = false;
    for (int i = 0; i <= 140; ++i) {
        const TPunto q = PuntoHiperbola(r, 0, i, g);
        if (Dentro(r, q)) {
            if (hayPrevio) DibujaLinea(c, previo.x, previo.y, q.x, q.y);
            previo = q;
            hayPrevio = true;
        } else {
            // A curve that starts outside the frame has nothing to show on this side; its
            // first sample alone would be a point beside the frame.
            if (hayPrevio) DibujaRecortado(c, previo, q);
            break;
        }
    }
    TerminaCurva(c);

    // The other side may enter the frame further out.
    previo = PuntoHiperbola(r, 1, 0, g);
    hayPrevio = false;
    for (int i = 0; i <= 160; ++i) {
        const TPunto q = PuntoHiperbola(r, 1, i, g);
        if (Dentro(r, q)) {
            if (hayPrevio) DibujaLinea(c, previo.x, previo.y, q.x, q.y);
            previo = q;
            hayPrevio = true;
        } else if (hayPrevio) {
            DibujaRecortado(c, previo, q);
            break;
        }
    }
    TerminaCurva(c);
}
