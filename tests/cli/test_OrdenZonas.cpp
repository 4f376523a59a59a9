// SPDX-License-Identifier: GPL-3.0-or-later
// orvanto-cli in zones of every kind: half- and quarter-hour offsets, a half-hour summer change,
// the clock changes of Madrid and Sydney with the radio the other way. The tip's shadow it
// prints is held against a second ephemeris (libnova) and the 3-D model, at the universal
// time that the zone's clock really shows.
#include <gtest/gtest.h>

#include <libnova/julian_day.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/Ayuda.h"
#include "drawing/Modelo3D.h"
#include "cli/Ejecuta.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "formulas/hemisferio.h"

namespace {
bool LeeSombra(const std::string& l, double& x, double& y) {
    char cola = 0;
    return std::sscanf(l.c_str(), "sombra %lf %lf%c", &x, &y, &cola) == 2;
}

// Julian date of a universal time.
double Juliano(int a, int m, int d, int h, int min) {
    ln_date f{a, m, d, h, min, 0.0};
    return ln_get_julian_day(&f);
}

// Where the tip's shadow falls by the independent sun, in the frame of the run's drawing:
// the dial's northern twin under the sun reflected in the equator, mirrored about the noon
// line, when the dial is southern.
bool SombraIndependiente(double jd, bool sur, TPunto2& p) {
    ln_equ_posn j2000{}, equ{};
    ln_get_solar_equ_coords(jd, &j2000);
    ln_get_equ_prec(&j2000, jd, &equ);
    const double h = (ln_get_apparent_sidereal_time(jd) * 15.0 + Datos.Longitud - equ.ra) * Pi / 180.0;
    const double d = (sur ? -equ.dec : equ.dec) * Pi / 180.0;
    const double latitud = Datos.Latitud, declinacion = Datos.Declinacion, largo = Datos.LongitudGnomon,
                 centro = Datos.CentroX;
    const TPared pared{latitud, declinacion, largo, centro};
    // Below the horizon the program says "sin sol" too.
    if (pared.Sol(h, d).z <= 0.0) return false;
    if (!pared.Sombra(h, d, p)) return false;
    p.x = Hemisferio::XEnCara(p.x, Datos.MarcoAncho, sur);
    return true;
}

struct TCaso {
    const char* nombre;
    std::vector<std::string> campos;
    const char* legal;             // as typed for --sombra
    int anio, mes, dia, hora, min;  // the same instant in universal time, from the zone's rules
};

class OrdenZonas : public ConCarpeta {
protected:
    OrdenZonas() : ConCarpeta("orvanto-zonas") {}
};

TEST_F(OrdenZonas, TheShadowFallsWhereTheRealSunPutsItAtTheZonesClock) {
    const std::vector<std::string> delhi = {"EdZona=Asia/Kolkata", "EdLatitudUni=28", "EdLatitudDec=61", "E=1",
                                            "EdLongitudUni=77", "EdLongitudDec=21"};
    const std::vector<std::string> katmandu = {"EdZona=Asia/Kathmandu", "EdLatitudUni=27", "EdLatitudDec=72",
                                               "E=1", "EdLongitudUni=85", "EdLongitudDec=32", "EdDeclinacionUni=15"};
    const std::vector<std::string> adelaida = {"EdZona=Australia/Adelaide", "S=1", "EdLatitudUni=34",
                                               "EdLatitudDec=93", "E=1", "EdLongitudUni=138", "EdLongitudDec=60"};
    const std::vector<std::string> sanJuan = {"EdZona=America/St_Johns", "EdLatitudUni=47", "EdLatitudDec=56",
                                              "EdLongitudUni=52", "EdLongitudDec=71", "WD=1", "EdDeclinacionUni=20"};
    const std::vector<std::string> lordHowe = {"EdZona=Australia/Lord_Howe", "S=1", "EdLatitudUni=31",
                                               "EdLatitudDec=55", "E=1", "EdLongitudUni=159", "EdLongitudDec=8"};
    const std::vector<std::string> madrid = {"EdZona=Europe/Madrid", "EdLatitudUni=40", "EdLatitudDec=42",
                                             "EdLongitudUni=3", "EdLongitudDec=70"};
    const std::vector<std::string> sydney = {"EdZona=Australia/Sydney", "S=1", "EdLatitudUni=33", "EdLatitudDec=87",
                                             "E=1", "EdLongitudUni=151", "EdLongitudDec=21"};
    auto con = [](std::vector<std::string> v, std::initializer_list<const char*> mas) {
        for (const char* m : mas) v.push_back(m);
        return v;
    };
    const TCaso casos[] = {
        {"Delhi, IST +5:30", delhi, "2026-03-10T11:30", 2026, 3, 10, 6, 0},
        {"Delhi, afternoon", delhi, "2026-11-02T15:00", 2026, 11, 2, 9, 30},
        {"Kathmandu, +5:45", katmandu, "2026-05-01T10:15", 2026, 5, 1, 4, 30},
        {"Adelaide in summer, +10:30", adelaida, "2026-01-15T12:30", 2026, 1, 15, 2, 0},
        {"Adelaide in winter, +9:30", adelaida, "2026-07-15T13:00", 2026, 7, 15, 3, 30},
        {"St John's in winter, -3:30", sanJuan, "2026-02-10T12:00", 2026, 2, 10, 15, 30},
        {"St John's in summer, -2:30", sanJuan, "2026-07-10T16:00", 2026, 7, 10, 18, 30},
        {"Lord Howe in summer, +11", lordHowe, "2026-01-10T12:00", 2026, 1, 10, 1, 0},
        {"Lord Howe in winter, +10:30", lordHowe, "2026-06-10T11:00", 2026, 6, 10, 0, 30},
        // The radio says summer (the default) a week before the change: the clocks are at +1.
        {"Madrid 21 March, radio summer", madrid, "2026-03-21T12:00", 2026, 3, 21, 11, 0},
        {"Madrid 5 April, radio winter", con(madrid, {"UnaHoraMas=1"}), "2026-04-05T12:00", 2026, 4, 5, 10, 0},
        {"Madrid 20 October, radio winter", con(madrid, {"UnaHoraMas=1"}), "2026-10-20T16:00", 2026, 10, 20, 14, 0},
        {"Madrid 30 October, radio summer", madrid, "2026-10-30T16:00", 2026, 10, 30, 15, 0},
        // Sydney leaves summer time on 5 April 2026 and takes it again on 4 October.
        {"Sydney 1 April, radio winter", con(sydney, {"UnaHoraMas=1"}), "2026-04-01T10:00", 2026, 3, 31, 23, 0},
        {"Sydney 10 April, radio summer", sydney, "2026-04-10T10:00", 2026, 4, 10, 0, 0},
        {"Sydney 21 June, radio summer", sydney, "2026-06-21T12:00", 2026, 6, 21, 2, 0},
        {"Sydney 10 October, radio winter", con(sydney, {"UnaHoraMas=1"}), "2026-10-10T14:00", 2026, 10, 10, 3, 0},
        // Without a zone: the meridian and the minutes typed, the radio choosing.
        {"82.5 and +0:00 typed, no zone",
         {"EdMeridiano=82.5", "EdAdelantoInvierno=0", "UnaHoraMas=1", "EdLatitudUni=28", "EdLatitudDec=61", "E=1",
          "EdLongitudUni=77", "EdLongitudDec=21"},
         "2026-03-10T11:30", 2026, 3, 10, 6, 0},
        {"-52.5 and +1 typed, no zone",
         {"EdMeridiano=-52.5", "EdAdelantoVerano=+1:00", "EdLatitudUni=47", "EdLatitudDec=56", "EdLongitudUni=52",
          "EdLongitudDec=71"},
         "2026-07-10T12:00", 2026, 7, 10, 14, 30},
    };
    double peor = 0.0;
    int conSol = 0;
    for (const TCaso& c : casos) {
        std::vector<std::string> args = c.campos;
        args.insert(args.end(), {"--sombra", c.legal});
        const Resultado r = Ejecuta(args);
        ASSERT_EQ(r.estado, 0) << c.nombre << ": " << r.errores;
        const auto l = r.Lineas();
        ASSERT_EQ(l.size(), 4u) << c.nombre;
        const bool sur = DatosMundo.Sur;
        TPunto2 m{};
        const bool luz = SombraIndependiente(Juliano(c.anio, c.mes, c.dia, c.hora, c.min), sur, m);
        double x = 0, y = 0;
        if (!luz) {
            EXPECT_EQ(l[3], "sin sol") << c.nombre;
            continue;
        }
        ASSERT_TRUE(LeeSombra(l[3], x, y)) << c.nombre << ": " << l[3];
        const double d = std::hypot(x - m.x, y - m.y);
        EXPECT_LE(d, 0.5) << c.nombre << " program " << x << " " << y << ", model " << m.x << " " << m.y;
        peor = std::max(peor, d);
        ++conSol;
    }
    EXPECT_GE(conSol, 17);
    std::printf("worst distance from the independent shadow: %.3f frame units over %d instants\n", peor, conSol);
}

TEST_F(OrdenZonas, ASkippedTimeIsRefusedAndARepeatedOneSaysWhichItTook) {
    const std::vector<std::string> madrid = {"EdZona=Europe/Madrid", "EdLatitudUni=40", "EdLatitudDec=42",
                                             "EdLongitudUni=3", "EdLongitudDec=70"};
    auto con = [&](const char* t) {
        std::vector<std::string> v = madrid;
        v.insert(v.end(), {"--sombra", t});
        return v;
    };
    const Resultado saltada = Ejecuta(con("2026-03-29T02:30"));
    EXPECT_EQ(saltada.estado, 1);
    EXPECT_EQ(saltada.errores,
              "La hora 2026-03-29T02:30 no existe en la zona Europe/Madrid: los relojes se adelantan a esa hora.\n");
    EXPECT_EQ(saltada.Lineas().size(), 0u);  // nothing drawn, nothing printed
    const Resultado repetida = Ejecuta(con("2026-10-25T02:30"));
    ASSERT_EQ(repetida.estado, 0) << repetida.errores;
    EXPECT_EQ(repetida.errores, "La hora 2026-10-25T02:30 se repite en la zona Europe/Madrid: se toma la primera (UT + 2 h).\n");
    ASSERT_EQ(repetida.Lineas().size(), 4u);
    EXPECT_EQ(repetida.Lineas()[3], "sin sol");  // at night; the instant is checked below
    // The first of the two is 00:30 UT: the same as asking for it an hour earlier in summer time.
    const Resultado antes = Ejecuta(con("2026-10-25T01:30"));
    EXPECT_EQ(antes.errores, "");
    // An afternoon repeated nowhere: no message.
    const Resultado normal = Ejecuta(con("2026-10-25T15:00"));
    EXPECT_EQ(normal.errores, "");
    double x = 0, y = 0;
    ASSERT_TRUE(LeeSombra(normal.Lineas()[3], x, y));
    TPunto2 m{};
    ASSERT_TRUE(SombraIndependiente(Juliano(2026, 10, 25, 14, 0), false, m));
    EXPECT_LE(std::hypot(x - m.x, y - m.y), 0.5);
}
}  // namespace
