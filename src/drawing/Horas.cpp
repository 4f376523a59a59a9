// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "drawing/TextosDibujo.h"
#include "drawing/DibujoInterno.h"
#include "drawing/DibujoPlano.h"
#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "formulas/geometria_sombra.h"
#include "formulas/hemisferio.h"

namespace {

// What the hour lines did to the canvas and the hooks, in order, to be done again without the
// computation: a progress step or a pen for hour t, a line in frame coordinates, a curve's end.
struct TPasoHora {
    enum ETipo : std::uint8_t { Progreso, Pluma, Linea, Fin } tipo;
    double x1, y1, x2, y2;  // the line; x1 is t for a progress step or a pen
};
using TPasosHora = std::vector<TPasoHora>;

// A line to the canvas, kept in `grabacion` too when there is one.
void Linea(TContextoDibujo& c, TPasosHora* grabacion, double x1, double y1, double x2, double y2) {
    DibujaLinea(c, x1, y1, x2, y2);
    if (grabacion) grabacion->push_back({TPasoHora::Linea, x1, y1, x2, y2});
}

// The curve ends here, kept in `grabacion` too.
void Fin(TContextoDibujo& c, TPasosHora* grabacion) {
    TerminaCurva(c);
    if (grabacion) grabacion->push_back({TPasoHora::Fin, 0.0, 0.0, 0.0, 0.0});
}

// What a sampled day gives every hour line: the day's hyperbola and equation of time. Checked
// where each value is used, as if it had been computed there.
struct TDia {
    int d;
    double delta;  // the twin's declination, radians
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
        x.delta = delta;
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
// equation of time, joined to the day before inside the frame while the sun lights the face
// (hour angle 15 t + `correccion` degrees plus the equation of time). The scratch fields of
// the record follow every step, so a drawing that stops leaves them where it stopped.
void DibujaLineaHora(TContextoDibujo& contexto, double t, const TGeometriaFija& geometria, const std::vector<TDia>& dias,
                     const TPlanoDibujo& plano, double correccion, double W, double H, TPasosHora* grabacion) {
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
        if (!Iluminado(plano, GradosARad(15.0 * t + correccion + N / 4.0), dia.delta)) {
            // No shadow falls this day at this hour: the curve stops at the last one that did.
            if (hayPrevio) Fin(contexto, grabacion);
            hayPrevio = false;
        } else if (0.0 <= qx && qx <= W && 0.0 <= qy && qy <= H) {
            if (hayPrevio) Linea(contexto, grabacion, px, py, qx, qy);
            else hayPrevio = true;
            px = qx;
            py = qy;
        } else if (hayPrevio) {
            // Out of the frame: one piece to its edge, and the curve starts again inside.
            double x1 = px, y1 = py, x2 = qx, y2 = qy;
            RecortaSegmento(W, H, x1, y1, x2, y2);
            Linea(contexto, grabacion, x1, y1, x2, y2);
            Fin(contexto, grabacion);
            hayPrevio = false;
        }
    }
}

// The hour line t (mean hours from noon, the minutes past the hour already taken off) on the
// accurate sun: each day's point is the tip's shadow at that day's instant of the hour, under
// the true declination and equation of time, exactly; joined to the day before inside the frame.
void DibujaLineaHoraVerdadera(TContextoDibujo& contexto, double t, const TSolDelAnio& sol, int primerDia,
                              int ultimoDia, int precision, double horaUT, double W, double H,
                              TPasosHora* grabacion) {
    const TPlanoDibujo plano = PlanoDelDibujo(contexto);
    bool hayPrevio = false;
    double px = 0.0, py = 0.0;
    for (int i = primerDia; i <= ultimoDia; ++i) {
        const double instante = i * precision + horaUT / 24.0;
        const double d = GradosARad(Hemisferio::DeclinacionGemela(sol.Declinacion(instante), contexto.mundo.Sur));
        // The apparent hour angle at the place: the mean one, the place's longitude from the
        // meridian and the equation of time (4 minutes to the degree).
        const double h = GradosARad(15.0 * t + contexto.correccion + sol.EcuacionTiempo(instante) / 4.0);
        double u = 0.0, v = 0.0;
        const bool luz = SombraEnPlano(plano.ejes, DireccionSol(h, d, plano.fi), u, v);
        const double qx = plano.X(u), qy = plano.Y(v);
        if (!luz || !std::isfinite(qx) || !std::isfinite(qy) || std::fabs(qx) > 1e7 || std::fabs(qy) > 1e7) {
            if (hayPrevio) Fin(contexto, grabacion);
            hayPrevio = false;
            continue;
        }
        if (0.0 <= qx && qx <= W && 0.0 <= qy && qy <= H) {
            if (hayPrevio) Linea(contexto, grabacion, px, py, qx, qy);
            hayPrevio = true;
            px = qx;
            py = qy;
        } else if (hayPrevio) {
            double x1 = px, y1 = py, x2 = qx, y2 = qy;
            RecortaSegmento(W, H, x1, y1, x2, y2);
            Linea(contexto, grabacion, x1, y1, x2, y2);
            Fin(contexto, grabacion);
            hayPrevio = false;
        }
    }
}
// The hour lines of the screen, kept per design: a redraw for another canvas with the same
// frame, or after a change that the hour lines do not read, does the same calls again
// without the computation. The key is the whole design as the hour lines find it (scratch
// fields included), minus the fields CopiaAjenos lists, which they never read.
struct TClaveHoras {
    TDatosReloj reloj;
    std::uint64_t correccion;
    TDatosMundo mundo;
    int diaInicial, diaFinal, adelantoMin;
    bool operator==(const TClaveHoras& o) const {
        return std::memcmp(&reloj, &o.reloj, sizeof reloj) == 0 && correccion == o.correccion && mundo == o.mundo &&
               diaInicial == o.diaInicial && diaFinal == o.diaFinal && adelantoMin == o.adelantoMin;
    }
};
struct TEntradaHoras {
    TClaveHoras clave;
    TDatosReloj salida;  // the design as the hour lines leave it
    TPasosHora pasos;
};

// Fields that the hour lines neither read nor write: the texts, the date lines' choices, and
// where the frame sits on the canvas (its move reaches the lines through the framing, applied
// as they are drawn again).
void CopiaAjenos(TDatosReloj& a, const TDatosReloj& de) {
    a.MarcoIzquierda = de.MarcoIzquierda;
    a.MarcoArriba = de.MarcoArriba;
    a.Autor = de.Autor;
    a.Lugar = de.Lugar;
    a.Comentario = de.Comentario;
    a.Fecha = de.Fecha;
    a.Hiperbolas = de.Hiperbolas;
    a.SeparacionMes = de.SeparacionMes;
    a.LineasCompletas = de.LineasCompletas;
}

TClaveHoras ClaveHoras(const TContextoDibujo& c, int diaInicial, int diaFinal, int adelantoMin) {
    TClaveHoras k{};
    std::memcpy(&k.reloj, &c.reloj, sizeof k.reloj);
    QuitaCamposAjenosHoras(k.reloj);
    std::memcpy(&k.correccion, &c.correccion, sizeof k.correccion);
    k.mundo = c.mundo;
    k.diaInicial = diaInicial;
    k.diaFinal = diaFinal;
    k.adelantoMin = adelantoMin;
    return k;
}

// A few designs' worth: both half years of the design on show and of the one before.
constexpr std::size_t EntradasCache = 4;
std::list<TEntradaHoras>& Cache() {
    static std::list<TEntradaHoras> cache;
    return cache;
}
TEstadoCacheHoras Estado;

void Repite(TContextoDibujo& c, const TEntradaHoras& e) {
    for (const TPasoHora& p : e.pasos) {
        switch (p.tipo) {
        case TPasoHora::Progreso: ProgresoHora(c, p.x1); break;
        case TPasoHora::Pluma: PonPlumaHora(c, p.x1); break;
        case TPasoHora::Linea: DibujaLinea(c, p.x1, p.y1, p.x2, p.y2); break;
        case TPasoHora::Fin: TerminaCurva(c); break;
        }
    }
    const TDatosReloj ahora = c.reloj;
    c.reloj = e.salida;
    CopiaAjenos(c.reloj, ahora);
}

void CalculaHoras(TContextoDibujo& c, int DiaInicial, int DiaFinal, int adelantoMin, TPasosHora* grabacion) {
    const TDatosReloj& r = c.reloj;
    const int pasos = r.Separaciones + 1;
    const int precision = r.Precision;
    const double L = r.LongitudGnomon;
    const double e = r.AnguloEstilar;
    const int primerDia = Redondea(Divide(DiaInicial, precision));
    const int ultimoDia = Redondea(Divide(DiaFinal, precision));
    // Minutes ahead past the whole hour move every whole legal hour back along the mean time:
    // 15 degrees an hour.
    const int minutos = ((adelantoMin % 60) + 60) % 60;
    const TGeometriaFija geometria = PreparaGeometria(r, minutos == 0 ? c.correccion : c.correccion - minutos / 4.0);
    const double W = r.MarcoAncho, H = r.MarcoAlto;
    const TPlanoDibujo plano = PlanoDelDibujo(c);
    const double correccionHora = minutos == 0 ? c.correccion : c.correccion - minutos / 4.0;
    // The fitted sun is the same for every line: computed once. The true one is taken at each
    // line's own instant of the day.
    const TSolDelAnio* sol = SolDelDiseno(c);
    const std::vector<TDia> dias = sol ? std::vector<TDia>{} : Dias(primerDia, ultimoDia, precision, L, e, c.mundo.Sur);
    const int primera = r.HoraInicio * pasos;
    const int n = std::max(0, r.HoraFinal * pasos - primera + 1);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(primera + i) / pasos;
        // The noon mark: the curve of mean noon alone.
        if (c.mundo.Mediodia && t != 0.0) continue;
        ProgresoHora(c, t);
        PonPlumaHora(c, t);
        if (grabacion) {
            grabacion->push_back({TPasoHora::Progreso, t, 0.0, 0.0, 0.0});
            grabacion->push_back({TPasoHora::Pluma, t, 0.0, 0.0, 0.0});
        }
        if (sol) {
            const double media = t - minutos / 60.0;
            const double horaUT = 12.0 + media - c.mundo.Meridiano / 15.0;
            DibujaLineaHoraVerdadera(c, media, *sol, primerDia, ultimoDia, precision, horaUT, W, H, grabacion);
        } else {
            DibujaLineaHora(c, t, geometria, dias, plano, correccionHora, W, H, grabacion);
        }
        TerminaCurva(c);
        if (grabacion) grabacion->push_back({TPasoHora::Fin, 0.0, 0.0, 0.0, 0.0});
    }
}
}  // namespace

void DibujaHoras(TContextoDibujo& c, int DiaInicial, int DiaFinal, int adelantoMin) {
    // Only the screen: its canvas never fails, so a drawing either ends or stops inside the
    // computation, where a kept drawing never goes.
    if (c.destino != EDestino::Pantalla) {
        CalculaHoras(c, DiaInicial, DiaFinal, adelantoMin, nullptr);
        return;
    }
    std::list<TEntradaHoras>& cache = Cache();
    TClaveHoras clave = ClaveHoras(c, DiaInicial, DiaFinal, adelantoMin);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (!(it->clave == clave)) continue;
        cache.splice(cache.begin(), cache, it);
        ++Estado.aciertos;
        Repite(c, cache.front());
        return;
    }
    TEntradaHoras nueva;
    nueva.clave = std::move(clave);
    CalculaHoras(c, DiaInicial, DiaFinal, adelantoMin, &nueva.pasos);  // a computation that stops keeps nothing
    ++Estado.calculos;
    nueva.salida = c.reloj;
    cache.push_front(std::move(nueva));
    if (cache.size() > EntradasCache) cache.pop_back();
}

TEstadoCacheHoras EstadoCacheHoras() { return Estado; }

void QuitaCamposAjenosHoras(TDatosReloj& r) {
    TDatosReloj cero;
    std::memset(&cero, 0, sizeof cero);
    CopiaAjenos(r, cero);
}

void VaciaCacheHoras() {
    Cache().clear();
    Estado = {};
}
