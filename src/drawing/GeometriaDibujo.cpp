// SPDX-License-Identifier: GPL-3.0-or-later
// The plane of a drawing worked out once, the light on it and the sun the dial is drawn for:
// below every layer, above the low-level drawing.
#include <algorithm>
#include <cmath>

#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "drawing/DibujoPlano.h"
#include "drawing/LineasPropias.h"
#include "formulas/hemisferio.h"

const TSolDelAnio* SolDelDiseno(const TContextoDibujo& c) {
    return c.mundo.SolPreciso ? &TSolDelAnio::DelAnio(c.mundo.Anio) : nullptr;
}

bool EsPlanoGeneral(const TDatosReloj& r, const TDatosMundo& m) {
    return EsPlanoGeneral(r.Latitud, r.Declinacion, m.Inclinacion);
}

TPlanoDibujo PlanoDeDiseno(const TDatosReloj& r, const TDatosMundo& m, double ancho, double alto) {
    TPlanoDibujo p;
    p.general = true;
    p.fi = r.Latitud;
    p.ejes = EjesPlano({p.fi, r.Declinacion, GradosARad(m.Inclinacion)});
    p.d = DisponPlano(p.ejes, p.fi, std::fabs(ancho), std::fabs(alto), r.HoraInicio, r.HoraFinal);
    if (!p.d.valida) throw EFalloCalculo();
    Finito(p.d.pieX);
    Finito(p.d.pieY);
    Finito(p.d.altura);
    return p;
}

const TPlanoDibujo& PlanoDelDibujo(const TContextoDibujo& c) {
    const TDatosReloj& r = c.reloj;
    const bool general = EsPlanoGeneral(r, c.mundo);
    // A plane's layout comes from the frame alone; a wall's from the style the frame step set.
    const TClavePlano clave{r.Latitud, r.Declinacion, c.mundo.Inclinacion,
                            general ? 0.0 : r.CentroX, general ? 0.0 : r.LongitudGnomon,
                            general ? 0.0 : r.AnguloEstilar, general ? 0.0 : r.AnguloSubestilar,
                            r.MarcoAncho, r.MarcoAlto, general ? r.HoraInicio : 0, general ? r.HoraFinal : 0};
    if (c.hayPlano && c.clavePlano == clave && c.plano.general == general) return c.plano;
    c.hayPlano = false;
    c.plano = general ? PlanoDeDiseno(r, c.mundo, r.MarcoAncho, r.MarcoAlto) : PlanoDeMuro(r);
    c.clavePlano = clave;
    c.hayPlano = true;
    return c.plano;
}

TPlanoDibujo PlanoDeMuro(const TDatosReloj& r) {
    TPlanoDibujo p;
    p.fi = r.Latitud;
    p.ejes = EjesPlano({p.fi, r.Declinacion, 0.0});
    const double L = r.LongitudGnomon, e = r.AnguloEstilar, s = r.AnguloSubestilar;
    p.d.valida = true;
    p.d.altura = L * std::sin(e);
    p.d.pieX = r.CentroX - L * std::cos(e) * std::sin(s);
    p.d.pieY = L * std::cos(e) * std::cos(s);
    return p;
}

namespace {
// Towards the tip from the frame point (x, y), per unit of the tip's height.
TVector3 HaciaPunta(const TPlanoDibujo& p, double x, double y) {
    const double u = (x - p.d.pieX) / p.d.altura, v = (y - p.d.pieY) / p.d.altura;
    const TEjesPlano& e = p.ejes;
    return {e.normal.este - u * e.derecha.este - v * e.abajo.este,
            e.normal.norte - u * e.derecha.norte - v * e.abajo.norte,
            e.normal.arriba - u * e.derecha.arriba - v * e.abajo.arriba};
}
}  // namespace

bool Iluminado(const TPlanoDibujo& p, double h, double delta) {
    double u, v;
    return SombraEnPlano(p.ejes, DireccionSol(h, delta, p.fi), u, v);
}

bool PuntoIluminado(const TPlanoDibujo& p, double x, double y) {
    if (!(p.d.altura > 0.0)) return false;
    const TVector3 s = HaciaPunta(p, x, y);
    const double n = std::sqrt(s.este * s.este + s.norte * s.norte + s.arriba * s.arriba);
    return s.arriba > 0.0 && 1.0 / n > AlturaMinimaSobrePlano;
}

double CorteHorizonte(const TPlanoDibujo& p, double ax, double ay, double bx, double by) {
    // The sun's height is affine along the segment: it is zero where the horizon's line crosses.
    const double za = HaciaPunta(p, ax, ay).arriba, zb = HaciaPunta(p, bx, by).arriba;
    if (!(zb <= 0.0) || !(za > 0.0)) return 1.0;
    return za / (za - zb);
}

double DeclinacionVerdaderaMes(const TSolDelAnio& sol, double x) {
    const double longitud = x > 7.0 ? 180.0 + 30.0 * (x - 7.0) : 30.0 * (x - 1.0);
    const double d = sol.DeclinacionEnLongitud(longitud);
    // The equinox line is a hyperbola that has become straight: traced, as the fitted one is,
    // a thousandth of a degree away (0.006 units on a 300-unit style).
    return std::fabs(d) < 0.001 ? -0.001 : d;
}

double HorasCorreccionLongitud(const TContextoDibujo& c) {
    if (!c.mundo.CorreccionLongitud) return 0.0;
    const int adelanto = c.dispositivos.unaHoraMas ? c.mundo.AdelantoInviernoMin : c.mundo.AdelantoVeranoMin;
    // The line numbered t + whole hours ahead is that legal time: the meridian's mean time the
    // minutes ahead before it, the place's own sun the longitude from the meridian after it.
    return Finito(HorasEnterasAdelanto(adelanto) - adelanto / 60.0 + c.correccion / 15.0);
}

TSombraDiseno::TSombraDiseno(const TContextoDibujo& c) : plano_(PlanoDelDibujo(c)), fi_(c.reloj.Latitud) {}

bool TSombraDiseno::operator()(double h, double delta, double& x, double& y) const {
    double u = 0.0, v = 0.0;
    if (!SombraEnPlano(plano_.ejes, DireccionSol(h, delta, fi_), u, v)) return false;
    x = plano_.X(u);
    y = plano_.Y(v);
    return std::isfinite(x) && std::isfinite(y);
}
