// SPDX-License-Identifier: GPL-3.0-or-later
// The real shadow of the style's tip against the 3-D model of the dial, with the sun from a
// low-precision almanac written here, independent of the program's ephemeris.
#include <cmath>

#include "Ayuda.h"
#include "Disenos.h"
#include "Modelo3D.h"
#include "data/SombraGnomon.h"
#include "RegistroPruebaDibujo.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Gr = Pi / 180.0;

// The sun's hour angle (afternoon positive) and declination, radians, at a POSIX instant
// for a longitude in degrees east: the textbook series of the sun's apparent longitude with
// the main terms of nutation and aberration (a few thousandths of a degree), universal time
// taken for dynamical time.
struct TSolSimple {
    double h, d;
};
TSolSimple SolSimple(double unix, double longitudEste) {
    const double jd = unix / 86400.0 + 2440587.5;
    const double T = (jd - 2451545.0) / 36525.0;
    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T;
    const double M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * Gr;
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T * T) * std::sin(M) +
                     (0.019993 - 0.000101 * T) * std::sin(2 * M) + 0.000289 * std::sin(3 * M);
    const double omega = (125.04452 - 1934.136261 * T) * Gr;
    const double Lluna = (218.3165 + 481267.8813 * T) * Gr;
    // Nutation in longitude and obliquity, degrees.
    const double dpsi = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * L0 * Gr) - 0.23 * std::sin(2 * Lluna) +
                         0.21 * std::sin(2 * omega)) / 3600.0;
    const double deps = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * L0 * Gr) + 0.10 * std::cos(2 * Lluna) -
                         0.09 * std::cos(2 * omega)) / 3600.0;
    const double lambda = (L0 + C - 0.00569 + dpsi) * Gr;
    const double eps0 = 23.0 + 26.0 / 60.0 + (21.448 - 46.8150 * T) / 3600.0;
    const double eps = (eps0 + deps) * Gr;
    const double ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    const double d = std::asin(std::sin(eps) * std::sin(lambda));
    const double gmst = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * T * T;
    const double gast = (gmst + dpsi * std::cos(eps)) * Gr;
    return {std::remainder(gast + longitudEste * Gr - ra, 2 * Pi), d};
}

// A design computed and drawn on a screen of the size given, as the window would.
void Dibuja(TParametrosReloj p, int ancho, int alto) {
    PreparaDiseno(p);
    TLienzoGrabador g;
    TDispositivos d;
    d.anchoPantalla = ancho;
    d.altoPantalla = alto;
    d.lienzo = &g;
    ASSERT_TRUE(DibujaReloj("pantalla", d));
}

TPared Modelo() {
    return TPared{Datos.Latitud, Datos.Declinacion, Datos.LongitudGnomon, Datos.CentroX};
}

struct TDiseno {
    const char* nombre;
    TParametrosReloj p;
    int ancho, alto;
};

std::vector<TDiseno> Disenos() {
    TParametrosReloj este = Parametros("37.5", "30", false);
    este.EdLongitudUni = "3";
    este.EdLongitudDec = "7";
    TParametrosReloj oeste = Parametros("52.3", "50", true);
    oeste.E = true;
    oeste.W = false;
    oeste.EdLongitudUni = "13";
    oeste.EdLongitudDec = "4";
    oeste.UnaHoraMas = true;
    oeste.DosHorasMas = false;
    TParametrosReloj sur = Parametros("30.2", "5", false);
    sur.EdLongitudUni = "15";
    sur.EdLongitudDec = "0";
    TParametrosReloj polar = Parametros("79.5", "85", true);
    TParametrosReloj tropico = Parametros("24.2", "60", false);
    tropico.EdLongitudUni = "12";
    tropico.EdLongitudDec = "0";
    tropico.E = true;
    tropico.W = false;
    return {{"defecto 1280x800", TParametrosReloj{}, 1280, 800},
            {"oeste 85, lat 79.5, 1280x800", polar, 1280, 800},
            {"este 60, lat 24.2, 800x1000", tropico, 800, 1000},
            {"este 30, lat 37.5, 900x1200", este, 900, 1200},
            {"oeste 50, lat 52.3, 3840x2160", oeste, 3840, 2160},
            {"este 5, lat 30.2, 1000x600", sur, 1000, 600}};
}

TEST(Shadow, TipOnTheModelAllYear) {
    for (const TDiseno& c : Disenos()) {
        SCOPED_TRACE(c.nombre);
        Dibuja(c.p, c.ancho, c.alto);
        const TPared pared = Modelo();
        const TGeometriaSombra g = GeometriaSombra(Datos);
        const int adelanto = c.p.UnaHoraMas ? 1 : 2;
        double peor = 0.0;
        int comparados = 0, sinSol = 0, sensibles = 0;
        // Every 9th day of two years, leap year included, every 25 minutes of the day.
        for (int dia = 0; dia < 731; dia += 9) {
            for (int minuto = 0; minuto < 1440; minuto += 25) {
                TInstanteLegal i{2027, 1, 1, 0, 0};
                const double unix = SegundosUnixLegal(i, adelanto) + dia * 86400.0 + minuto * 60.0;
                const TSombraPunta s = SombraEnInstante(Datos, g, unix);
                const TSolSimple sol = SolSimple(unix, Datos.Longitud);
                const TV dir = pared.Sol(sol.h, sol.d);
                const double haciaPared = Punto(dir, pared.Normal());
                // Near the horizon or the wall's plane the two suns may disagree.
                if (std::fabs(dir.z) < 0.01 || std::fabs(haciaPared) < 0.01) continue;
                TPunto2 m{};
                const bool luz = dir.z > 0 && pared.Sombra(sol.h, sol.d, m);
                ASSERT_EQ(s.HaySol(), luz) << EscribeInstanteLegal(InstanteLegalUnix(unix, adelanto));
                if (!luz) {
                    ++sinSol;
                    EXPECT_EQ(s.estado, dir.z <= 0 ? ESombra::Noche : ESombra::TrasPared);
                    continue;
                }
                // On the dial's face, and where the almanac's own few thousandths of a degree
                // move the model's shadow by less than a tenth of a frame unit: a sun grazing
                // the wall magnifies them beyond what the comparison can tell.
                if (m.x < 0 || m.x > Datos.MarcoAncho || m.y > Datos.MarcoAlto) continue;
                constexpr double incertidumbre = 0.005 * Gr;
                TPunto2 mh{}, md{};
                if (!pared.Sombra(sol.h + incertidumbre, sol.d, mh) || !pared.Sombra(sol.h, sol.d + incertidumbre, md))
                    continue;
                if (std::max(std::hypot(mh.x - m.x, mh.y - m.y), std::hypot(md.x - m.x, md.y - m.y)) > 0.1) {
                    ++sensibles;
                    continue;
                }
                const double e = std::hypot(s.x - m.x, s.y - m.y);
                peor = std::max(peor, e);
                ++comparados;
            }
        }
        std::printf("%s: %d shadows, worst %.3f frame units; %d instants without sun, %d too sensitive\n", c.nombre,
                    comparados, peor, sinSol, sensibles);
        EXPECT_GT(comparados, 800);
        EXPECT_GT(sinSol, 1000);
        EXPECT_LT(peor, 0.5);
    }
}

// Mornings and afternoons of the solstices and equinoxes, one by one, on the default dial.
TEST(Shadow, MorningsAndAfternoons) {
    Dibuja(TParametrosReloj{}, 1280, 800);
    const TPared pared = Modelo();
    const TGeometriaSombra g = GeometriaSombra(Datos);
    struct TCaso {
        const char* instante;
        double xMinimo, xMaximo;  // which side of the noon line the shadow falls
    };
    const TCaso casos[] = {
        {"2026-03-20T10:30", -1e9, Datos.CentroX},  // morning: west of the noon line
        {"2026-03-20T17:30", Datos.CentroX, 1e9},
        {"2026-06-21T13:00", -1e9, Datos.CentroX},
        {"2026-06-21T16:15", Datos.CentroX, 1e9},
        {"2026-09-23T11:00", -1e9, Datos.CentroX},
        {"2026-12-21T12:30", -1e9, Datos.CentroX},
        {"2026-12-21T16:10", Datos.CentroX, 1e9},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.instante);
        TInstanteLegal i;
        ASSERT_TRUE(LeeInstanteLegal(c.instante, i));
        const double unix = SegundosUnixLegal(i, 2);
        const TSombraPunta s = SombraEnInstante(Datos, g, unix);
        const TSolSimple sol = SolSimple(unix, Datos.Longitud);
        TPunto2 m{};
        ASSERT_TRUE(pared.Sombra(sol.h, sol.d, m));
        ASSERT_TRUE(s.HaySol());
        // On the dial's face.
        EXPECT_GT(s.x, 0.0);
        EXPECT_LT(s.x, Datos.MarcoAncho);
        EXPECT_LT(s.y, Datos.MarcoAlto);
        EXPECT_NEAR(s.x, m.x, 0.5);
        EXPECT_NEAR(s.y, m.y, 0.5);
        EXPECT_GT(s.x, c.xMinimo);
        EXPECT_LT(s.x, c.xMaximo);
    }
}

TEST(Shadow, NoSunAtNightAndBehindTheWall) {
    struct TCaso {
        const char* nombre;
        TParametrosReloj p;
        const char* instante;
        ESombra esperado;
    };
    TParametrosReloj oeste = Parametros("40", "60", true);  // faces west-south-west
    TParametrosReloj este = Parametros("40", "60", false);
    const TCaso casos[] = {
        {"medianoche", TParametrosReloj{}, "2026-06-21T02:00", ESombra::Noche},
        {"noche de invierno", TParametrosReloj{}, "2026-12-21T19:30", ESombra::Noche},
        {"verano al amanecer, el sol al nordeste", TParametrosReloj{}, "2026-06-21T07:45", ESombra::TrasPared},
        {"verano al atardecer, el sol al noroeste", TParametrosReloj{}, "2026-06-21T21:00", ESombra::TrasPared},
        {"pared al oeste por la manana", oeste, "2026-03-20T10:00", ESombra::TrasPared},
        {"pared al este por la tarde", este, "2026-03-20T17:00", ESombra::TrasPared},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dibuja(c.p, 1280, 800);
        TInstanteLegal i;
        ASSERT_TRUE(LeeInstanteLegal(c.instante, i));
        const double unix = SegundosUnixLegal(i, 2);
        const TSombraPunta s = SombraEnInstante(Datos, GeometriaSombra(Datos), unix);
        EXPECT_EQ(s.estado, c.esperado);
        EXPECT_EQ(TextoSombra(s), "sin sol");
        // The independent sun agrees.
        const TSolSimple sol = SolSimple(unix, Datos.Longitud);
        const TPared pared = Modelo();
        const TV dir = pared.Sol(sol.h, sol.d);
        if (c.esperado == ESombra::Noche) EXPECT_LT(dir.z, 0.0);
        else EXPECT_LT(Punto(dir, pared.Normal()), 0.0);
    }
}

TEST(Shadow, LegalTimes) {
    struct TCaso {
        const char* texto;
        bool valido;
    };
    const TCaso casos[] = {
        {"2026-06-21T14:05", true}, {"2024-02-29T00:00", true}, {"2000-02-29T23:59", true},
        {"0001-01-01T00:00", true}, {"2026-02-29T12:00", false}, {"1900-02-29T12:00", false},
        {"2026-13-01T12:00", false}, {"2026-04-31T12:00", false}, {"2026-06-21T24:00", false},
        {"2026-06-21T12:60", false}, {"2026-06-21 12:00", false}, {"2026-6-21T12:00", false},
        {"2026-06-21T12:00Z", false}, {"", false},           {"0000-01-01T00:00", false},
        {"+026-06-21T12:00", false},
    };
    for (const TCaso& c : casos) {
        TInstanteLegal i{1999, 9, 9, 9, 9};
        EXPECT_EQ(LeeInstanteLegal(c.texto, i), c.valido) << c.texto;
        if (c.valido) EXPECT_EQ(EscribeInstanteLegal(i), c.texto);
        else EXPECT_EQ(i, (TInstanteLegal{1999, 9, 9, 9, 9}));
    }
    // Legal time runs one or two hours ahead of universal time, across a day's and a year's end.
    TInstanteLegal i;
    ASSERT_TRUE(LeeInstanteLegal("2026-06-21T14:00", i));
    EXPECT_EQ(SegundosUnixLegal(i, 2), 1782043200.0);  // 2026-06-21T12:00Z
    ASSERT_TRUE(LeeInstanteLegal("2027-01-01T00:30", i));
    EXPECT_EQ(SegundosUnixLegal(i, 1), 1798759800.0);  // 2026-12-31T23:30Z
    EXPECT_EQ(InstanteLegalUnix(1798759800.0, 1), i);
    EXPECT_EQ(InstanteLegalUnix(1798759800.0 + 59.0, 1), i);
    EXPECT_EQ(EscribeInstanteLegal(InstanteLegalUnix(-1.0, 0)), "1969-12-31T23:59");
    EXPECT_EQ(TextoSombra(TSombraPunta{ESombra::Sol, 640.0, 301.456}), "sombra 640.00 301.46");
}

}  // namespace
