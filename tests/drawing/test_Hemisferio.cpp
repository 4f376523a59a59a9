// SPDX-License-Identifier: GPL-3.0-or-later
// Southern dials against an independent model: plain 3-D vectors for a wall that faces north,
// the style pointing at the pole below the horizon and the sun of a signed latitude. Nothing
// here knows that the program draws a southern dial as a mirrored northern one.
#include <cmath>

#include "Ayuda.h"
#include "Modelo3D.h"
#include "data/DatosMundo.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "RegistroPruebaDibujo.h"

namespace {
constexpr double Tolerancia = 1.0;  // device units

// A vertical wall at the signed latitude fi (south negative) facing the equator, turned D
// towards the east (east positive) from due south in the north and from due north in the south.
struct TParedMundo {
    double fi, D, largo, centroX;
    bool Sur() const { return fi < 0; }
    TV Normal() const { return Sur() ? TV{std::sin(D), std::cos(D), 0.0} : TV{std::sin(D), -std::cos(D), 0.0}; }
    // Frame x grows to the right of someone facing the wall: (-normal) x up.
    TV Derecha() const {
        const TV n = Normal();
        return {-n.y, n.x, 0.0};
    }
    TV PoloNorte() const { return {0.0, std::cos(fi), std::sin(fi)}; }
    // The style points out of the wall, at the celestial pole below the horizon.
    TV Punta() const { return (Sur() ? largo : -largo) * PoloNorte(); }
    TV Sol(double h, double d) const {
        return {-std::cos(d) * std::sin(h), std::sin(d) * std::cos(fi) - std::cos(d) * std::cos(h) * std::sin(fi),
                std::sin(d) * std::sin(fi) + std::cos(d) * std::cos(h) * std::cos(fi)};
    }
    bool Sombra(double h, double d, TPunto2& p) const { return SombraDe(Sol(h, d), p); }
    // The tip's shadow for the sun in the direction s (east, north, up).
    bool SombraDe(TV s, TPunto2& p) const {
        const double sn = Punto(s, Normal());
        if (sn <= 1e-9 || s.z <= 0.0) return false;  // behind the wall, or below the horizon
        const TV x = Punta() - (Punto(Punta(), Normal()) / sn) * s;
        p = {centroX + Punto(x, Derecha()), -x.z};
        return true;
    }
    // The hour angle of the sun that casts the tip's shadow on the frame point p.
    double HoraDe(TPunto2 p) const {
        const TV enPared = (p.x - centroX) * Derecha() + TV{0.0, 0.0, -p.y};
        const TV s = Punta() - enPared;
        return std::atan2(-s.x, s.z * std::cos(fi) - s.y * std::sin(fi));
    }
};


struct TCaso {
    const char* nombre;
    const char* latitud;   // degrees south
    const char* declinacion;
    bool oeste;
};
const TCaso Casos[] = {
    {"30 S, wall facing north", "30", "0", false},
    {"Sydney, 33.87 S, 18.5 E of north", "33.87", "18.5", false},
    {"34 S, 40 W of north", "34", "40", true},
    {"42 S, 15 E of north", "42", "15", false},
    {"50 S, 60 W of north", "50", "60", true},
    {"45 S, 70 E of north", "45", "70", false},
};

TParametrosReloj ParametrosSur(const TCaso& c, bool sur) {
    TParametrosReloj p = Parametros(c.latitud, "0", c.oeste);
    const std::string d = c.declinacion;
    p.EdDeclinacionUni = d.substr(0, d.find('.'));
    p.EdDeclinacionDec = d.find('.') == std::string::npos ? "0" : d.substr(d.find('.') + 1);
    p.S = sur;
    p.N = !sur;
    return p;
}

// Sydney's wall, 151.21 E, with its legal clock's meridian of 150 E.
TParametrosReloj Sidney() {
    TParametrosReloj p = ParametrosSur(Casos[1], true);
    p.EdLongitudUni = "151";
    p.EdLongitudDec = "21";
    p.E = true;
    p.W = false;
    p.EdMeridiano = 150;
    return p;
}

// Neither the date curves nor the seasons' halves.
void SinHiperbolas(TParametrosReloj& p) {
    p.CheckHiperbolas = false;
    p.Inviernoprimavera2 = false;
    p.Veranootono2 = false;
}

// Computes p, draws it on a recorded 1280 x 800 screen and exports the DXF.
std::vector<TPolilinea> Dibuja(const TParametrosReloj& p) {
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    std::ostringstream os;
    TDispositivos x;
    x.dxf = &os;
    EXPECT_TRUE(DibujaReloj("DXF", x));
    return LeePolilineas(os.str(), Datos.MarcoAlto);
}

TParedMundo Pared() {
    const double fi = DatosMundo.Sur ? -Datos.Latitud : Datos.Latitud;
    return {fi, Datos.Declinacion, Datos.LongitudGnomon, Datos.CentroX};
}

TEST(Hemisferio, SouthernHourLinesPassThroughTheShadow) {
    for (const TCaso& c : Casos) {
        TParametrosReloj p = ParametrosSur(c, true);
        p.CheckLineasCompletas = true;
        SinHiperbolas(p);
        p.EdSeparaciones2 = 1;
        auto pol = Dibuja(p);
        const TParedMundo pared = Pared();
        ASSERT_GE(pol.size(), 2u);
        pol.resize(pol.size() - 2);  // the centre cross
        // Every shadow of the tip at a half hour of apparent time on some day lies on a drawn
        // line, and on the line of its own hour: the nearest line is the one of that hour.
        int comprobados = 0;
        double peor = 0.0;
        for (int k = -24; k <= 24; ++k) {
            for (double d = -23.44; d <= 23.45; d += 23.44 / 4) {
                TPunto2 s;
                if (!pared.Sombra(GradosARad(7.5 * k), GradosARad(d), s)) continue;
                if (!EnMarco(s, 1.0) || std::hypot(s.x - Datos.CentroX, s.y) < 0.1 * Datos.MarcoAlto + 1) continue;
                const double e = DistanciaAPolilineas(s, pol, 0, pol.size());
                peor = std::max(peor, e);
                ++comprobados;
            }
        }
        EXPECT_LE(peor, Tolerancia) << c.nombre;
        EXPECT_GE(comprobados, 40) << c.nombre;
        // The morning lies on the right of the noon line: 9 a.m. at the spring equinox.
        TPunto2 nueve, tres;
        if (pared.Sombra(GradosARad(-45), 0.0, nueve) && pared.Sombra(GradosARad(45), 0.0, tres)) {
            EXPECT_GT(nueve.x, tres.x) << c.nombre;
        }
    }
}

TEST(Hemisferio, TheSouthernDialIsTheMirrorOfTheNorthernOne) {
    for (const TCaso& c : Casos) {
        TParametrosReloj p = ParametrosSur(c, false);
        p.CheckLineasCompletas = true;
        SinHiperbolas(p);
        const auto norte = Dibuja(p);
        const double ancho = Datos.MarcoAncho;
        const auto sur = Dibuja(ParametrosSur(c, true).CheckLineasCompletas ? p : [&] {
            TParametrosReloj q = p;
            q.S = true;
            q.N = false;
            return q;
        }());
        ASSERT_EQ(sur.size(), norte.size()) << c.nombre;
        double peor = 0.0;
        for (std::size_t i = 0; i + 2 < sur.size(); ++i) {
            ASSERT_EQ(sur[i].v.size(), norte[i].v.size());
            for (std::size_t k = 0; k < sur[i].v.size(); ++k) {
                peor = std::max(peor, std::fabs(sur[i].v[k].x - (ancho - norte[i].v[k].x)));
                peor = std::max(peor, std::fabs(sur[i].v[k].y - norte[i].v[k].y));
            }
        }
        EXPECT_LE(peor, 1e-6) << c.nombre;
    }
}

TEST(Hemisferio, SouthernDateLinesAreTheShadowOfTheTip) {
    for (const TCaso& c : Casos) {
        TParametrosReloj p = ParametrosSur(c, true);
        SinHiperbolas(p);
        p.EdMes = 0;
        const std::size_t sinFechas = Dibuja(p).size();
        p.CheckHiperbolas = true;
        const auto pol = Dibuja(p);
        const TParedMundo pared = Pared();
        const std::size_t primera = sinFechas - 2, ultima = pol.size() - 2;
        ASSERT_GT(ultima, primera) << c.nombre;
        // The noon point of each solstice, where the tip's shadow falls at apparent noon:
        // June (the southern winter) near the dial centre, December far from it.
        TPunto2 junio, diciembre;
        ASSERT_TRUE(pared.Sombra(0.0, GradosARad(DeclinacionMes(4)), junio)) << c.nombre;
        ASSERT_TRUE(pared.Sombra(0.0, GradosARad(DeclinacionMes(10)), diciembre)) << c.nombre;
        EXPECT_LT(junio.y, diciembre.y) << c.nombre;
        EXPECT_LE(DistanciaAPolilineas(junio, pol, primera, ultima), Tolerancia) << c.nombre;
        if (EnMarco(diciembre, 1.0)) EXPECT_LE(DistanciaAPolilineas(diciembre, pol, primera, ultima), Tolerancia) << c.nombre;
        // Every drawn vertex lies on the shadow curve of one of the eight month positions.
        int comprobados = 0;
        double peor = 0.0;
        for (std::size_t i = primera; i < ultima; ++i) {
            for (const TPunto2& v : pol[i].v) {
                if ((v.x == 0.0 && v.y == 0.0) || !EnMarco(v, 0.5)) continue;
                const double h0 = pared.HoraDe(v);
                double mejor = 1e300;
                for (int x : {1, 2, 3, 4, 7, 8, 9, 10}) {
                    const double delta = GradosARad(DeclinacionMes(x));
                    for (int j = -400; j <= 400; ++j) {
                        TPunto2 s;
                        if (pared.Sombra(h0 + j * 0.00025, delta, s)) mejor = std::min(mejor, Distancia(s, v));
                    }
                }
                peor = std::max(peor, mejor);
                if (++comprobados > 400) break;
            }
        }
        EXPECT_LE(peor, Tolerancia) << c.nombre;
        EXPECT_GE(comprobados, 20) << c.nombre;
    }
}

TEST(Hemisferio, MeanTimeCurvesFollowTheSunFarFromGreenwich) {
    // Sydney's legal clock: the mean time of 150 E; the place lies 1.21 degrees east of it.
    for (bool invierno : {true, false}) {
        TParametrosReloj p = Sidney();
        SinHiperbolas(p);
        p.EdSeparaciones2 = 0;
        p.EdHoraInicio = 9;
        p.EdHoraFinal = 3;
        const std::size_t sinHoras = Dibuja(p).size();
        (invierno ? p.Inviernoprimavera2 : p.Veranootono2) = true;
        const auto pol = Dibuja(p);
        const TParedMundo pared = Pared();
        ASSERT_EQ(pol.size() - sinHoras, 7u) << "one curve per hour from 9 to 15";
        // Southern winter-spring runs from June to December.
        const int d0 = invierno ? 171 : -6, d1 = invierno ? 360 : 171;
        double peor = 0.0;
        int comprobados = 0;
        for (int h = 0; h < 7; ++h) {
            const double t = -3 + h;
            const TPolilinea& q = pol[sinHoras - 2 + h];
            auto punto = [&](int d, TPunto2& s) {
                const double H = 15.0 * (t + EcuacionTiempo(d) / 60.0) + (151.21 - 150.0);
                return pared.Sombra(GradosARad(H), GradosARad(DeclinacionDia(d)), s) && EnMarco(s, 2.0);
            };
            for (int d = d0 + 4; d <= d1 - 4; d += 4) {
                // Where the curve leaves the frame and comes back the drawing joins the two
                // with a straight piece: only days whose neighbours are inside are compared.
                TPunto2 s, a, b;
                if (!punto(d, s) || !punto(d - 4, a) || !punto(d + 4, b)) continue;
                peor = std::max(peor, DistanciaAPolilineas(s, {q}, 0, 1));
                ++comprobados;
            }
        }
        EXPECT_LE(peor, 1.5) << (invierno ? "winter-spring" : "summer-autumn");
        EXPECT_GE(comprobados, 100);
    }
}
TEST(Hemisferio, TheSimulatorsShadowOnASouthernWall) {
    // Sydney's wall at every quarter hour of a summer and a winter day, the real sun of the
    // ephemeris against the 3-D model.
    PreparaDiseno(Sidney());
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    ASSERT_TRUE(DibujaReloj("pantalla", d));
    const TParedMundo pared = Pared();
    int conSol = 0, sinSol = 0;
    double peor = 0.0;
    for (const double dia : {1736467200.0 /* 2025-01-10 */, 1751932800.0 /* 2025-07-08 */}) {
        for (int q = 0; q < 96; ++q) {
            const double t = dia + q * 900.0;
            const TSombraPunta s = SombraEnInstante(Datos, GeometriaSombra(Datos), t, true);
            TPosicionSol sol{};
            ASSERT_TRUE(CalculaSolPreciso(t, -RadAGrados(Datos.Latitud), Datos.Longitud, sol));
            const double az = GradosARad(sol.Azimut), h = GradosARad(sol.Altura);
            const TV haciaSol{-std::sin(az) * std::cos(h), -std::cos(az) * std::cos(h), std::sin(h)};
            TPunto2 m;
            const bool modelo = sol.Altura > 0.0 && pared.SombraDe(haciaSol, m);
            if (!modelo) {
                EXPECT_FALSE(s.HaySol()) << q;
                ++sinSol;
                continue;
            }
            if (!s.HaySol()) continue;  // the sun grazing the wall: both may differ at the edge
            ++conSol;
            const double escala = std::max(1.0, std::hypot(m.x - Datos.CentroX, m.y));
            peor = std::max(peor, Distancia({s.x, s.y}, m) / escala);
        }
    }
    EXPECT_LE(peor, 1e-9);
    EXPECT_GE(conSol, 40);
    EXPECT_GE(sinSol, 40);
}

TEST(Hemisferio, HoursAheadOfUniversalTime) {
    const struct {
        int meridiano, invierno, verano;
        bool enInvierno;
        int esperado;
    } casos[] = {{0, 1, 2, true, 1}, {0, 1, 2, false, 2}, {150, 0, 1, false, 11}, {-75, 0, 1, true, -5},
                 {-60, 1, 1, true, -3}, {135, 0, 0, false, 9}};
    for (const auto& c : casos) {
        TDatosMundo m;
        m.Meridiano = c.meridiano;
        m.AdelantoInviernoMin = 60 * c.invierno;
        m.AdelantoVeranoMin = 60 * c.verano;
        EXPECT_EQ(AdelantoSobreUT(m, c.enInvierno), c.esperado) << c.meridiano;
    }
}
}  // namespace
