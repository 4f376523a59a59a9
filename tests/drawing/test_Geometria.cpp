// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn hour lines and date lines against an independent model: plain 3-D vectors for the
// wall, the style and the sun, and the shadow of the style's tip on the wall.
#include <cmath>

#include "Ayuda.h"
#include "Modelo3D.h"
#include "RegistroPruebaDibujo.h"

namespace {
constexpr double Tolerancia = 1.0;  // device units


struct TCasoPared {
    const char* nombre;
    const char* latitud;
    const char* declinacion;
    bool oeste;
};
const TCasoPared Paredes[] = {
    {"pared al sur", "45.40", "0", false},
    {"pared declinante al este", "45.40", "30", false},
    {"pared declinante al oeste", "40", "30", true},
    {"pared muy declinante al este", "40", "60", false},
};

// Computes the design and fits its frame on a 1280 x 800 screen.
TPared Prepara(const TCasoPared& c, bool completas) {
    TParametrosReloj p = Parametros(c.latitud, c.declinacion, c.oeste);
    p.CheckLineasCompletas = completas;
    p.CheckHiperbolas = false;
    p.Inviernoprimavera2 = false;
    p.Veranootono2 = false;
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    return {Datos.Latitud, Datos.Declinacion, Datos.LongitudGnomon, Datos.CentroX};
}

std::vector<TPolilinea> ExportaDXF() {
    std::ostringstream os;
    TDispositivos d;
    d.dxf = &os;
    EXPECT_TRUE(DibujaReloj("DXF", d));
    return LeePolilineas(os.str(), Datos.MarcoAlto);
}

TEST(Geometria, WholeHourLinesPassThroughTheShadow) {
    for (const TCasoPared& c : Paredes) {
        const TPared pared = Prepara(c, true);
        auto pol = ExportaDXF();
        ASSERT_GE(pol.size(), 2u) << c.nombre;
        pol.resize(pol.size() - 2);  // the centre cross
        std::vector<double> horas;
        const int pasos = Datos.Separaciones + 1;
        for (int k = -12 * pasos; k <= 12 * pasos; ++k) {
            const double t = static_cast<double>(k) / pasos;
            if (std::fabs(AnguloHoraSolar(t, Datos.Declinacion, Datos.Latitud)) >= Pi / 2) continue;
            // Only the hours at which some sun of the year stands over the horizon and at least
            // 0.01 radians over the face have a line.
            bool luz = false;
            for (int j = -16; j <= 16 && !luz; ++j) {
                const TV s = pared.Sol(GradosARad(15.0 * t), GradosARad(23.44 * j / 16.0));
                luz = s.z > 0.0 && Punto(s, pared.Normal()) > 0.01;
            }
            if (luz) horas.push_back(t);
        }
        ASSERT_EQ(pol.size(), horas.size()) << c.nombre;
        int comprobados = 0;
        double peor = 0.0;
        for (std::size_t i = 0; i < horas.size(); ++i) {
            ASSERT_EQ(pol[i].v.size(), 2u);
            for (double d = -23.44; d <= 23.45; d += 23.44 / 4) {
                TPunto2 s;
                if (!pared.Sombra(GradosARad(15.0 * horas[i]), GradosARad(d), s)) continue;
                if (!EnMarco(s, 1.0) || std::hypot(s.x - Datos.CentroX, s.y) < 0.1 * Datos.MarcoAlto + 1) continue;
                const double e = DistanciaASegmento(s, pol[i].v[0], pol[i].v[1]);
                peor = std::max(peor, e);
                ++comprobados;
            }
        }
        EXPECT_LE(peor, Tolerancia) << c.nombre;
        EXPECT_GE(comprobados, 40) << c.nombre;
    }
}

TEST(Geometria, OuterPiecesStartOnTheSummerCurve) {
    for (const TCasoPared& c : Paredes) {
        const TPared pared = Prepara(c, false);
        const auto pol = ExportaDXF();
        int comprobados = 0;
        double peor = 0.0;
        for (int k = -12; k <= 12; ++k) {
            TPunto2 s;
            if (!pared.Sombra(GradosARad(15.0 * k), GradosARad(23.9), s) || !EnMarco(s, 2.0)) continue;
            double mejor = 1e300;
            for (const TPolilinea& q : pol)
                for (const TPunto2& v : q.v) mejor = std::min(mejor, Distancia(v, s));
            peor = std::max(peor, mejor);
            ++comprobados;
        }
        EXPECT_LE(peor, Tolerancia) << c.nombre;
        EXPECT_GE(comprobados, 3) << c.nombre;
    }
}

TEST(Geometria, DateLinesAreTheShadowOfTheTip) {
    for (const TCasoPared& c : Paredes) {
        const TPared pared = Prepara(c, false);
        for (int x : {1, 2, 3, 4, 7, 8, 9, 10}) {
            const double delta = GradosARad(DeclinacionMes(x));
            const std::string dxf = DXFDe([x](TContextoDibujo& c) { DibujaFechas(c, x, x); });
            const auto pol = LeePolilineas(dxf, Datos.MarcoAlto);
            int comprobados = 0;
            double peor = 0.0;
            for (const TPolilinea& q : pol) {
                for (const TPunto2& v : q.v) {
                    if (v.x == 0.0 && v.y == 0.0) continue;  // a piece clipped to nothing
                    const double h0 = pared.HoraDe(v);
                    double mejor = 1e300;
                    for (int j = -400; j <= 400; ++j) {
                        TPunto2 s;
                        if (pared.Sombra(h0 + j * 0.00025, delta, s)) mejor = std::min(mejor, Distancia(s, v));
                    }
                    peor = std::max(peor, mejor);
                    ++comprobados;
                }
            }
            EXPECT_LE(peor, Tolerancia) << c.nombre << ", month position " << x;
            EXPECT_GE(comprobados, 10) << c.nombre << ", month position " << x;
        }
    }
}
}  // namespace

namespace {
// The sun by an ephemeris of its own (the usual Fourier series in the day of the year):
// declination in radians and the equation of time in minutes, apparent minus mean.
double DeclinacionSerie(int n) {
    const double g = 2.0 * Pi / 365.0 * (n - 1);
    return 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
           0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
}
double EcuacionTiempoSerie(int n) {
    const double g = 2.0 * Pi / 365.0 * (n - 1);
    return 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) - 0.014615 * std::cos(2 * g) -
                     0.040849 * std::sin(2 * g));
}

struct TDesviacion {
    double peor = 0.0;
    int comprobados = 0;
};

// The mean-time curves of the design in Datos, both halves of the year, as DXF segments; then,
// for every hour and day, the distance from where the model puts the tip's shadow at that mean
// hour to the nearest drawn segment.
TDesviacion DesviacionHorasMedias(const TPared& pared, double (*declinacion)(int), double (*ecuacion)(int)) {
    const std::string dxf = DXFDe([](TContextoDibujo& c) {
        DibujaHoras(c, -6, 171, 60);
        DibujaHoras(c, 171, 360, 60);
    });
    std::vector<std::pair<TPunto2, TPunto2>> tramos;
    for (const TPolilinea& q : LeePolilineas(dxf, Datos.MarcoAlto))
        for (std::size_t i = 0; i + 1 < q.v.size(); i += 2) tramos.push_back({q.v[i], q.v[i + 1]});
    EXPECT_GT(tramos.size(), 100u);
    TDesviacion r;
    for (int k = Datos.HoraInicio; k <= Datos.HoraFinal; ++k) {
        for (int n = 0; n <= 365; n += 5) {
            // The sun's hour angle at the mean hour k of the zone: the place's longitude east
            // and the equation of time (4 minutes to the degree) added.
            const double h = GradosARad(15.0 * k + CorreccionHoraria + ecuacion(n) / 4.0);
            TPunto2 s;
            if (!pared.Sombra(h, declinacion(n), s) || !EnMarco(s, 2.0)) continue;
            double mejor = 1e300;
            for (const auto& [a, b] : tramos) mejor = std::min(mejor, DistanciaASegmento(s, a, b));
            r.peor = std::max(r.peor, mejor);
            ++r.comprobados;
        }
    }
    return r;
}

double DeclinacionPrograma(int n) { return GradosARad(DeclinacionDia(n)); }
}  // namespace

// The mean-time curves, the largest computation of the drawing, against the model and the
// equation of time. With the program's own sun the curves' geometry must agree within a unit;
// with the program's declination and an equation of time of the test's own, within two; with
// the test's sun for both, the program's declination polynomials show: they run up to 1.8
// degrees (about five days) late before the autumn equinox, which moves a curve by up to
// 1.5 % of the frame's height. The worst deviations are printed.
TEST(Geometria, MeanTimeCurvesAreTheShadowAtTheMeanHour) {
    struct TCasoMedio {
        const char* nombre;
        const char* latitud;
        const char* declinacion;
        bool oeste;
        const char* longitud;
        bool este;
    };
    const TCasoMedio casos[] = {
        {"pared al sur, 7.66 oeste", "45.40", "0", false, "7.66", false},
        {"declinante al este, 3 este", "45.40", "30", false, "3", true},
        {"declinante al oeste, meridiano", "40", "30", true, "0", true},
        {"muy declinante al este, 12 oeste", "40", "60", false, "12", false},
    };
    for (const TCasoMedio& c : casos) {
        TParametrosReloj p = Parametros(c.latitud, c.declinacion, c.oeste);
        const std::string lon(c.longitud);
        p.EdLongitudUni = lon.substr(0, lon.find('.'));
        p.EdLongitudDec = lon.find('.') == std::string::npos ? "0" : lon.substr(lon.find('.') + 1);
        p.E = c.este;
        p.W = !c.este;
        p.EdSeparaciones2 = 0;  // whole hours only: the nearest drawn curve is the hour's own
        p.EdPrecision2 = 9;     // every day
        p.CheckHiperbolas = false;
        PreparaDiseno(p);
        TLienzoGrabador g;
        TDispositivos d;
        d.lienzo = &g;
        ASSERT_TRUE(DibujaReloj("pantalla", d)) << c.nombre;
        const TPared pared{Datos.Latitud, Datos.Declinacion, Datos.LongitudGnomon, Datos.CentroX};
        const TDesviacion propio = DesviacionHorasMedias(pared, DeclinacionPrograma, EcuacionTiempo);
        const TDesviacion ecuacion = DesviacionHorasMedias(pared, DeclinacionPrograma, EcuacionTiempoSerie);
        const TDesviacion serie = DesviacionHorasMedias(pared, DeclinacionSerie, EcuacionTiempoSerie);
        std::printf("%s, frame %d high: worst deviation %.3f (program's sun), %.3f (own equation of time), "
                    "%.3f (own sun)\n",
                    c.nombre, Datos.MarcoAlto, propio.peor, ecuacion.peor, serie.peor);
        RecordProperty(std::string(c.nombre) + " desviacion", std::to_string(propio.peor));
        for (const TDesviacion* r : {&propio, &ecuacion, &serie}) EXPECT_GE(r->comprobados, 100) << c.nombre;
        EXPECT_LE(propio.peor, Tolerancia) << c.nombre;
        EXPECT_LE(ecuacion.peor, 2.0 * Tolerancia) << c.nombre;
        EXPECT_LE(serie.peor, 0.015 * Datos.MarcoAlto) << c.nombre;
    }
}

// The program's sun against the test's own ephemeris, day by day: the equation of time within
// 0.35 minutes, the declination within 0.4 degrees in the first half of the year and within
// 1.85 in the second (see above).
TEST(Geometria, TheProgramsSunAndAnIndependentEphemeris) {
    double peorEcuacion = 0.0, peorPrimavera = 0.0, peorDeclinacion = 0.0;
    for (int n = 0; n <= 365; ++n) {
        peorEcuacion = std::max(peorEcuacion, std::fabs(EcuacionTiempo(n) - EcuacionTiempoSerie(n)));
        const double e = std::fabs(DeclinacionDia(n) - RadAGrados(DeclinacionSerie(n)));
        peorDeclinacion = std::max(peorDeclinacion, e);
        if (60 <= n && n <= 180) peorPrimavera = std::max(peorPrimavera, e);
    }
    std::printf("equation of time within %.3f min, declination within %.3f deg (%.3f in spring)\n", peorEcuacion,
                peorDeclinacion, peorPrimavera);
    EXPECT_LE(peorEcuacion, 0.35);
    EXPECT_LE(peorPrimavera, 0.4);
    EXPECT_LE(peorDeclinacion, 1.85);
}
