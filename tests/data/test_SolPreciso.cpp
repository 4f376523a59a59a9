// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate sun against published values and against a second, independent ephemeris.
#include <gtest/gtest.h>

#include <libnova/solar.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/transform.h>

#include <algorithm>
#include <cmath>

#include "data/SolPreciso.h"

namespace {
double DiferenciaAngular(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return std::fabs(d);
}

// Arc in degrees between two points given by azimuth and altitude.
double Separacion(double az1, double alt1, double az2, double alt2) {
    const double g = 3.14159265358979323846 / 180.0;
    const double c = std::sin(alt1 * g) * std::sin(alt2 * g) +
                     std::cos(alt1 * g) * std::cos(alt2 * g) * std::cos((az1 - az2) * g);
    return std::acos(std::clamp(c, -1.0, 1.0)) / g;
}

// 1992 October 13, 0h dynamical time; TT - UTC was 59.2 s.
constexpr double Octubre1992 = 2448908.5 - 59.2 / 86400.0;
}  // namespace

TEST(SolPreciso, PublishedValuesOfTheDeclinationAndTheEquationOfTime) {
    TPosicionSol p{};
    // Worked example of the standard textbook on astronomical algorithms: apparent declination
    // -7°47'01.7" (full planetary theory) and equation of time +13 min 42.6 s.
    ASSERT_TRUE(CalculaSolPrecisoJuliano(Octubre1992, 0.0, 0.0, p));
    EXPECT_NEAR(p.Declinacion, -(7.0 + 47.0 / 60.0 + 1.7 / 3600.0), 0.5 / 3600.0 * 4);
    EXPECT_NEAR(p.EcuacionTiempo, 13.0 + 42.6 / 60.0, 0.01);

    // Equinox and solstice instants of 2024 (to the minute, from the almanac): the declination is
    // zero and then the obliquity of the ecliptic, 23.436° plus nutation.
    ASSERT_TRUE(CalculaSolPreciso(1710903960.0, 40.0, -3.7, p));  // 2024-03-20 03:06 UTC
    EXPECT_NEAR(p.Declinacion, 0.0, 0.001);
    ASSERT_TRUE(CalculaSolPreciso(1734772800.0, 40.0, -3.7, p));  // 2024-12-21 09:20 UTC
    EXPECT_NEAR(p.Declinacion, -23.437, 0.004);
    ASSERT_TRUE(CalculaSolPreciso(1718916660.0, 40.0, -3.7, p));  // 2024-06-20 20:51 UTC
    EXPECT_NEAR(p.Declinacion, 23.437, 0.004);
}

TEST(SolPreciso, AtApparentNoonTheSunIsSouthAtTheHeightOfTheEquator) {
    // Greenwich, 2026-02-11: the sundial runs 14.2 minutes behind the clock, so apparent noon
    // falls near 12:14:14 UTC. Find it by the hour angle and look at the sky there.
    const double medianoche = 1770768000.0;  // 2026-02-11T00:00:00Z
    TPosicionSol p{};
    ASSERT_TRUE(CalculaSolPreciso(medianoche + 43200.0, 51.4769, 0.0, p));
    EXPECT_NEAR(p.EcuacionTiempo, -14.2, 0.1);
    const double mediodia = medianoche + 43200.0 - p.EcuacionTiempo * 60.0;
    ASSERT_TRUE(CalculaSolPreciso(mediodia, 51.4769, 0.0, p));
    EXPECT_NEAR(p.AnguloHorario, 0.0, 0.001);
    EXPECT_NEAR(p.Azimut, 0.0, 0.002);
    EXPECT_NEAR(p.Altura, 90.0 - 51.4769 + p.Declinacion, 0.002);
}

TEST(SolPreciso, AgreesWithAnotherEphemerisOverCenturiesPlacesAndHours) {
    // A sweep of years 1950-2050, latitudes of both hemispheres, every hour of the day.
    double peorDeclinacion = 0, peorCielo = 0, peorAltura = 0, peorHora = 0;
    int comparados = 0;
    for (int ano = 1950; ano <= 2050; ano += 10) {
        for (int dia = 0; dia < 365; dia += 29) {
            for (int hora = 0; hora < 24; hora += 1) {
                const double lat = -60.0 + ((ano + dia + hora) % 13) * 10.0;
                const double lon = -170.0 + ((ano * 7 + dia * 3 + hora) % 35) * 10.0;
                const double jd = 2415020.5 + (ano - 1900) * 365.25 + dia + hora / 24.0;
                TPosicionSol p{};
                ASSERT_TRUE(CalculaSolPrecisoJuliano(jd, lat, lon, p));
                // Its solar theory gives the place of the J2000 equinox: bring it to the date.
                ln_equ_posn j2000{}, equ{};
                ln_get_solar_equ_coords(jd, &j2000);
                ln_get_equ_prec(&j2000, jd, &equ);
                ln_lnlat_posn lugar{lon, lat};
                ln_hrz_posn hrz{};
                ln_get_hrz_from_equ(&equ, &lugar, jd, &hrz);
                peorDeclinacion = std::max(peorDeclinacion, std::fabs(p.Declinacion - equ.dec));
                peorAltura = std::max(peorAltura, std::fabs(p.Altura - hrz.alt));
                // Azimuths differ much near the zenith for the same point: compare arcs on the sky.
                peorCielo = std::max(peorCielo, Separacion(p.Azimut, p.Altura, hrz.az, hrz.alt));
                const double horaLibnova = ln_get_apparent_sidereal_time(jd) * 15.0 + lon - equ.ra;
                peorHora = std::max(peorHora, DiferenciaAngular(p.AnguloHorario, horaLibnova));
                ++comparados;
            }
        }
    }
    EXPECT_GT(comparados, 2000);
    // Both are full theories; the other one's precession and nutation are simpler, and it
    // mixes dynamical and universal time.
    EXPECT_LT(peorDeclinacion, 0.01);
    EXPECT_LT(peorAltura, 0.01);
    EXPECT_LT(peorCielo, 0.01);
    EXPECT_LT(peorHora, 0.01);
}

TEST(SolPreciso, RefusesWhatIsNotAPlaceOrAnInstant) {
    TPosicionSol p{};
    p.Altura = 12345.0;
    EXPECT_FALSE(CalculaSolPreciso(0.0, 91.0, 0.0, p));
    EXPECT_FALSE(CalculaSolPreciso(0.0, 0.0, 181.0, p));
    EXPECT_FALSE(CalculaSolPreciso(NAN, 0.0, 0.0, p));
    EXPECT_FALSE(CalculaSolPrecisoJuliano(-1.0e7, 0.0, 0.0, p));
    EXPECT_EQ(p.Altura, 12345.0);
    EXPECT_DOUBLE_EQ(DiaJulianoUnix(0.0), 2440587.5);
}

TEST(SolDelAnio, WithinASecondOfArcOfTheFullPositionEveryDayOfTheYears) {
    // Each day of the table at 0 h UT against the full position there, over the dial's years
    // (leap and common, both ends, the Julian calendar's centuries, the years of leap seconds).
    double peorDeclinacion = 0.0, peorHora = 0.0;
    int comparados = 0;
    for (int anio : {1000, 1582, 1900, 1972, 2016, 2024, 2027, 2100, 2500, 3000}) {
        const TSolDelAnio& sol = TSolDelAnio::DelAnio(anio);
        ASSERT_EQ(sol.Anio(), anio);
        ASSERT_EQ(sol.DiasDelAnio(), Bisiesto(anio) ? 366 : 365);
        // 0 h UT of 1 January of the proleptic Gregorian calendar (the day number of the
        // textbook rule for January, less half a day).
        const long y = anio + 4799;
        const double enero = static_cast<double>(1 + 306 + 365 * y + y / 4 - y / 100 + y / 400 - 32045) - 0.5;
        for (int dia = -10; dia <= 376; dia += 1) {
            TPosicionSol p{};
            ASSERT_TRUE(CalculaSolPrecisoJuliano(enero + dia - 1, 0.0, 0.0, p));
            peorDeclinacion = std::max(peorDeclinacion, std::fabs(sol.Declinacion(dia) - p.Declinacion));
            // The equation of time as an hour angle: 4 minutes a degree.
            peorHora = std::max(peorHora, std::fabs(sol.EcuacionTiempo(dia) - p.EcuacionTiempo) / 4.0);
            ++comparados;
        }
    }
    EXPECT_EQ(comparados, 10 * 387);
    EXPECT_LT(peorDeclinacion, 1.0 / 3600.0);
    EXPECT_LT(peorHora, 1.0 / 3600.0);
}

TEST(SolDelAnio, KeepsEveryYearAndMakesTheMeanYearFromTheFour) {
    TSolDelAnio::OlvidaAnios();
    const TSolDelAnio& primero = TSolDelAnio::DelAnio(2026);
    const TSolDelAnio& otro = TSolDelAnio::DelAnio(1999);
    EXPECT_EQ(&TSolDelAnio::DelAnio(2026), &primero);  // kept while another year was asked for
    EXPECT_EQ(&TSolDelAnio::DelAnio(1999), &otro);
    const TSolDelAnio& medio = TSolDelAnio::DelAnio(0);
    EXPECT_EQ(medio.Anio(), 0);
    EXPECT_EQ(medio.DiasDelAnio(), 365);
    EXPECT_EQ(&TSolDelAnio::DelAnio(2026), &primero);  // one of the four, not made again
    for (double dia : {-10.0, 1.0, 59.5, 172.25, 300.0, 376.0}) {
        double declinacion = 0.0, ecuacion = 0.0;
        for (int a = TSolDelAnio::MedioDesde; a <= TSolDelAnio::MedioHasta; ++a) {
            declinacion += TSolDelAnio::DelAnio(a).Declinacion(dia) / 4.0;
            ecuacion += TSolDelAnio::DelAnio(a).EcuacionTiempo(dia) / 4.0;
        }
        EXPECT_NEAR(medio.Declinacion(dia), declinacion, 1e-12) << dia;
        EXPECT_NEAR(medio.EcuacionTiempo(dia), ecuacion, 1e-12) << dia;
    }
    double oblicuidad = 0.0;
    for (int a = TSolDelAnio::MedioDesde; a <= TSolDelAnio::MedioHasta; ++a) oblicuidad += TSolDelAnio::DelAnio(a).Oblicuidad() / 4.0;
    EXPECT_DOUBLE_EQ(medio.Oblicuidad(), oblicuidad);
    // The same values as a table made afresh.
    const TSolDelAnio nuevo(2026);
    for (double dia = -10.0; dia <= 376.0; dia += 7.3) {
        EXPECT_EQ(nuevo.Declinacion(dia), primero.Declinacion(dia));
        EXPECT_EQ(nuevo.EcuacionTiempo(dia), primero.EcuacionTiempo(dia));
    }
}
