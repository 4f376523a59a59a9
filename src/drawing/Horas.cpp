#include <algorithm>
#include <cmath>
#include <string>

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

void DibujaHoras(int DiaInicial, int DiaFinal) {
    const int pasos = Datos.Separaciones + 1;
    const int precision = Datos.Precision;
    const double L = Datos.LongitudGnomon;
    const double e = Datos.AnguloEstilar;
    const double s = Datos.AnguloSubestilar;
    const double W = Datos.MarcoAncho, H = Datos.MarcoAlto;
    const int primerDia = Redondea(Divide(DiaInicial, precision));
    const int ultimoDia = Redondea(Divide(DiaFinal, precision));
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
        const double A = Finito(AnguloHora(t, Datos.Declinacion, Datos.Latitud));
        for (int i = primerDia; i <= ultimoDia; ++i) {
            const int d = i * precision;
            const double delta = GradosARad(DeclinacionDia(d));
            const double b = Finito(CalculaSemiejeReal(delta, L, e));
            Datos.SemiejeReal = b;
            const double a = Finito(CalculaSemiejeConjugado(b, delta, e));
            Datos.SemiejeConjugado = a;
            if (b >= 0.0 && std::fabs(s + A) >= std::fabs(std::atan(Divide(a, b)))) continue;
            Datos.CentroHiperbola = Finito(CalculaCentroHiperbola(delta, L, e));
            const double N = EcuacionTiempo(d);
            const double V = Finito(DesplazamientoHora(t, N));
            Finito(Datos.PuntoHoraX);
            Finito(Datos.PuntoHoraY);
            if (V == 0.0) continue;
            const double hx = Datos.PuntoHoraX, hy = Datos.PuntoHoraY;
            // The tangent divides by both semi-axes.
            Divide(a, b);
            Divide(b, a);
            TangenteHiperbola(hx, hy);
            const double tx = Finito(Datos.TangenteX), ty = Finito(Datos.TangenteY);
            const double U = Finito(std::sqrt(tx * tx + ty * ty));
            if (hx == 0.0 && hy == 0.0) continue;
            const double paso = Divide(V * N, U);
            double qx = Finito(hx + tx * paso);
            double qy = Finito(hy + ty * paso);
            TransformaPunto(qx, qy);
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
