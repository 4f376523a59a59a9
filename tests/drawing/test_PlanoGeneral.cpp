// SPDX-License-Identifier: GPL-3.0-or-later
// Dials on any plane at any place against the independent model of Modelo3DPlano.h: every
// drawn vertex of an hour line or a date line lies where the model's tip casts its shadow on
// that hour or that day, under a sun that is up and lights the face; every shadow the model
// casts inside the frame is drawn; the style's shadow at an instant falls on the model's.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "cli/Ejecuta.h"
#include "Modelo3DPlano.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "drawing/DibujoPlano.h"
#include "drawing/PlantillaEstilo.h"
#include "drawing/PlantillaEstiloFichero.h"
#include "formulas/hemisferio.h"

namespace {
constexpr double Tolerancia = 1.0;  // frame units: what the canvas rounds away

struct TCasoPlano {
    const char* nombre;
    double latitud;      // degrees, south negative
    double declinacion;  // degrees from the equator-facing direction, east positive
    double inclinacion;
};
const TCasoPlano Casos[] = {
    {"horizontal_40N", 40, 0, 90},
    {"horizontal_ecuador", 0, 0, 90},
    {"reclinado_30_declinante_20O_45N", 45, -20, 30},
    {"inclinado_20_declinante_10E_38N", 38, 10, -20},
    {"vertical_este_40N", 40, 90, 0},
    {"vertical_oeste_40N", 40, -90, 0},
    {"vertical_norte_50N", 50, 180, 0},
    {"vertical_sur_10N", 10, 0, 0},
    {"vertical_norte_15S", -15, 0, 0},
    {"polar_40N", 40, 0, 50},
    {"ecuatorial_40N", 40, 180, 40},
};
void PrintTo(const TCasoPlano& c, std::ostream* os) { *os << c.nombre; }

std::string Texto(double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", x);
    return b;
}

TParametrosReloj ParametrosDe(const TCasoPlano& c) {
    TParametrosReloj p;
    const double lat = std::fabs(c.latitud), dec = std::fabs(c.declinacion);
    p.EdLatitudUni = std::to_string(static_cast<int>(lat));
    p.EdLatitudDec = "0";
    p.N = c.latitud >= 0;
    p.S = !p.N;
    p.EdDeclinacionUni = std::to_string(static_cast<int>(dec));
    p.EdDeclinacionDec = "0";
    p.ED = c.declinacion >= 0;
    p.WD = !p.ED;
    p.EdInclinacion = Texto(c.inclinacion);
    p.EdLongitudUni = "5";  // 5.5 degrees west of the meridian
    p.EdLongitudDec = "5";
    p.EdSeparaciones2 = 1;
    p.EdMes = 1;
    return p;
}

// The model of the design in Datos after its last drawing: the real place and plane, the
// tip where the drawing put it (mirrored on a southern face, as the dial is seen).
TPlanoModelo Modelo(const TCasoPlano& c) {
    const TPlanoDibujo p = PlanoDeDiseno(Datos, DatosMundo, Datos.MarcoAncho, Datos.MarcoAlto);
    // Facing north, the model turns the face from south: a southern wall facing the equator.
    const double D = c.latitud < 0 ? 180.0 - c.declinacion : c.declinacion;
    const double x = c.latitud < 0 ? Datos.MarcoAncho - p.d.pieX : p.d.pieX;
    return {c.latitud, D, c.inclinacion, x, p.d.pieY, p.d.altura};
}

// Within the plane, how far p lies from the hour line of hour angle h.
double DistanciaAHora(const TPlanoModelo& m, TPunto2 p, double h) {
    const TV plano = Cruzado(m.Polo(), m.Sol(h, 0.0));  // the hour plane through the tip
    const TV n = m.Normal();
    const TV enPlano = plano - Punto(plano, n) * n;
    return std::fabs(Punto(m.EnPlano(p) - m.Punta(), plano)) / Norma(enPlano);
}

class PlanoGeneral : public ::testing::TestWithParam<TCasoPlano> {
protected:
    void SetUp() override {
        const TCasoPlano& c = GetParam();
        PreparaDiseno(ParametrosDe(c));
        TLienzoGrabador g;
        TDispositivos d;
        d.lienzo = &g;
        ASSERT_TRUE(DibujaReloj("pantalla", d));
        ASSERT_TRUE(EsPlanoGeneral(Datos, DatosMundo));
    }
};

TEST_P(PlanoGeneral, AngulosDeLasCajasSonLosDelModelo) {
    const TCasoPlano& c = GetParam();
    TParametrosReloj p = ParametrosDe(c);
    ReiniciaDatos();
    ASSERT_TRUE(CalculaReloj(p));
    const TPlanoModelo m{c.latitud, c.latitud < 0 ? 180.0 - c.declinacion : c.declinacion, c.inclinacion, 0, 0, 1};
    EXPECT_NEAR(std::stod(p.EdEstilar), m.Estilar(), 1e-4) << p.EdEstilar;
}

TEST_P(PlanoGeneral, LineasHorariasSonLaSombraDeLaPunta) {
    const TPlanoModelo m = Modelo(GetParam());
    const int pasos = Datos.Separaciones + 1;
    const double paso = Pi / 12.0 / pasos;
    // Whole lines: every lit shadow of the year is on them (two pieces leave the year out).
    Datos.LineasCompletas = 1;
    const auto pol = LeePolilineas(DXFDe([](TContextoDibujo& c) { DibujaHorasSolaresPlano(c); }), Datos.MarcoAlto);
    // Whole lines run from the centre to the frame's edge, through stretches no sun of the
    // year reaches: on the line, but not necessarily lit.
    int vertices = 0;
    double peor = 0.0;
    for (const TPolilinea& q : pol)
        for (const TPunto2& v : q.v) {
            const double h = paso * std::nearbyint(m.HoraDe(v) / paso);
            peor = std::max(peor, DistanciaAHora(m, v, h));
            ++vertices;
        }
    EXPECT_LE(peor, Tolerancia);
    EXPECT_GE(vertices, 20);
    // And every shadow of an hour that falls inside the frame is on a drawn line.
    int vistos = 0;
    double peorFalta = 0.0;
    for (int k = -12 * pasos; k <= 12 * pasos; ++k)
        for (int j = -32; j <= 32; ++j) {
            const TV s = m.Sol(k * paso, GradosARad(23.4 * j / 32.0));
            TPunto2 p;
            if (Punto(s, m.Normal()) < 0.05 || !m.Sombra(s, p) || !EnMarco(p, 2.0)) continue;
            peorFalta = std::max(peorFalta, DistanciaAPolilineas(p, pol));
            ++vistos;
        }
    EXPECT_LE(peorFalta, Tolerancia);
    EXPECT_GE(vistos, 10);
}

// Where the tip's shadow of hour h falls on the day of declination d, as a distance along
// the hour line from the centre (or from the foot's line under a parallel style) in the
// direction the style's shadow takes; false when the sun is down or off the face.
struct TRectaHora {
    TPunto2 o, u;
    double Lugar(TPunto2 p) const { return (p.x - o.x) * u.x + (p.y - o.y) * u.y; }
};

TEST_P(PlanoGeneral, DosTramosDejanFueraLaBandaDeLosSolsticios) {
    const TCasoPlano& c = GetParam();
    const TPlanoModelo m = Modelo(c);
    Datos.LineasCompletas = 0;
    const int pasos = Datos.Separaciones + 1;
    const double paso = Pi / 12.0 / pasos;
    const auto pol = LeePolilineas(DXFDe([](TContextoDibujo& c) { DibujaHorasSolaresPlano(c); }), Datos.MarcoAlto);
    // The model's style: the line through the tip along the pole; where it meets the plane.
    const TV n = m.Normal(), polo = m.Polo();
    const bool paralelo = std::fabs(Punto(polo, n)) < 1e-6;
    TPunto2 centro{0.0, 0.0};
    if (!paralelo) {
        const TV cc = m.Punta() - (Punto(m.Punta(), n) / Punto(polo, n)) * polo;
        centro = {m.pieX + Punto(cc, m.Derecha()), m.pieY + Punto(cc, m.Abajo())};
    }
    int vertices = 0, dentroBanda = 0, lineas = 0, llegan = 0;
    double peor = 0.0;
    for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
        const double h = k * paso;
        const bool entera = k % pasos == 0;
        // The limits belong to the winter and summer sides: twinned on a southern dial.
        double d1 = GradosARad(entera ? -24.0 : -27.0), d2 = GradosARad(entera ? 23.9 : 25.0);
        if (c.latitud < 0) {
            const double t = d1;
            d1 = -d2;
            d2 = -t;
        }
        // The band: the lit shadows of the days between the two limits, sampled finely.
        std::vector<TPunto2> banda;
        for (int j = 0; j <= 2000; ++j) {
            TPunto2 p;
            if (m.Sombra(h, d1 + (d2 - d1) * j / 2000.0, p)) banda.push_back(p);
        }
        if (banda.size() < 2) continue;
        TRectaHora recta;
        if (paralelo) {
            const TPunto2 a = banda.front(), b = banda.back();
            const double l = Distancia(a, b);
            if (l < 1e-9) continue;
            recta = {a, {(b.x - a.x) / l, (b.y - a.y) / l}};
        } else {
            const TPunto2 q = banda[banda.size() / 2];
            const double l = Distancia(q, centro);
            recta = {centro, {(q.x - centro.x) / l, (q.y - centro.y) / l}};
        }
        double a = 1e300, b = -1e300;
        for (const TPunto2& p : banda) {
            a = std::min(a, recta.Lugar(p));
            b = std::max(b, recta.Lugar(p));
        }
        // The drawn vertices of this hour: those on its line, on the style's side.
        bool cercaA = false, cercaB = false, hay = false;
        TPunto2 masLejos{0, 0}, masCerca{0, 0};
        double lMax = -1e300, lMin = 1e300;
        for (const TPolilinea& q : pol)
            for (const TPunto2& v : q.v) {
                if (DistanciaAHora(m, v, h) > Tolerancia) continue;
                const double l = recta.Lugar(v);
                // Another hour's line crossing this one at the centre is not this hour's.
                if (!paralelo && std::fabs(l) < 1.0) continue;
                if (std::fabs(m.HoraDe(v) - h) > paso / 2.0 && std::fabs(std::fabs(m.HoraDe(v) - h) - 2 * Pi) > paso / 2.0)
                    continue;
                hay = true;
                ++vertices;
                peor = std::max(peor, DistanciaAHora(m, v, h));
                if (l > a + Tolerancia && l < b - Tolerancia) ++dentroBanda;
                if (l > lMax) lMax = l, masLejos = v;
                if (l < lMin) lMin = l, masCerca = v;
                if (std::fabs(l - a) <= Tolerancia) cercaA = true;
                if (std::fabs(l - b) <= Tolerancia) cercaB = true;
                if (!paralelo) EXPECT_GT(l, 0.0) << "hour " << h << ": a piece on the side the style never shades";
            }
        if (!hay) continue;
        ++lineas;
        // A band end inside the frame is where a piece stops.
        const TPunto2 pa{recta.o.x + a * recta.u.x, recta.o.y + a * recta.u.y};
        const TPunto2 pb{recta.o.x + b * recta.u.x, recta.o.y + b * recta.u.y};
        const double inicio = (entera ? 0.08 : 0.1) * Datos.MarcoAlto;
        if (EnMarco(pa, 2.0) && (paralelo || a > inicio + Tolerancia)) {
            EXPECT_TRUE(cercaA) << "hour " << h << ": no piece reaches the band's near end";
            if (cercaA) ++llegan;
        }
        // The outer pieces run out to the frame's edge.
        const auto enBorde = [](TPunto2 p) { return !EnMarco(p, Tolerancia); };
        if (lMax > b) EXPECT_TRUE(enBorde(masLejos)) << "hour " << h << ": the outer piece stops short of the edge";
        if (paralelo && lMin < a) EXPECT_TRUE(enBorde(masCerca)) << "hour " << h << ": a piece stops short of the edge";
        if (EnMarco(pb, 2.0)) {
            EXPECT_TRUE(cercaB) << "hour " << h << ": no piece starts at the band's far end";
            if (cercaB) ++llegan;
        }
    }
    EXPECT_LE(peor, Tolerancia);
    EXPECT_EQ(dentroBanda, 0) << "a drawn point between the solstices' shadows";
    EXPECT_GE(lineas, 5);
    EXPECT_GE(llegan, 3);
    // Every vertex lies on some hour line of the model, and each piece ends on the frame's
    // edge or at the band: no stray segment anywhere.
    int sueltos = 0;
    for (const TPolilinea& q : pol)
        for (const TPunto2& v : q.v) {
            const double h = paso * std::nearbyint(m.HoraDe(v) / paso);
            if (DistanciaAHora(m, v, h) > Tolerancia) ++sueltos;
        }
    EXPECT_EQ(sueltos, 0);
    // And the stretch between the solstices is empty: a shadow well inside it is off every line.
    int lejos = 0, probados = 0;
    for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
        const TV s = m.Sol(k * paso, 0.0);
        TPunto2 p;
        if (Punto(s, n) < 0.05 || !m.Sombra(s, p) || !EnMarco(p, 2.0)) continue;
        ++probados;
        if (DistanciaAPolilineas(p, pol) > 2.0) ++lejos;
    }
    if (probados > 0) EXPECT_GE(lejos, probados / 2) << "the equinox shadows lie on drawn lines";
    EXPECT_GE(vertices, 20);
}

TEST_P(PlanoGeneral, LineasDeFechaSonLaSombraDeLaPunta) {
    const TPlanoModelo m = Modelo(GetParam());
    int vistosTotal = 0;
    for (int x : {1, 2, 4, 7, 9, 10}) {
        const double delta = GradosARad(DeclinacionMes(x));
        const auto pol =
            LeePolilineas(DXFDe([x](TContextoDibujo& c) { DibujaFechasPlano(c, x, x); }), Datos.MarcoAlto);
        double peor = 0.0, peorLuz = 0.0;
        for (const TPolilinea& q : pol)
            for (const TPunto2& v : q.v) {
                const double h0 = m.HoraDe(v);
                double mejor = 1e300;
                for (int j = -200; j <= 200; ++j) {
                    TPunto2 s;
                    const TV sol = m.Sol(h0 + j * 0.0005, delta);
                    if (Punto(sol, m.Normal()) > 1e-6 && m.Sombra(sol, s)) mejor = std::min(mejor, Distancia(s, v));
                }
                // The tip's shadow at the edge of the light is still the shadow of that day.
                mejor = std::min(mejor, std::fabs(m.DeclinacionDe(v) - delta) * m.altura * 1e3);
                peor = std::max(peor, mejor);
                const TV s = m.SolDe(v);
                peorLuz = std::max({peorLuz, -s.z, -Punto(s, m.Normal())});
            }
        EXPECT_LE(peor, Tolerancia) << "month position " << x;
        EXPECT_LE(peorLuz, 1e-6) << "month position " << x;
        double peorFalta = 0.0;
        for (int j = -360; j <= 360; ++j) {
            const TV s = m.Sol(GradosARad(j / 2.0), delta);
            TPunto2 p;
            if (Punto(s, m.Normal()) < 0.05 || !m.Sombra(s, p) || !EnMarco(p, 2.0)) continue;
            peorFalta = std::max(peorFalta, DistanciaAPolilineas(p, pol));
            ++vistosTotal;
        }
        EXPECT_LE(peorFalta, Tolerancia) << "month position " << x;
    }
    EXPECT_GE(vistosTotal, 10);
}

TEST_P(PlanoGeneral, SombraDeLaPuntaEnUnInstante) {
    const TCasoPlano& c = GetParam();
    const TPlanoModelo m = Modelo(c);
    const TGeometriaSombra g = GeometriaSombra(Datos);
    int conSol = 0;
    for (int dia = 0; dia < 365; dia += 30)
        for (int hora = 0; hora < 24; ++hora) {
            const double t = 1767225600.0 + dia * 86400.0 + hora * 3600.0 + 600.0;  // 2026, UT
            const TSombraPunta s = SombraEnInstante(Datos, g, t, DatosMundo.Sur);
            TPosicionSol sol{};
            ASSERT_TRUE(CalculaSolPreciso(t, c.latitud, Datos.Longitud, sol));
            const double az = GradosARad(sol.Azimut), al = GradosARad(sol.Altura);
            const TV v{-std::sin(az) * std::cos(al), -std::cos(az) * std::cos(al), std::sin(al)};
            TPunto2 p;
            const bool luz = Punto(v, m.Normal()) > 1e-3 && m.Sombra(v, p);
            if (std::fabs(Punto(v, m.Normal())) < 1e-3 || std::fabs(v.z) < 1e-3) continue;  // grazing
            ASSERT_EQ(s.HaySol(), luz) << "day " << dia << " hour " << hora;
            // A sun near the plane throws the shadow far: compare the ones within a few frames,
            // to what a wall turned by the record's 1e-8 of a radian for "0" moves them.
            if (!luz || Punto(v, m.Normal()) < 0.05 || std::fabs(p.x) + std::fabs(p.y) > 5.0 * (Datos.MarcoAncho + Datos.MarcoAlto)) continue;
            EXPECT_NEAR(s.x, p.x, 1e-3) << "day " << dia << " hour " << hora;
            EXPECT_NEAR(s.y, p.y, 1e-3) << "day " << dia << " hour " << hora;
            ++conSol;
        }
    EXPECT_GE(conSol, 10);
}

// The mean-time curves: every vertex inside the frame is the tip's shadow on one of the
// sampled days at the hour angle the clock's hour gives that day (the place's offset from the
// meridian and the equation of time of the program's own ephemeris).
TEST_P(PlanoGeneral, CurvasDeTiempoMedioSonLaSombraDeLaPunta) {
    const bool sur = DatosMundo.Sur;
    int vistos = 0;
    double peor = 0.0;
    for (int t : {-3, 0, 2}) {
        Datos.HoraInicio = t;
        Datos.HoraFinal = t;
        Datos.Separaciones = 0;
        const TPlanoModelo m = Modelo(GetParam());  // the frame rule fits the hours drawn
        const auto medio = Hemisferio::InviernoPrimavera(sur);
        const auto pol = LeePolilineas(
            DXFDe([&](TContextoDibujo& c) { DibujaHorasPlano(c, medio.primero, medio.ultimo); }), Datos.MarcoAlto);
        for (const TPolilinea& q : pol)
            for (const TPunto2& v : q.v) {
                if (!EnMarco(v, 1e-3)) continue;  // cut at the frame: between two days
                double mejor = 1e300;
                for (int d = medio.primero; d <= medio.ultimo; ++d) {
                    const double h = GradosARad(15.0 * t + CorreccionHoraria + EcuacionTiempo(d) / 4.0);
                    TPunto2 s;
                    if (m.Sombra(h, GradosARad(DeclinacionDia(d)), s)) mejor = std::min(mejor, Distancia(s, v));
                }
                peor = std::max(peor, mejor);
                ++vistos;
            }
    }
    EXPECT_LE(peor, Tolerancia);
    if (GetParam().latitud != 50) EXPECT_GE(vistos, 10);  // a north wall sees no sun at 9, 12 or 14
}

// The user's path: the command line's fields, its result boxes and its --sombra line.
TEST_P(PlanoGeneral, LineaDeOrdenesDaLasCajasYLaSombraDelModelo) {
    const TCasoPlano& c = GetParam();
    std::vector<std::string> args = {"EdLatitudUni=" + std::to_string(static_cast<int>(std::fabs(c.latitud))),
                                     "EdLatitudDec=0",
                                     std::string("S=") + (c.latitud < 0 ? "1" : "0"),
                                     "EdDeclinacionUni=" + std::to_string(static_cast<int>(std::fabs(c.declinacion))),
                                     "EdDeclinacionDec=0",
                                     std::string("WD=") + (c.declinacion < 0 ? "1" : "0"),
                                     "EdInclinacion=" + Texto(c.inclinacion),
                                     "EdLongitudUni=0",
                                     "EdLongitudDec=0"};
    const std::string instante = "2026-06-21T10:00";
    const std::string dxf = testing::TempDir() + "plano-" + std::to_string(::getpid()) + ".dxf";
    for (const char* extra : {"--dxf", "--sombra"}) args.push_back(extra), args.push_back(extra[2] == 'd' ? dxf : instante);
    // The run's design, frame of its last drawing included, comes back in Datos.
    const Resultado r = Ejecuta(args);
    std::remove(dxf.c_str());
    const std::string& salida = r.salida;
    ASSERT_EQ(r.estado, 0) << salida << r.errores;
    // The file does not keep the tilt yet: the plane is the one the run was given.
    DatosMundo.Inclinacion = c.inclinacion;
    std::istringstream lineas(salida);
    std::vector<std::string> l;
    for (std::string x; std::getline(lineas, x);) l.push_back(x);
    ASSERT_EQ(l.size(), 4u) << salida;
    const TPlanoModelo m = Modelo(c);
    EXPECT_NEAR(std::stod(l[0]), m.Estilar(), 1e-4) << l[0];
    // The sun of that instant (the program's accurate sun: the projection is what is checked).
    TInstanteLegal i;
    ASSERT_TRUE(LeeInstanteLegal(instante, i));
    TPosicionSol sol{};
    ASSERT_TRUE(CalculaSolPreciso(SegundosUnixLegal(i, AdelantoSobreUT(DatosMundo, false)), c.latitud, 0.0, sol));
    const double az = GradosARad(sol.Azimut), al = GradosARad(sol.Altura);
    const TV v{-std::sin(az) * std::cos(al), -std::cos(az) * std::cos(al), std::sin(al)};
    TPunto2 p;
    if (!(Punto(v, m.Normal()) > 1e-6 && m.Sombra(v, p))) {
        EXPECT_EQ(l[3], "sin sol");
        return;
    }
    double x = 0.0, y = 0.0;
    ASSERT_EQ(std::sscanf(l[3].c_str(), "sombra %lf %lf", &x, &y), 2) << l[3];
    EXPECT_NEAR(x, p.x, 0.006 + 1e-7 * std::fabs(p.x)) << l[3];
    EXPECT_NEAR(y, p.y, 0.006 + 1e-7 * std::fabs(p.y)) << l[3];
}

INSTANTIATE_TEST_SUITE_P(Planos, PlanoGeneral, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<TCasoPlano>& i) { return std::string(i.param.nombre); });

// The printed legend names the plane, and the style by what it is: its length from the
// centre, or its height over its foot when it is parallel to the plane.
TEST(PlanoGeneralLeyenda, LaLeyendaDiceQueEstiloEs) {
    const struct {
        TCasoPlano caso;
        const char* estilo;
    } casos[] = {{Casos[4], "Alt. Estilo (paralelo): "}, {Casos[0], "Long. Gnomon: "}};
    for (const auto& c : casos) {
        PreparaDiseno(ParametrosDe(c.caso));
        TLienzoGrabador g;
        TDispositivos d;
        d.lienzo = &g;
        ASSERT_TRUE(DibujaReloj("impresora", d));
        std::string textos;
        for (const TTrazo& t : g.De(ETrazo::Texto)) textos += t.texto + "\n";
        EXPECT_NE(textos.find(c.estilo), std::string::npos) << textos;
        EXPECT_NE(textos.find("Plano: inclinación "), std::string::npos) << textos;
    }
}

// A vertical wall within 88 degrees outside the tropics never takes the new path, and the
// new geometry agrees with the vertical dial's own formulas there.
TEST(PlanoGeneralPared, ParedVerticalConcuerdaConSusFormulas) {
    for (double lat : {23.46, 30.0, 45.4, 60.0, 80.0})
        for (double D : {-88.0, -60.0, -20.0, 0.0001, 15.0, 45.0, 88.0}) {
            const double fi = GradosARad(lat), d = GradosARad(D);
            EXPECT_FALSE(EsPlanoGeneral(fi, d, 0.0));
            const TEjesPlano e = EjesPlano({fi, d, 0.0});
            EXPECT_NEAR(e.estilar, CalculaEstilar(fi, d), 1e-9) << lat << " " << D;
            EXPECT_NEAR(e.subestilar, CalculaSubestilar(fi, d), 1e-9) << lat << " " << D;
        }
    EXPECT_TRUE(EsPlanoGeneral(GradosARad(23.44), GradosARad(10.0), 0.0));
    EXPECT_TRUE(EsPlanoGeneral(GradosARad(45.0), GradosARad(88.01), 0.0));
    EXPECT_TRUE(EsPlanoGeneral(GradosARad(45.0), GradosARad(10.0), 0.01));
}
}  // namespace

namespace {
// A horizontal dial turned in its frame keeps its substyle on the noon line: the box says 0.
// A wall's layout, as its formulas leave it in the record, is the plane geometry's: the
// style from the foot along the pole meets the wall at the dial centre (CentroX, 0).
TEST(PlanoGeneralPared, ElMuroDibujadoEsElPlanoDeSuGeometria) {
    for (const char* lat : {"30", "45.40", "60"})
        for (const char* decl : {"0", "30", "75"})
            for (bool oeste : {false, true}) {
                PreparaDiseno(Parametros(lat, decl, oeste));
                TLienzoGrabador g;
                TDispositivos d;
                d.lienzo = &g;
                ASSERT_TRUE(DibujaReloj("pantalla", d));
                ASSERT_FALSE(EsPlanoGeneral(Datos, DatosMundo));
                const TPlanoDibujo p = PlanoDeMuro(Datos);
                EXPECT_NEAR(p.X(p.ejes.centroX), Datos.CentroX, 1e-6) << lat << " " << decl << " " << oeste;
                EXPECT_NEAR(p.Y(p.ejes.centroY), 0.0, 1e-6) << lat << " " << decl << " " << oeste;
                EXPECT_NEAR(p.d.altura / std::sin(p.ejes.estilar), Datos.LongitudGnomon, 1e-6);
            }
}

TEST(PlanoGeneralHorizontal, SubestilarDesdeLaMeridiana) {
    for (const char* d : {"0", "30", "135"}) {
        TParametrosReloj p = ParametrosDe({"horizontal", 40, 0, 90});
        p.EdDeclinacionUni = d;
        ReiniciaDatos();
        ASSERT_TRUE(CalculaReloj(p));
        EXPECT_EQ(p.EdSubestilar, "    0.0000") << d;
        EXPECT_TRUE(p.PlanoHorizontal);
        EXPECT_EQ(p.EdEstilar, "   40.0000") << d;
    }
}
}  // namespace

namespace {
// The style's cut template on a tilted plane: the triangle of style, substyle and support
// that the independent model gives for the tip where the dial's template puts it, the
// window's style length, and the foot where the drawing stands it at real size. A style
// parallel to the plane has no triangle: refused with its reason.
TEST(PlanoGeneralEstilo, ElTrianguloDelEstiloEsElDelModelo) {
    for (const TCasoPlano& c : Casos) {
        TParametrosReloj p = ParametrosDe(c);
        ReiniciaDatos();
        ASSERT_TRUE(CalculaReloj(p)) << c.nombre;
        TLienzoGrabador g;
        TDispositivos pantalla;
        pantalla.lienzo = &g;
        ASSERT_TRUE(DibujaReloj("pantalla", pantalla)) << c.nombre;
        const TDiseno d = DisenoActual();
        const bool paralelo = EjesPlano({d.reloj.Latitud, d.reloj.Declinacion, GradosARad(d.mundo.Inclinacion)}).paralelo;
        TCapturaMensajes mensajes;
        std::string bytes;
        const bool dibuja = HazPlantillaEstilo(EFormatoEstilo::Svg, d, bytes);
        if (paralelo) {
            EXPECT_FALSE(dibuja) << c.nombre;
            EXPECT_EQ(mensajes.textos, std::vector<std::string>{MensajePlantilla::EstiloPlano}) << c.nombre;
            EXPECT_TRUE(bytes.empty()) << c.nombre;
            continue;
        }
        ASSERT_TRUE(dibuja) << c.nombre;
        EXPECT_TRUE(mensajes.textos.empty()) << c.nombre;
        EXPECT_NE(bytes.find("<svg"), std::string::npos) << c.nombre;

        const TTrianguloEstilo t = TrianguloEstilo(d.reloj, d.mundo);
        // the model's tip at the triangle's foot and height, in mm
        const double D = c.latitud < 0 ? 180.0 - c.declinacion : c.declinacion;
        const double ancho = 10.0 * d.reloj.Anchura;
        const TPlanoModelo m{c.latitud, D, c.inclinacion, c.latitud < 0 ? ancho - t.pieX : t.pieX, t.pieY, t.soporte};
        const TV n = m.Normal(), polo = m.Polo();
        const TV centro = m.Punta() - (Punto(m.Punta(), n) / Punto(polo, n)) * polo;
        EXPECT_NEAR(t.anguloEstilar, m.Estilar(), 1e-9) << c.nombre;
        EXPECT_NEAR(t.estilo, Norma(m.Punta() - centro), 1e-9 * t.estilo) << c.nombre;
        EXPECT_NEAR(t.subestilo, Norma(centro), 1e-5) << c.nombre;  // mm
        EXPECT_NEAR(t.soporte, t.estilo * std::sin(GradosARad(t.anguloEstilar)), 1e-9 * t.estilo) << c.nombre;
        // the style the window states, in cm with four decimals
        EXPECT_NEAR(t.estilo, 10.0 * std::stod(p.EdGnomon), 1e-3) << c.nombre << " " << p.EdGnomon;
        // the foot where the screen drawing stands it, scaled to the real frame
        const double escala = ancho / Datos.MarcoAncho;
        const TPlanoModelo dibujo = Modelo(c);
        EXPECT_NEAR(t.pieX, escala * (c.latitud < 0 ? Datos.MarcoAncho - dibujo.pieX : dibujo.pieX), 1e-6 * ancho) << c.nombre;
        EXPECT_NEAR(t.pieY, escala * dibujo.pieY, 1e-6 * ancho) << c.nombre;
        EXPECT_NEAR(t.soporte, escala * dibujo.altura, 1e-6 * ancho) << c.nombre;
    }
}
}  // namespace

namespace {
// Complete hour lines carry no numbers on any plane, as on a wall; the two pieces do.
TEST(PlanoGeneralLineasCompletas, SinNumeros) {
    auto numeros = [](const TLienzoGrabador& g) {
        int n = 0;
        for (const TTrazo& t : g.De(ETrazo::Texto))
            n += !t.texto.empty() && t.texto.find_first_not_of("0123456789/") == std::string::npos;
        return n;
    };
    for (const TCasoPlano& c : Casos) {
        TParametrosReloj p = ParametrosDe(c);
        for (const bool completas : {true, false}) {
            p.CheckLineasCompletas = completas;
            PreparaDiseno(p);
            for (const char* destino : {"pantalla", "impresora"}) {
                TLienzoGrabador g;
                TDispositivos d;
                d.lienzo = &g;
                ASSERT_TRUE(DibujaReloj(destino, d)) << c.nombre;
                if (completas) EXPECT_EQ(numeros(g), 0) << c.nombre << " " << destino;
                else EXPECT_GT(numeros(g), 0) << c.nombre << " " << destino;
            }
        }
    }
}
}  // namespace
