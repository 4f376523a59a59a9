#include <cmath>

#include "data/Datos.h"
#include "drawing/DibujoInterno.h"
#include "formulas/formulas.h"

namespace {
// The date hyperbola of month position x becomes the current one.
void PonHiperbolaMes(double x) {
    const double delta = GradosARad(DeclinacionMes(x));
    const double L = Datos.LongitudGnomon, e = Datos.AnguloEstilar;
    Datos.SemiejeReal = Finito(CalculaSemiejeReal(delta, L, e));
    Datos.SemiejeConjugado = Finito(CalculaSemiejeConjugado(Datos.SemiejeReal, delta, e));
    Datos.CentroHiperbola = Finito(CalculaCentroHiperbola(delta, L, e));
}

void PlumaMes(bool entero) {
    if (entero) {
        PonPlumaCurva(2, Colores::Negro, 5);
        PolilineaGruesa = true;
    } else {
        PonPlumaCurva(1, Colores::Negro, 1);
        PolilineaGruesa = false;
    }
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
TPunto PuntoHiperbola(int mitad, int i, const TGeometriaFija& g) {
    const TMuestras& m = Muestras();
    double x = Datos.SemiejeConjugado * m.senh[mitad][i];
    double y = Datos.SemiejeReal * m.cosh[mitad][i];
    TransformaPunto(x, y, g, Datos.CentroHiperbola);
    return {Finito(x), Finito(y)};
}

// Strict on x, inclusive on y.
bool Dentro(TPunto p) { return 0.0 < p.x && p.x < Datos.MarcoAncho && 0.0 <= p.y && p.y <= Datos.MarcoAlto; }

void DibujaRecortado(TPunto a, TPunto b) {
    RecortaSegmento(a.x, a.y, b.x, b.y);
    DibujaLinea(a.x, a.y, b.x, b.y);
}
}  // namespace

void DibujaFechas(int Primero, int Ultimo) {
    const int separacion = Datos.SeparacionMes;
    for (int a = Primero; a <= Ultimo - 1; ++a) {
        for (int i = 0; i <= separacion; ++i) {
            PonHiperbolaMes(a + static_cast<double>(i) / (separacion + 1));
            PlumaMes(i == 0);
            TrazaHiperbola();
        }
    }
    PonHiperbolaMes(Ultimo);
    PlumaMes(true);
    TrazaHiperbola();
}

void TrazaHiperbola() {
    const TGeometriaFija g = PreparaGeometria();
    // Away from the substyle on the side of t >= 0: ends at the first sample outside.
    TPunto previo = PuntoHiperbola(0, 0, g);
    bool hayPrevio = false;
    for (int i = 0; i <= 140; ++i) {
        const TPunto q = PuntoHiperbola(0, i, g);
        if (Dentro(q)) {
            if (hayPrevio) DibujaLinea(previo.x, previo.y, q.x, q.y);
            previo = q;
            hayPrevio = true;
        } else {
            // A curve that starts outside the frame has nothing to show on this side; its
            // first sample alone would be a point beside the frame.
            if (hayPrevio) DibujaRecortado(previo, q);
            break;
        }
    }
    TerminaCurva();

    // The other side may enter the frame further out.
    previo = PuntoHiperbola(1, 0, g);
    hayPrevio = false;
    for (int i = 0; i <= 160; ++i) {
        const TPunto q = PuntoHiperbola(1, i, g);
        if (Dentro(q)) {
            if (hayPrevio) DibujaLinea(previo.x, previo.y, q.x, q.y);
            previo = q;
            hayPrevio = true;
        } else if (hayPrevio) {
            DibujaRecortado(previo, q);
            break;
        }
    }
    TerminaCurva();
}
