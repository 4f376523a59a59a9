// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolcalc/DeclinacionClavo.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <istream>
#include <sstream>

#include "data/Formato.h"
#include "data/Mensajes.h"
#include "formulas/formulas.h"

namespace {
double Normaliza180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}
double Rad(double g) { return g * Pi / 180.0; }
double Grados(double r) { return r * 180.0 / Pi; }


// The planes (turn from south towards east, and inclination) in which the sun s (east, north,
// up) casts the tip's shadow at (x right, y down) for a nail of length L. The tip is L along
// the normal n; the shadow point x r + y a; the sun lies along tip minus shadow. With r
// horizontal, the vertical gives y cos i + L sin i = rho s_up, and the horizontal part the turn.
std::vector<TPlanoMedido> Planos(double se, double sn, double sz, double L, double x, double y) {
    std::vector<TPlanoMedido> v;
    const double rho = std::sqrt(x * x + y * y + L * L);
    const double R = std::hypot(y, L);
    const double c = rho * sz / R;
    // Where the two planes meet, a small error in the lengths takes the mark just past them:
    // within 1 % it is the plane where they meet.
    if (c > 1.01 || c < -1.01) return v;
    const double phi0 = std::atan2(L, y);
    const double a = std::acos(std::clamp(c, -1.0, 1.0));
    for (double i : {phi0 - a, phi0 + a}) {
        // A horizontal plane is found a hair past it as often as short of it: within a degree
        // it is horizontal.
        if (i < -Pi / 2 - Rad(1.0) || i > Pi / 2 + Rad(1.0)) continue;
        i = std::clamp(i, -Pi / 2, Pi / 2);
        const double sr = -x / rho;
        const double sh = (L * std::cos(i) - y * std::sin(i)) / rho;
        const double turn = std::atan2(sn, se) + std::atan2(sh, sr);
        TPlanoMedido p{Normaliza180(Grados(turn)), Grados(i)};
        if (p.inclinacion == 0.0) p.inclinacion = 0.0;
        bool repetido = false;
        for (const TPlanoMedido& q : v)
            repetido = repetido || (std::fabs(q.inclinacion - p.inclinacion) < 1e-9 &&
                                    std::fabs(Normaliza180(q.declinacion - p.declinacion)) < 1e-9);
        if (!repetido) v.push_back(p);
    }
    return v;
}

// From the turn from the south to the wall tool's count (from the north south of the equator).
TPlanoMedido Cuenta(TPlanoMedido p, bool sur) {
    if (sur) p.declinacion = DeclinacionDesdeElNorte(p.declinacion);
    return p;
}

double Distancia(const TPlanoMedido& a, const TPlanoMedido& b) {
    // On a horizontal plane too: there the declination names the side taken as its foot.
    return std::hypot(a.inclinacion - b.inclinacion, Normaliza180(a.declinacion - b.declinacion));
}

// How far the plane moves, in degrees, for 1 mm in any one of the three lengths (taken in mm).
double PorMilimetro(double se, double sn, double sz, const TMarcaClavo& m, const TPlanoMedido& elegido, bool sur) {
    double peor = 0.0;
    for (int k = 0; k < 3; ++k)
        for (double e : {-1.0, 1.0}) {
            double L = m.largo, x = m.derecha, y = m.abajo;
            (k == 0 ? L : k == 1 ? x : y) += e;
            if (L <= 0.0) continue;
            double mejor = INFINITY;
            for (const TPlanoMedido& p : Planos(se, sn, sz, L, x, y)) {
                const TPlanoMedido q = Cuenta(p, sur);
                mejor = std::min(mejor, std::max(std::fabs(q.inclinacion - elegido.inclinacion),
                                                 std::fabs(Normaliza180(q.declinacion - elegido.declinacion))));
            }
            if (std::isfinite(mejor)) peor = std::max(peor, mejor);
        }
    return peor;
}
}  // namespace

std::vector<TPlanoMedido> PlanosDeMarca(const TMarcaClavo& m, TResultadoPared& sol, std::string& motivo) {
    TObservacionPared o = m.cuando;
    o.mu = 90.0;
    sol = CalculaObservacion(o);
    if (!sol.haySol || sol.altura <= 0.0) {
        motivo = sol.motivo;
        return {};
    }
    char altura[64];
    std::snprintf(altura, sizeof altura, " (altura del sol %.2f°)", sol.altura);
    if (!std::isfinite(m.largo) || !std::isfinite(m.derecha) || !std::isfinite(m.abajo) || m.largo <= 0.0) {
        motivo = "el largo del clavo debe ser mayor que cero";
        return {};
    }
    const double b = Rad(sol.azimut), h = Rad(sol.altura);
    const double se = -std::sin(b) * std::cos(h), sn = -std::cos(b) * std::cos(h), sz = std::sin(h);
    auto planos = Planos(se, sn, sz, m.largo, m.derecha, m.abajo);
    if (planos.empty()) motivo = std::string("ningún plano recibe esa sombra a esa hora: revise las medidas") + altura;
    const bool sur = m.cuando.latitud < 0.0;
    for (TPlanoMedido& p : planos) p = Cuenta(p, sur);
    return planos;
}

std::vector<TResultadoClavo> CalculaMarcas(const std::vector<TMarcaClavo>& marcas) {
    std::vector<TResultadoClavo> r(marcas.size());
    std::vector<std::vector<TPlanoMedido>> candidatos(marcas.size());
    for (size_t k = 0; k < marcas.size(); ++k) candidatos[k] = PlanosDeMarca(marcas[k], r[k].sol, r[k].motivo);
    // The plane most marks agree on, within half a degree; among equals, the one nearer a wall
    // or a horizontal plane.
    TPlanoMedido referencia{0, 0};
    int mejorCuenta = -1;
    double mejorCercania = INFINITY;
    for (const auto& cs : candidatos)
        for (const TPlanoMedido& c : cs) {
            int cuenta = 0;
            for (const auto& otros : candidatos)
                for (const TPlanoMedido& o : otros)
                    if (Distancia(c, o) < 0.5) {
                        ++cuenta;
                        break;
                    }
            const double cercania = std::min(std::fabs(c.inclinacion), std::fabs(90.0 - c.inclinacion));
            if (cuenta > mejorCuenta || (cuenta == mejorCuenta && cercania < mejorCercania)) {
                mejorCuenta = cuenta;
                mejorCercania = cercania;
                referencia = c;
            }
        }
    for (size_t k = 0; k < marcas.size(); ++k) {
        const auto& cs = candidatos[k];
        if (cs.empty()) continue;
        size_t e = 0;
        if (cs.size() > 1 && Distancia(cs[1], referencia) < Distancia(cs[0], referencia)) e = 1;
        TResultadoClavo& x = r[k];
        x.aceptada = true;
        x.plano = cs[e];
        x.hayOtro = cs.size() > 1;
        if (x.hayOtro) x.otro = cs[1 - e];
        const double b = Rad(x.sol.azimut), h = Rad(x.sol.altura);
        x.porMilimetro = PorMilimetro(-std::sin(b) * std::cos(h), -std::cos(b) * std::cos(h), std::sin(h), marcas[k],
                                      x.plano, marcas[k].cuando.latitud < 0.0);
    }
    return r;
}

TResumenClavo ResumeClavo(const std::vector<TResultadoClavo>& resultados) {
    TResumenClavo s;
    const TPlanoMedido* primero = nullptr;
    double sumaD = 0, sumaI = 0;
    for (const auto& r : resultados)
        if (r.aceptada) {
            if (!primero) primero = &r.plano;
            ++s.aceptadas;
            // declinations about the first, so that 179 and -179 average to 180
            sumaD += Normaliza180(r.plano.declinacion - primero->declinacion);
            sumaI += r.plano.inclinacion;
        }
    if (s.aceptadas == 0) return s;
    const double dMedia = sumaD / s.aceptadas;
    s.media = {Normaliza180(primero->declinacion + dMedia), sumaI / s.aceptadas};
    if (s.aceptadas > 1) {
        double cD = 0, cI = 0;
        for (const auto& r : resultados)
            if (r.aceptada) {
                const double d = Normaliza180(r.plano.declinacion - primero->declinacion) - dMedia;
                const double i = r.plano.inclinacion - s.media.inclinacion;
                cD += d * d;
                cI += i * i;
            }
        s.dispersionDeclinacion = std::sqrt(cD / (s.aceptadas - 1));
        s.dispersionInclinacion = std::sqrt(cI / (s.aceptadas - 1));
    }
    return s;
}

std::string FormateaInclinacion(double inclinacion) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", inclinacion);
    std::string s = b;
    if (s == "-0.00") s = "0.00";
    return s;
}

bool LeeCsvClavo(std::istream& entrada, std::vector<TMarcaClavo>& marcas, std::string& error) {
    static const char* const Cabecera = "se esperaba la cabecera fecha,hora,zona,latitud,longitud,largo,derecha,abajo";
    int numero = 0;
    bool cabecera = false;
    auto falla = [&](const std::string& texto) {
        error = "línea " + std::to_string(numero) + ": " + texto;
        return false;
    };
    std::vector<std::string> campos;
    while (LeeFilaCsv(entrada, numero, campos, error)) {
        if (!cabecera) {
            const std::vector<std::string> esperada{"fecha", "hora", "zona", "latitud", "longitud", "largo", "derecha", "abajo"};
            if (campos != esperada) return falla(Cabecera);
            cabecera = true;
            continue;
        }
        if (campos.size() != 8)
            return falla("se esperaban 8 campos separados por comas y hay " + std::to_string(campos.size()));
        // the first five as the plumb-line observations read them
        std::string e;
        std::vector<TObservacionPared> una;
        std::istringstream cinco("fecha,hora,zona,latitud,longitud,mu\n" + campos[0] + "," + campos[1] + "," +
                                 campos[2] + "," + campos[3] + "," + campos[4] + ",0\n");
        if (!LeeCsvPared(cinco, una, e) || una.size() != 1) {
            const auto dos = e.find(": ");
            return falla(dos == std::string::npos ? e : e.substr(dos + 2));
        }
        TMarcaClavo m;
        m.cuando = una[0];
        const char* nombres[] = {"largo", "derecha", "abajo"};
        double* valores[] = {&m.largo, &m.derecha, &m.abajo};
        for (int k = 0; k < 3; ++k)
            if (!LeeReal(campos[size_t(5 + k)], *valores[k]))
                return falla(std::string(nombres[k]) + " no válido \"" + TextoVisible(campos[size_t(5 + k)]) +
                             "\" (una longitud, con punto decimal)");
        if (m.largo <= 0.0) return falla("largo no válido \"" + TextoVisible(campos[5]) + "\" (mayor que cero)");
        marcas.push_back(m);
    }
    if (!error.empty()) return false;
    if (!cabecera) {
        numero = std::max(numero, 1);
        return falla(Cabecera);
    }
    return true;
}
