// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DibujoPlano.h"

#include "drawing/TextosDibujo.h"
#include "drawing/LineasPropias.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Formato.h"
#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "formulas/hemisferio.h"

namespace {
constexpr double Grado = Pi / 180.0;
constexpr double Solsticio = 23.44;  // degrees: the date lines of the year lie within it

// Joins the points of one curve, cut to the frame; a piece that leaves the frame or the sun
// ends the curve, so a DXF polyline never jumps.
class TTrazador {
public:
    explicit TTrazador(TContextoDibujo& c) : c_(c), W_(c.reloj.MarcoAncho), H_(c.reloj.MarcoAlto) {}
    ~TTrazador() { Corta(); }
    void Punto(double x, double y) {
        Finito(x);
        Finito(y);
        if (hay_) {
            double x1 = px_, y1 = py_, x2 = x, y2 = y;
            if (AcotaSegmento(x1, y1, x2, y2, 0.0, W_, 0.0, H_)) {
                if (dibujado_ && (x1 != fx_ || y1 != fy_)) TerminaCurva(c_);
                DibujaLinea(c_, x1, y1, x2, y2);
                dibujado_ = true;
                fx_ = x2;
                fy_ = y2;
            }
        }
        hay_ = true;
        px_ = x;
        py_ = y;
    }
    void Corta() {
        if (dibujado_) TerminaCurva(c_);
        dibujado_ = false;
        hay_ = false;
    }

private:
    TContextoDibujo& c_;
    double W_, H_;
    bool hay_ = false, dibujado_ = false;
    double px_ = 0.0, py_ = 0.0, fx_ = 0.0, fy_ = 0.0;
};

struct TPuntoPlano {
    double x, y;
};

// The curve u0..u1 of f(u, x, y) -> lit, in n steps; where the light begins or ends between
// two samples the edge is found by halving.
template <class F>
void TrazaMuestreada(TContextoDibujo& c, F f, double u0, double u1, int n) {
    TTrazador t(c);
    double xa = 0.0, ya = 0.0;
    bool la = f(u0, xa, ya);
    if (la) t.Punto(xa, ya);
    double ua = u0;
    for (int i = 1; i <= n; ++i) {
        const double ub = u0 + (u1 - u0) * i / n;
        double xb = 0.0, yb = 0.0;
        const bool lb = f(ub, xb, yb);
        if (la != lb) {
            double lo = ua, hi = ub, x = 0.0, y = 0.0;
            for (int k = 0; k < 40; ++k) {
                const double m = (lo + hi) / 2.0;
                if (f(m, x, y) == la) lo = m;
                else hi = m;
            }
            if (f(la ? lo : hi, x, y)) t.Punto(x, y);
            if (la) t.Corta();
        }
        if (lb) t.Punto(xb, yb);
        la = lb;
        ua = ub;
    }
}

bool EnMarco(const TDatosReloj& r, double x, double y) {
    return 0.0 <= x && x <= r.MarcoAncho && 0.0 <= y && y <= r.MarcoAlto;
}

// The line through (x, y) along (ux, uy), both ways when `ambos`, far past the frame, cut to it.
void LineaLarga(TContextoDibujo& c, double x, double y, double ux, double uy, bool ambos) {
    const double n = std::hypot(ux, uy);
    if (!(n > 0.0)) return;
    const double largo = 4.0 * (std::fabs(c.reloj.MarcoAncho) + std::fabs(c.reloj.MarcoAlto)) + 1.0;
    double x1 = ambos ? x - largo * ux / n : x, y1 = ambos ? y - largo * uy / n : y;
    double x2 = x + largo * ux / n, y2 = y + largo * uy / n;
    if (!AcotaSegmento(x1, y1, x2, y2, 0.0, c.reloj.MarcoAncho, 0.0, c.reloj.MarcoAlto)) return;
    DibujaLinea(c, x1, y1, x2, y2);
    TerminaCurva(c);
}

// Cuts the segment to the frame and draws it; false when nothing of it is inside.
bool Tramo(TContextoDibujo& c, double x1, double y1, double x2, double y2) {
    if (!AcotaSegmento(x1, y1, x2, y2, 0.0, c.reloj.MarcoAncho, 0.0, c.reloj.MarcoAlto)) return false;
    DibujaLinea(c, x1, y1, x2, y2);
    TerminaCurva(c);
    return true;
}

// One hour line in two pieces: the tip's shadows between the solstices form a stretch of the
// line, left to the date lines; drawn are the parts on either side of it that the style's
// shadow reaches, with the number where each piece meets the stretch.
template <class F>
void DosTramos(TContextoDibujo& c, const TPlanoDibujo& p, F sombra, bool entera, double t, int desfase) {
    const TDatosReloj& r = c.reloj;
    const double inicio = (entera ? 0.08 : 0.1) * r.MarcoAlto;
    const double d1 = (entera ? -24.0 : -27.0) * Grado, d2 = (entera ? 23.9 : 25.0) * Grado;
    // The lit shadows of the stretch, its ends found by halving where the light begins or ends.
    std::vector<TPuntoPlano> luz;
    constexpr int n = 64;
    double xa = 0.0, ya = 0.0;
    bool la = sombra(d1, xa, ya);
    if (la) luz.push_back({xa, ya});
    for (int i = 1; i <= n; ++i) {
        const double da = d1 + (d2 - d1) * (i - 1) / n, db = d1 + (d2 - d1) * i / n;
        double xb = 0.0, yb = 0.0;
        const bool lb = sombra(db, xb, yb);
        if (la != lb) {
            double lo = da, hi = db, x = 0.0, y = 0.0;
            for (int k = 0; k < 40; ++k) {
                const double m = (lo + hi) / 2.0;
                if (sombra(m, x, y) == la) lo = m;
                else hi = m;
            }
            if (sombra(la ? lo : hi, x, y)) luz.push_back({x, y});
        }
        if (lb) luz.push_back({xb, yb});
        la = lb;
    }
    if (luz.empty()) return;
    // The line's origin and direction: from the centre towards the shadows, or, under a style
    // parallel to the plane, along the style through the first shadow.
    const TEjesPlano& e = p.ejes;
    double ox, oy, ux, uy;
    if (e.paralelo) {
        ox = luz.front().x;
        oy = luz.front().y;
        ux = e.estilo.este * e.derecha.este + e.estilo.norte * e.derecha.norte + e.estilo.arriba * e.derecha.arriba;
        uy = e.estilo.este * e.abajo.este + e.estilo.norte * e.abajo.norte + e.estilo.arriba * e.abajo.arriba;
    } else {
        ox = p.X(e.centroX);
        oy = p.Y(e.centroY);
        const TPuntoPlano& q = luz[luz.size() / 2];
        ux = q.x - ox;
        uy = q.y - oy;
    }
    const double norma = std::hypot(ux, uy);
    if (!(norma > 0.0) || !std::isfinite(norma)) return;
    ux /= norma;
    uy /= norma;
    double a = 1e300, b = -1e300;
    for (const TPuntoPlano& q : luz) {
        const double l = (q.x - ox) * ux + (q.y - oy) * uy;
        a = std::min(a, l);
        b = std::max(b, l);
    }
    const double largo = 4.0 * (std::fabs(r.MarcoAncho) + std::fabs(r.MarcoAlto)) + 1.0;
    // Shadows far beyond the frame (a sun grazing the face) need no outer piece.
    const double tope = largo + std::hypot(ox, oy);
    // Near end: from close to the centre, or from far out under a parallel style.
    const double desde = e.paralelo ? a - largo : inicio;
    // Where a drawn piece meets the stretch; NaN where no piece is drawn.
    const double nada = std::nan("");
    double nx = nada, ny = nada, lx = nada, ly = nada;
    if (a > desde) {
        const double fin = std::min(a, tope), ax = ox + fin * ux, ay = oy + fin * uy;
        if (Tramo(c, ox + desde * ux, oy + desde * uy, ax, ay) && entera && EnMarco(r, ax, ay)) {
            if (!c.mundo.DobleEscala) EscribeHora(c, t + desfase, ax, ay);
            nx = ax, ny = ay;
        }
    }
    if (b < tope) {
        const double bx = ox + b * ux, by = oy + b * uy;
        if (Tramo(c, bx, by, bx + largo * ux, by + largo * uy) && entera && EnMarco(r, bx, by)) {
            if (!c.mundo.DobleEscala) EscribeHora(c, t + desfase, bx, by);
            lx = bx, ly = by;
        }
    }
    if (!c.mundo.DobleEscala || !entera) return;
    // The stretch runs from the winter sun's shadow (the first) to the summer one's.
    const double li = (luz.front().x - ox) * ux + (luz.front().y - oy) * uy;
    const double lv = (luz.back().x - ox) * ux + (luz.back().y - oy) * uy;
    if (li <= lv) NumeraHoraPlano(c, t, desfase, nx, ny, lx, ly);
    else NumeraHoraPlano(c, t, desfase, lx, ly, nx, ny);
}

// What rounds to zero is written 0.00, never -0.00.
std::string Numero(double v) {
    const double x = Finito(v);
    return FormateaFijo(std::fabs(x) < 0.005 ? 0.0 : x, 2, 10);
}

// The tip's shadow of the sun at h, delta joined to the curve, or the curve cut where it is dark.
void PuntoDeSombra(TTrazador& traza, const TPlanoDibujo& p, double h, double delta) {
    double u, v;
    if (SombraEnPlano(p.ejes, DireccionSol(h, delta, p.fi), u, v)) {
        traza.Punto(p.X(u), p.Y(v));
    } else {
        traza.Corta();
    }
}
}  // namespace

// Whole hour t's number in legal time (the chosen season `desfase` whole hours ahead), at the
// winter end of its line or at the other end; with both legal times each end carries its own,
// or the one end on the face carries both: "1/2".
void NumeraHoraPlano(TContextoDibujo& c, double t, int desfase, double xInvierno, double yInvierno, double xVerano,
                     double yVerano) {
    const TDatosReloj& r = c.reloj;
    const TDatosMundo& m = c.mundo;
    const bool enInvierno = EnMarco(r, xInvierno, yInvierno), enVerano = EnMarco(r, xVerano, yVerano);
    if (!m.DobleEscala) {
        if (enInvierno) EscribeHora(c, t + desfase, xInvierno, yInvierno);
        else if (enVerano) EscribeHora(c, t + desfase, xVerano, yVerano);
        return;
    }
    const int invierno = HorasEnterasAdelanto(m.AdelantoInviernoMin), verano = HorasEnterasAdelanto(m.AdelantoVeranoMin);
    const bool distintos = xInvierno != xVerano || yInvierno != yVerano;
    if (enInvierno && enVerano && distintos) {
        EscribeHora(c, t + invierno, xInvierno, yInvierno);
        EscribeHora(c, t + verano, xVerano, yVerano);
    } else if (enInvierno || enVerano) {
        const double x = enInvierno ? xInvierno : xVerano, y = enInvierno ? yInvierno : yVerano;
        if (invierno != verano) EscribeHora(c, t + invierno, x, y, t + verano);
        else EscribeHora(c, t + invierno, x, y);
    }
}

void FijaPlanoEnMarco(TContextoDibujo& c) {
    const TPlanoDibujo p = PlanoDeMarco(c);
    c.reloj.CentroX = p.d.pieX;
    c.reloj.LongitudGnomon = Finito(LongitudEstilo(p.ejes, p.d.altura));
}

void DibujaSubestiloPlano(TContextoDibujo& c) {
    const TPlanoDibujo p = PlanoDeMarco(c);
    const TEjesPlano& e = p.ejes;
    const double ux = e.estilo.este * e.derecha.este + e.estilo.norte * e.derecha.norte +
                      e.estilo.arriba * e.derecha.arriba;
    const double uy =
        e.estilo.este * e.abajo.este + e.estilo.norte * e.abajo.norte + e.estilo.arriba * e.abajo.arriba;
    // Through the centre, or through the foot under a style parallel to the plane.
    const double x = e.paralelo ? p.X(0.0) : p.X(e.centroX), y = e.paralelo ? p.Y(0.0) : p.Y(e.centroY);
    if (std::hypot(ux, uy) < 1e-9) {
        // The style stands square to the plane (an equatorial dial): the meridian marks noon.
        LineaLarga(c, x, y, 0.0, 1.0, true);
        return;
    }
    LineaLarga(c, x, y, ux, uy, true);
}

void DibujaCruzPlano(TContextoDibujo& c) {
    const TPlanoDibujo p = PlanoDeMarco(c);
    const TDatosReloj& r = c.reloj;
    double x = p.X(0.0), y = p.Y(0.0);
    if (!p.ejes.paralelo && EnMarco(r, p.X(p.ejes.centroX), p.Y(p.ejes.centroY))) {
        x = p.X(p.ejes.centroX);
        y = p.Y(p.ejes.centroY);
    }
    const double a = 0.05 * r.MarcoAncho / 2.0, b = 0.02 * r.MarcoAlto;
    DibujaLinea(c, x - a, y, x + a, y);
    TerminaCurva(c);
    DibujaLinea(c, x, y - b, x, y + b);
    TerminaCurva(c);
}

void DibujaFechasPlano(TContextoDibujo& c, int primero, int ultimo) {
    const TPlanoDibujo p = PlanoDeMarco(c);
    const int separacion = c.reloj.SeparacionMes;
    const TSolDelAnio* sol = SolDelDiseno(c);
    auto traza = [&](double mes, bool entero) {
        if (entero) PonPlumaCurva(c, 2, Colores::Negro, 5);
        else PonPlumaCurva(c, 1, Colores::Negro, 1);
        const double grados = sol ? DeclinacionVerdaderaMes(*sol, mes) : DeclinacionMes(mes);
        const double delta = GradosARad(Hemisferio::DeclinacionGemela(grados, c.mundo.Sur));
        TrazaMuestreada(
            c,
            [&](double h, double& x, double& y) {
                double u, v;
                if (!SombraEnPlano(p.ejes, DireccionSol(h, delta, p.fi), u, v)) return false;
                x = p.X(u);
                y = p.Y(v);
                return true;
            },
            -Pi, Pi, 360);
    };
    for (int a = primero; a <= ultimo - 1; ++a)
        for (int i = 0; i <= separacion; ++i) traza(a + static_cast<double>(i) / (separacion + 1), i == 0);
    traza(ultimo, true);
}

void DibujaHorasSolaresPlano(TContextoDibujo& c) {
    const TPlanoDibujo p = PlanoDeMarco(c);
    TDatosReloj& r = c.reloj;
    const int desfase = HorasEnterasAdelanto(c.dispositivos.unaHoraMas ? c.mundo.AdelantoInviernoMin : c.mundo.AdelantoVeranoMin);
    const int pasos = r.Separaciones + 1;
    const double correccion = HorasCorreccionLongitud(c);
    for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
        const double t = static_cast<double>(k) / pasos;
        const double h = correccion == 0.0 ? 15.0 * t * Grado : 15.0 * (t + correccion) * Grado;
        auto sombra = [&](double delta, double& x, double& y) {
            double u, v;
            if (!SombraEnPlano(p.ejes, DireccionSol(h, delta, p.fi), u, v)) return false;
            x = p.X(u);
            y = p.Y(v);
            return true;
        };
        PonPlumaHora(c, t);
        std::vector<TPuntoPlano> luz;
        if (r.LineasCompletas) {
            // Only which stretch of the line the sun reaches: drawn whole from the centre.
            for (int j = -16; j <= 16; ++j) {
                double x, y;
                if (sombra(Solsticio * Grado * j / 16.0, x, y)) luz.push_back({x, y});
            }
            if (luz.empty()) continue;
            const TPuntoPlano a = luz.front(), b = luz.back();
            if (p.ejes.paralelo) {
                LineaLarga(c, a.x, a.y, b.x - a.x, b.y - a.y, true);
            } else {
                const double cx = p.X(p.ejes.centroX), cy = p.Y(p.ejes.centroY);
                const TPuntoPlano lejos = std::hypot(a.x - cx, a.y - cy) > std::hypot(b.x - cx, b.y - cy) ? a : b;
                LineaLarga(c, cx, cy, lejos.x - cx, lejos.y - cy, false);
            }
            // complete lines carry no numbers, as on a wall
        } else {
            DosTramos(c, p, sombra, std::trunc(t) == t, t, desfase);
        }
    }
}

void DibujaHorasPlano(TContextoDibujo& c, int diaInicial, int diaFinal, int adelantoMin) {
    const TPlanoDibujo p = PlanoDeMarco(c);
    const TDatosReloj& r = c.reloj;
    const int pasos = r.Separaciones + 1;
    const int precision = r.Precision;
    const int primerDia = Redondea(Divide(diaInicial, precision));
    const int ultimoDia = Redondea(Divide(diaFinal, precision));
    const int primera = r.HoraInicio * pasos;
    const int n = std::max(0, r.HoraFinal * pasos - primera + 1);
    // Minutes ahead past the whole hour move every whole legal hour back along the mean time:
    // 15 degrees an hour.
    const int minutos = ((adelantoMin % 60) + 60) % 60;
    const double correccion = minutos == 0 ? c.correccion : c.correccion - minutos / 4.0;
    // The fitted sun is the same for every line: computed once. The true one is taken at each
    // line's own instant of the day.
    const TSolDelAnio* sol = SolDelDiseno(c);
    struct TDiaPlano {
        double delta, N;
    };
    std::vector<TDiaPlano> dias;
    for (int i = primerDia; !sol && i <= ultimoDia; ++i) {
        const int d = i * precision;
        dias.push_back({GradosARad(Hemisferio::DeclinacionGemela(DeclinacionDia(d), c.mundo.Sur)), EcuacionTiempo(d)});
    }
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(primera + i) / pasos;
        if (c.mundo.Mediodia && t != 0.0) continue;
        ProgresoHora(c, t);
        PonPlumaHora(c, t);
        TTrazador traza(c);
        if (sol) {
            // Each day's shadow at the instant the legal clock reads the hour, under that
            // instant's true declination and equation of time.
            const double media = t - minutos / 60.0;
            const double horaUT = 12.0 + media - c.mundo.Meridiano / 15.0;
            for (int j = primerDia; j <= ultimoDia; ++j) {
                const double instante = j * precision + horaUT / 24.0;
                const double delta = GradosARad(Hemisferio::DeclinacionGemela(sol->Declinacion(instante), c.mundo.Sur));
                const double h = GradosARad(15.0 * media + c.correccion + sol->EcuacionTiempo(instante) / 4.0);
                PuntoDeSombra(traza, p, h, delta);
            }
            continue;
        }
        for (const TDiaPlano& d : dias) {
            // The sun's hour angle when the dial's clock reads t: the place's offset from the
            // meridian and the equation of time, apparent minus mean.
            PuntoDeSombra(traza, p, (15.0 * t + correccion + d.N / 4.0) * Grado, d.delta);
        }
    }
}

TTextosPlano TextosPlano(const TDatosReloj& r, const TDatosMundo& m) {
    TTextosPlano t;
    const double D = r.Declinacion;
    t.plano = TextoDibujo(D < 0.0 ? QT_TRANSLATE_NOOP("Dibujo", "Plano: inclinación %1 º, declinación %2 º O")
                                  : QT_TRANSLATE_NOOP("Dibujo", "Plano: inclinación %1 º, declinación %2 º E"),
                          {Numero(m.Inclinacion), Numero(std::fabs(RadAGrados(D)))});
    const TPlanoDibujo p = PlanoDeDiseno(r, m, r.Anchura, r.Altura);
    if (p.ejes.paralelo)
        t.estilo = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Alt. Estilo (paralelo): %1 cm."), {Numero(p.d.altura)});
    else
        t.estilo = TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Long. Gnomon: %1 cm."), {Numero(LongitudEstilo(p.ejes, p.d.altura))});
    return t;
}
