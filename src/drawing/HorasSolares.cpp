// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <string>

#include "drawing/DibujoInterno.h"
#include "drawing/DibujoPlano.h"
#include "drawing/LineasPropias.h"
#include "data/Geometria.h"
#include "formulas/hemisferio.h"

namespace {

// The limiting curve of declination `grados`, its centre moved by `factor` towards the dial
// centre.
void PonHiperbolaLimite(TDatosReloj& reloj, double grados, double factor) {
    const double delta = GradosARad(grados);
    const double L = reloj.LongitudGnomon, e = reloj.AnguloEstilar;
    reloj.SemiejeReal = Finito(CalculaSemiejeReal(delta, L, e));
    reloj.SemiejeConjugado = Finito(CalculaSemiejeConjugado(reloj.SemiejeReal, delta, e));
    reloj.CentroHiperbola = Finito(factor * CalculaCentroHiperbola(delta, L, e));
}

// Where the hour line theta meets the current hyperbola, in frame coordinates; false when
// it misses. A cut at no finite point (the line parallel to an asymptote, or a square root
// of a negative number) is a miss too: one piece of one line must not cost the whole dial.
bool Corte(TDatosReloj& reloj, double theta, double& x, double& y) {
    CortaHiperbola(reloj, theta);
    x = reloj.PuntoCorteX;
    y = reloj.PuntoCorteY;
    if (std::isfinite(x) && std::isfinite(y)) TransformaPunto(reloj, x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        reloj.PuntoCorteX = 0.0;
        reloj.PuntoCorteY = 0.0;
        return false;
    }
    return !(reloj.PuntoCorteX == 0.0 && reloj.PuntoCorteY == 0.0);
}

// How far below the dial centre an hour line's far end lies: `largo` where the line at that
// depth is already out of the frame, otherwise the frame's bottom, so that every line runs to
// the border whatever the frame's size.
double Fondo(const TDatosReloj& reloj, double theta, double largo) {
    const double x = Tangente(theta) * largo + reloj.CentroX;
    const bool fuera = largo >= reloj.MarcoAlto || x < 0.0 || x > reloj.MarcoAncho;
    return fuera ? largo : static_cast<double>(reloj.MarcoAlto);
}

// Whether the sun lights the face at hour angle h (radians) on some day of the year.
bool HoraConSol(const TPlanoDibujo& p, double h) {
    for (int j = -16; j <= 16; ++j)
        if (Iluminado(p, h, GradosARad(23.44 * j / 16.0))) return true;
    return false;
}
}  // namespace

void DibujaHorasSolares(TContextoDibujo& c) {
    TDatosReloj& reloj = c.reloj;
    // Each line's number in legal time: the chosen season's hours ahead, to the nearest hour;
    // with both scales, the winter number at the winter end and the summer one at the other.
    const int desfase = HorasEnterasAdelanto(c.dispositivos.unaHoraMas ? c.mundo.AdelantoInviernoMin : c.mundo.AdelantoVeranoMin);
    const int desfaseInvierno = c.mundo.DobleEscala ? HorasEnterasAdelanto(c.mundo.AdelantoInviernoMin) : desfase;
    const int desfaseVerano = c.mundo.DobleEscala ? HorasEnterasAdelanto(c.mundo.AdelantoVeranoMin) : desfase;
    const int pasos = reloj.Separaciones + 1;
    const double H = reloj.MarcoAlto;
    const double cx = reloj.CentroX;
    const double correccion = HorasCorreccionLongitud(c);
    const TPlanoDibujo plano = PlanoDelDibujo(c);
    for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
        const double t = static_cast<double>(k) / pasos;
        const double theta = Finito(AnguloHoraSolar(t + correccion, reloj.Declinacion, reloj.Latitud));
        const bool entera = std::trunc(t) == t;
        double r, delta1, delta2;
        PonPlumaHora(c, t);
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
        // An hour at which no sun ever lights the face has no line; its cuts are still worked
        // out, as the record keeps the last of them.
        const bool luz = HoraConSol(plano, GradosARad(15.0 * (t + correccion)));
        if (reloj.LineasCompletas) {
            if (!luz) continue;
            double y2 = Fondo(reloj, theta, 2000.0);
            double x1 = sx, y1 = sy, x2 = Finito(Tangente(theta) * y2 + cx);
            RecortaSegmento(reloj, x1, y1, x2, y2);
            DibujaLinea(c, x1, y1, x2, y2);
            TerminaCurva(c);
            continue;
        }
        double px, py;
        struct {
            double x, y;
            bool hay;
        } extremoInvierno{0.0, 0.0, false};
        bool extremoVerano = false;
        PonHiperbolaLimite(reloj, delta1, 0.95);
        if (Corte(reloj, theta, px, py)) {
            double x1 = sx, y1 = sy;
            RecortaSegmento(reloj, x1, y1, px, py);
            if (luz) {
                DibujaLinea(c, x1, y1, px, py);
                TerminaCurva(c);
                // With both legal times the winter number waits for the summer end (see below).
                if (entera && !c.mundo.DobleEscala) EscribeHora(c, t + desfaseInvierno, px, py);
                if (entera) extremoInvierno = {px, py, true};
            }
        }
        PonHiperbolaLimite(reloj, delta2, 1.0);
        if (Corte(reloj, theta, px, py)) {
            double y2 = Fondo(reloj, theta, 7000.0), x2 = Finito(Tangente(theta) * y2 + cx);
            const bool enCara = px >= 0.0 && px <= reloj.MarcoAncho && py >= 0.0 && py <= H;
            RecortaSegmento(reloj, px, py, x2, y2);
            if (luz) {
                DibujaLinea(c, px, py, x2, y2);
                TerminaCurva(c);
                if (entera) EscribeHora(c, t + desfaseVerano, px, py);
                if (entera) extremoVerano = enCara;
            }
        }
        // A line whose summer end lies off the face (the real-size template, a tall frame)
        // carries both numbers at its winter end: "1/2".
        if (entera && c.mundo.DobleEscala && extremoInvierno.hay) {
            if (!extremoVerano && desfaseVerano != desfaseInvierno)
                EscribeHora(c, t + desfaseInvierno, extremoInvierno.x, extremoInvierno.y, t + desfaseVerano);
            else
                EscribeHora(c, t + desfaseInvierno, extremoInvierno.x, extremoInvierno.y);
        }
    }
}

