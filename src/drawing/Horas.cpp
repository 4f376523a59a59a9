#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/Datos.h"
#include "drawing/DibujoInterno.h"
#include "formulas/formulas.h"

namespace {
bool EsEntera(double t) { return std::trunc(t) == t; }

void Progreso(double t) {
    const int inicio = Datos.HoraInicio, final_ = Datos.HoraFinal;
    // Only the noon line: nothing to divide, the line is the whole of the work.
    const double fraccion = final_ == inicio ? 1.0 : (t - inicio) / (final_ - inicio);
    const int barra = std::clamp(Redondea(fraccion * 100.0), 0, 100);
    const std::string paso = "Dibujando hora " + std::to_string(Redondea(t));
    if (EnlaceVentanas.Progreso) EnlaceVentanas.Progreso(paso, barra, barra);
}
}  // namespace

namespace {
// What a sampled day gives every hour line: the day's hyperbola and equation of time. Checked
// where each value is used, as if it had been computed there.
struct TDia {
    int d;
    double b, a, atanAB, c, N;
    double aSobreB, bSobreA;  // the tangent's factors
};

std::vector<TDia> Dias(int primerDia, int ultimoDia, int precision, double L, double e) {
    std::vector<TDia> dias;
    if (ultimoDia >= primerDia) dias.reserve(static_cast<std::size_t>(ultimoDia - primerDia) + 1);
    for (int i = primerDia; i <= ultimoDia; ++i) {
        TDia x;
        x.d = i * precision;
        const double delta = GradosARad(DeclinacionDia(x.d));
        x.b = CalculaSemiejeReal(delta, L, e);
        x.a = CalculaSemiejeConjugado(x.b, delta, e);
        x.atanAB = std::atan(x.a / x.b);
        x.c = CalculaCentroHiperbola(delta, L, e);
        x.N = EcuacionTiempo(x.d);
        x.aSobreB = x.a / x.b;
        x.bSobreA = x.b / x.a;
        dias.push_back(x);
    }
    return dias;
}
}  // namespace

void DibujaHoras(int DiaInicial, int DiaFinal) {
    const int pasos = Datos.Separaciones + 1;
    const int precision = Datos.Precision;
    const double L = Datos.LongitudGnomon;
    const double e = Datos.AnguloEstilar;
    const double s = Datos.AnguloSubestilar;
    const double W = Datos.MarcoAncho, H = Datos.MarcoAlto;
    const int primerDia = Redondea(Divide(DiaInicial, precision));
    const int ultimoDia = Redondea(Divide(DiaFinal, precision));
    const TGeometriaFija geometria = PreparaGeometria();
    const std::vector<TDia> dias = Dias(primerDia, ultimoDia, precision, L, e);
    for (int k = Datos.HoraInicio * pasos; k <= Datos.HoraFinal * pasos; ++k) {
        const double t = static_cast<double>(k) / pasos;
        Progreso(t);
        if (t == 0.0) {
            PonPlumaCurva(3, Colores::Rojo, 6);
            PolilineaGruesa = true;
        } else if (EsEntera(t)) {
            PonPlumaCurva(2, Colores::Rojo, 5);
            PolilineaGruesa = true;
        } else {
            PonPlumaCurva(1, Colores::Azul, 1);
            PolilineaGruesa = false;
        }
        bool hayPrevio = false;
        double px = 0.0, py = 0.0;
        const double A = Finito(AnguloHora(t, geometria));
        const double sA = std::fabs(s + A);
        const THoraCorte corte = PreparaCorte(A, geometria);
        for (const TDia& dia : dias) {
            const double b = Finito(dia.b);
            Datos.SemiejeReal = b;
            const double a = Finito(dia.a);
            Datos.SemiejeConjugado = a;
            if (b >= 0.0) {
                if (b == 0.0) throw EFalloCalculo();  // as Divide (a, b)
                Finito(dia.aSobreB);
                if (sA >= std::fabs(dia.atanAB)) continue;
            }
            Datos.CentroHiperbola = Finito(dia.c);
            const double N = dia.N;
            const double V = Finito(DesplazamientoHora(t, N, geometria, corte, dia.atanAB));
            Finito(Datos.PuntoHoraX);
            Finito(Datos.PuntoHoraY);
            if (V == 0.0) continue;
            const double hx = Datos.PuntoHoraX, hy = Datos.PuntoHoraY;
            // The tangent divides by both semi-axes (as TangenteHiperbola does).
            if (b == 0.0 || a == 0.0) throw EFalloCalculo();
            Finito(dia.aSobreB);
            Finito(dia.bSobreA);
            Datos.TangenteX = dia.aSobreB * hy;
            Datos.TangenteY = dia.bSobreA * hx;
            const double tx = Finito(Datos.TangenteX), ty = Finito(Datos.TangenteY);
            const double U = Finito(std::sqrt(tx * tx + ty * ty));
            if (hx == 0.0 && hy == 0.0) continue;
            const double paso = Divide(V * N, U);
            double qx = Finito(hx + tx * paso);
            double qy = Finito(hy + ty * paso);
            TransformaPunto(qx, qy, geometria);
            Finito(qx);
            Finito(qy);
            if (0.0 <= qx && qx <= W && 0.0 <= qy && qy <= H) {
                if (hayPrevio) DibujaLinea(px, py, qx, qy);
                else hayPrevio = true;
                px = qx;
                py = qy;
            } else if (hayPrevio) {
                // The last point inside stays the previous one.
                double x1 = px, y1 = py, x2 = qx, y2 = qy;
                RecortaSegmento(x1, y1, x2, y2);
                DibujaLinea(x1, y1, x2, y2);
            }
        }
        TerminaCurva();
    }
}
