#include <cmath>
#include <string>

#include "data/Datos.h"
#include "drawing/DibujoInterno.h"
#include "formulas/formulas.h"

namespace {
constexpr double Pi = 3.141592653589793;

// The limiting curve of declination `grados`, its centre moved by `factor` towards the dial
// centre.
void PonHiperbolaLimite(double grados, double factor) {
    const double delta = GradosARad(grados);
    const double L = Datos.LongitudGnomon, e = Datos.AnguloEstilar;
    Datos.SemiejeReal = Finito(CalculaSemiejeReal(delta, L, e));
    Datos.SemiejeConjugado = Finito(CalculaSemiejeConjugado(Datos.SemiejeReal, delta, e));
    Datos.CentroHiperbola = Finito(factor * CalculaCentroHiperbola(delta, L, e));
}

// Where the hour line theta meets the current hyperbola, in frame coordinates; false when
// it misses. A cut at no finite point (the line parallel to an asymptote, or a square root
// of a negative number) is a miss too: one piece of one line must not cost the whole dial.
bool Corte(double theta, double& x, double& y) {
    CortaHiperbola(theta);
    x = Datos.PuntoCorteX;
    y = Datos.PuntoCorteY;
    if (std::isfinite(x) && std::isfinite(y)) TransformaPunto(x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Datos.PuntoCorteX = 0.0;
        Datos.PuntoCorteY = 0.0;
        return false;
    }
    return !(Datos.PuntoCorteX == 0.0 && Datos.PuntoCorteY == 0.0);
}

// How far below the dial centre an hour line's far end lies: `largo` where the line at that
// depth is already out of the frame, otherwise the frame's bottom, so that every line runs to
// the border whatever the frame's size.
double Fondo(double theta, double largo) {
    const double x = Tangente(theta) * largo + Datos.CentroX;
    const bool fuera = largo >= Datos.MarcoAlto || x < 0.0 || x > Datos.MarcoAncho;
    return fuera ? largo : static_cast<double>(Datos.MarcoAlto);
}
}  // namespace

void DibujaHorasSolares() {
    const int desfase = UnaHoraMasActual ? 1 : 2;
    const int pasos = Datos.Separaciones + 1;
    const double H = Datos.MarcoAlto;
    const double cx = Datos.CentroX;
    for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
        const double t = static_cast<double>(k) / pasos;
        const double theta = Finito(AnguloHoraSolar(t, Datos.Declinacion, Datos.Latitud));
        const bool entera = std::trunc(t) == t;
        double r, delta1, delta2;
        PonPlumaHora(t);
        if (entera) {
            r = 0.08 * H;
            delta1 = -24.0;
            delta2 = 23.9;
        } else {
            r = 0.1 * H;
            delta1 = -27.0;
            delta2 = 25.0;
        }
        const double sx = r * std::sin(theta) + cx, sy = r * std::cos(theta);
        if (std::fabs(theta) >= Pi / 2.0) continue;
        if (Datos.LineasCompletas) {
            double y2 = Fondo(theta, 2000.0);
            double x1 = sx, y1 = sy, x2 = Finito(Tangente(theta) * y2 + cx);
            RecortaSegmento(x1, y1, x2, y2);
            DibujaLinea(x1, y1, x2, y2);
            TerminaCurva();
            continue;
        }
        double px, py;
        PonHiperbolaLimite(delta1, 0.95);
        if (Corte(theta, px, py)) {
            double x1 = sx, y1 = sy;
            RecortaSegmento(x1, y1, px, py);
            DibujaLinea(x1, y1, px, py);
            TerminaCurva();
            if (entera) EscribeHora(t + desfase, px, py);
        }
        PonHiperbolaLimite(delta2, 1.0);
        if (Corte(theta, px, py)) {
            double y2 = Fondo(theta, 7000.0), x2 = Finito(Tangente(theta) * y2 + cx);
            RecortaSegmento(px, py, x2, y2);
            DibujaLinea(px, py, x2, y2);
            TerminaCurva();
            if (entera) EscribeHora(t + desfase, px, py);
        }
    }
}

void EscribeHora(double Hora, double X, double Y) {
    if (Destino != "pantalla" && Destino != "impresora" && Destino != "plantilla") return;
    if (!LienzoActual) return;
    if (Hora <= 0.0) Hora += 12.0;
    if (X == 0.0 || Y == 0.0) return;
    Finito(X);
    Finito(Y);
    // Far outside any page: nothing to see, and no integer to overflow.
    if (std::fabs(X) > 1e6 || std::fabs(Y) > 1e6) return;
    const std::string texto = std::to_string(static_cast<long long>(std::nearbyint(Hora)));
    if (Destino == "pantalla") {
        LienzoActual->Texto(Redondea(X) + Datos.MarcoIzquierda, Redondea(Y) + Datos.MarcoArriba, texto);
    } else if (Destino == "plantilla") {
        LienzoActual->Texto(Redondea(X * EscalaPlantilla), Redondea(Y * EscalaPlantilla), texto);
    } else {
        LienzoActual->Texto(Redondea(Datos.MarcoIzquierda + X), Redondea(Datos.MarcoArriba + Y), texto);
    }
}
