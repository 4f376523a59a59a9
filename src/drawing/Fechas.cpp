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

TPunto PuntoHiperbola(double t) {
    const double et = std::exp(t), emt = std::exp(-t);
    double x = Datos.SemiejeConjugado * ((et - emt) / 2.0);
    double y = Datos.SemiejeReal * ((et + emt) / 2.0);
    TransformaPunto(x, y);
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
    // Away from the substyle on the side of t >= 0: ends at the first sample outside.
    TPunto previo = PuntoHiperbola(0.0);
    bool hayPrevio = false;
    for (int i = 0; i <= 140; ++i) {
        const TPunto q = PuntoHiperbola(i * 0.05);
        if (Dentro(q)) {
            if (hayPrevio) DibujaLinea(previo.x, previo.y, q.x, q.y);
            previo = q;
            hayPrevio = true;
        } else {
            DibujaRecortado(previo, q);
            break;
        }
    }
    TerminaCurva();

    // The other side may enter the frame further out.
    previo = PuntoHiperbola(0.0);
    hayPrevio = false;
    for (int i = 0; i <= 160; ++i) {
        const TPunto q = PuntoHiperbola(-i * 0.05);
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
