// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/TextosDibujo.h"
#include "drawing/DibujoInterno.h"
#include "data/Geometria.h"
#include "formulas/hemisferio.h"

namespace {

void Progreso(const TContextoDibujo& c, double t) {
    const int inicio = c.reloj.HoraInicio, final_ = c.reloj.HoraFinal;
    // Only the noon line: nothing to divide, the line is the whole of the work.
    const double fraccion = final_ == inicio ? 1.0 : (t - inicio) / (final_ - inicio);
    const int barra = std::clamp(Redondea(fraccion * 100.0), 0, 100);
    if (!c.enlace || !c.enlace->Progreso) return;
    const std::string paso = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Dibujando hora %1"), {std::to_string(Redondea(t))});
    c.enlace->Progreso(paso, barra, barra);
}

// What a sampled day gives every hour line: the day's hyperbola and equation of time. Checked
// where each value is used, as if it had been computed there.
struct TDia {
    int d;
    double b, a, atanAB, c, N;
    double aSobreB, bSobreA;  // the tangent's factors
    double absAtanAB;
    double f, sesentaF;  // |N / 60| and 60 times it, as the equation-of-time step takes them
    TCorteHiperbola corte;
    // Every value above finite and both semi-axes nonzero: no check on them can stop a line.
    bool sano;
};

std::vector<TDia> Dias(int primerDia, int ultimoDia, int precision, double L, double e, bool sur) {
    std::vector<TDia> dias;
    if (ultimoDia >= primerDia) dias.reserve(static_cast<std::size_t>(ultimoDia - primerDia) + 1);
    for (int i = primerDia; i <= ultimoDia; ++i) {
        TDia x;
        x.d = i * precision;
        const double delta = GradosARad(Hemisferio::DeclinacionGemela(DeclinacionDia(x.d), sur));
        x.b = CalculaSemiejeReal(delta, L, e);
        x.a = CalculaSemiejeConjugado(x.b, delta, e);
        x.atanAB = std::atan(x.a / x.b);
        x.c = CalculaCentroHiperbola(delta, L, e);
        x.N = EcuacionTiempo(x.d);
        x.aSobreB = x.a / x.b;
        x.bSobreA = x.b / x.a;
        x.absAtanAB = std::fabs(x.atanAB);
        x.f = std::fabs(x.N / 60.0);
        x.sesentaF = 60.0 * x.f;
        x.corte = PreparaCorteHiperbola(x.atanAB, {x.a, x.b, x.c});
        x.sano = std::isfinite(x.b) && std::isfinite(x.a) && std::isfinite(x.c) && std::isfinite(x.aSobreB) &&
                 std::isfinite(x.bSobreA) && x.b != 0.0 && x.a != 0.0;
        dias.push_back(x);
    }
    return dias;
}

// The hour line t, day by day: each day's point moved along its date hyperbola by the
// equation of time, joined to the day before inside the frame. The scratch fields of the
// record follow every step, so a drawing that stops leaves them where it stopped.
void DibujaLineaHora(TContextoDibujo& contexto, double t, const TGeometriaFija& geometria, const std::vector<TDia>& dias,
                     double W, double H) {
    TDatosReloj& r = contexto.reloj;
    bool hayPrevio = false;
    double px = 0.0, py = 0.0;
    const double A = Finito(AnguloHora(t, geometria));
    const double sA = std::fabs(geometria.s + A);
    const THoraCorte hora = PreparaCorte(A, geometria);
    // A cut with sin psi = 0 keeps the point the cut before it left (see CortaHiperbola).
    TPuntosHora p{r.PuntoCorteX, r.PuntoCorteY, 0.0, 0.0, 0.0, 0.0};
    bool hayPuntos = false;  // the record keeps the points of the line before until this one has some
    for (const TDia& dia : dias) {
        const double b = dia.b, a = dia.a, c = dia.c;
        if (dia.sano) {
            r.SemiejeReal = b;
            r.SemiejeConjugado = a;
            if (b >= 0.0 && sA >= dia.absAtanAB) continue;
        } else {
            r.SemiejeReal = Finito(b);
            r.SemiejeConjugado = Finito(a);
            if (b >= 0.0) {
                if (b == 0.0) throw EFalloCalculo();  // as Divide (a, b)
                Finito(dia.aSobreB);
                if (sA >= dia.absAtanAB) continue;
            }
            Finito(c);
        }
        r.CentroHiperbola = c;
        const double N = dia.N;
        const double V = DesplazamientoHora(t, N, dia.f, dia.sesentaF, geometria, hora, dia.corte, p);
        // A drawing stopped here leaves these points only when the line already had some.
        if (!std::isfinite(V)) {
            if (hayPuntos) PonPuntosHora(r, p);
            throw EFalloCalculo();
        }
        PonPuntosHora(r, p);
        hayPuntos = true;
        Finito(p.horaX);
        Finito(p.horaY);
        if (V == 0.0) continue;
        const double hx = p.horaX, hy = p.horaY;
        if (!dia.sano) {
            // The tangent divides by both semi-axes (as TangenteHiperbola does).
            if (b == 0.0 || a == 0.0) throw EFalloCalculo();
            Finito(dia.aSobreB);
            Finito(dia.bSobreA);
        }
        r.TangenteX = dia.aSobreB * hy;
        r.TangenteY = dia.bSobreA * hx;
        const double tx = Finito(r.TangenteX), ty = Finito(r.TangenteY);
        const double U = Finito(std::sqrt(tx * tx + ty * ty));
        if (hx == 0.0 && hy == 0.0) continue;
        const double paso = Divide(V * N, U);
        double qx = Finito(hx + tx * paso);
        double qy = Finito(hy + ty * paso);
        TransformaPunto(qx, qy, geometria, c);
        Finito(qx);
        Finito(qy);
        if (0.0 <= qx && qx <= W && 0.0 <= qy && qy <= H) {
            if (hayPrevio) DibujaLinea(contexto, px, py, qx, qy);
            else hayPrevio = true;
            px = qx;
            py = qy;
        } else if (hayPrevio) {
            // The last point inside stays the previous one.
            double x1 = px, y1 = py, x2 = qx, y2 = qy;
            RecortaSegmento(W, H, x1, y1, x2, y2);
            DibujaLinea(contexto, x1, y1, x2, y2);
        }
    }
}
}  // namespace

void DibujaHoras(TContextoDibujo& c, int DiaInicial, int DiaFinal) {
    const TDatosReloj& r = c.reloj;
    const int pasos = r.Separaciones + 1;
    const int precision = r.Precision;
    const double L = r.LongitudGnomon;
    const double e = r.AnguloEstilar;
    const int primerDia = Redondea(Divide(DiaInicial, precision));
    const int ultimoDia = Redondea(Divide(DiaFinal, precision));
    const TGeometriaFija geometria = PreparaGeometria(r, c.correccion);
    const double W = r.MarcoAncho, H = r.MarcoAlto;
    // The days are the same for every line: computed once.
    const std::vector<TDia> dias = Dias(primerDia, ultimoDia, precision, L, e, c.mundo.Sur);
    const int primera = r.HoraInicio * pasos;
    const int n = std::max(0, r.HoraFinal * pasos - primera + 1);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(primera + i) / pasos;
        Progreso(c, t);
        PonPlumaHora(c, t);
        DibujaLineaHora(c, t, geometria, dias, W, H);
        TerminaCurva(c);
    }
}
