// SPDX-License-Identifier: GPL-3.0-or-later
// What the shadow window says the shadow reads in Italian, Babylonian and temporary hours,
// against sunrise and sunset found on a second ephemeris (libnova): the sun's centre crossing
// the geometric horizon, searched for in time.
#include <gtest/gtest.h>

#include <libnova/julian_day.h>
#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <functional>

#include "data/LecturaHoras.h"

namespace {
constexpr double Dia = 86400.0;

// libnova's height of the sun's centre, degrees, at a POSIX instant.
double Altura(double t, double lat, double lon) {
    const double jd = t / Dia + 2440587.5;
    ln_equ_posn j2000{}, equ{};
    ln_get_solar_equ_coords(jd, &j2000);
    ln_get_equ_prec(&j2000, jd, &equ);
    ln_lnlat_posn lugar{lon, lat};
    ln_hrz_posn hrz{};
    ln_get_hrz_from_equ(&equ, &lugar, jd, &hrz);
    return hrz.alt;
}

// The nearest instant from t, going `sentido` (+1 later, -1 earlier), where the sun's height
// crosses zero the way `sube` says (true: rising).
double Cruce(double t, int sentido, bool sube, double lat, double lon) {
    const double paso = 600.0 * sentido;
    for (double a = t; std::fabs(a - t) < 2.0 * Dia; a += paso) {
        const double b = a + paso;
        const double ha = Altura(a, lat, lon), hb = Altura(b, lat, lon);
        const double antes = sentido > 0 ? ha : hb, despues = sentido > 0 ? hb : ha;
        if ((sube && antes <= 0.0 && despues > 0.0) || (!sube && antes > 0.0 && despues <= 0.0)) {
            double lo = std::min(a, b), hi = std::max(a, b);
            for (int k = 0; k < 40; ++k) {
                const double m = (lo + hi) / 2.0;
                ((Altura(m, lat, lon) > 0.0) == sube ? hi : lo) = m;
            }
            return (lo + hi) / 2.0;
        }
    }
    return std::nan("");
}
}  // namespace

TEST(LecturaHoras, LoQueLeeLaSombraEsElTiempoDesdeElOrtoYElOcaso) {
    const struct {
        const char* nombre;
        double lat, lon;
        long long unix;  // an instant with the sun up
    } casos[] = {
        {"Madrid, a summer afternoon", 40.42, -3.70, 1781962200},   // 2026-06-20 13:30 UT
        {"Madrid, a winter morning", 40.42, -3.70, 1767600000},     // 2026-01-05 08:00 UT
        {"Sydney, a June morning", -33.87, 151.21, 1781913600},     // 2026-06-20 00:00 UT
        {"Delhi, the March equinox", 28.61, 77.21, 1774000000},     // 2026-03-20 09:46 UT
        {"Oslo, late May", 59.91, 10.75, 1779890400},               // 2026-05-27 14:00 UT
    };
    TDatosMundo m;
    m.Italicas = m.Babilonicas = m.Temporarias = true;
    for (const auto& c : casos) {
        const double t = static_cast<double>(c.unix);
        ASSERT_GT(Altura(t, c.lat, c.lon), 0.0) << c.nombre;
        TLecturaHoras l{};
        ASSERT_TRUE(LeeHorasSistemas(m, c.lat, c.lon, t, l)) << c.nombre;
        const double orto = Cruce(t, -1, true, c.lat, c.lon), ocaso = Cruce(t, 1, false, c.lat, c.lon);
        const double ocasoAntes = Cruce(orto, -1, false, c.lat, c.lon);
        // Three minutes: the reading takes that day's sun for the whole count, the sky moves
        // on between sunrise, or yesterday's sunset, and now.
        EXPECT_NEAR(l.babilonica, (t - orto) / 3600.0, 0.05) << c.nombre;
        EXPECT_NEAR(l.italica, (t - ocasoAntes) / 3600.0, 0.05) << c.nombre;
        EXPECT_NEAR(l.temporaria, 12.0 * (t - orto) / (ocaso - orto), 0.05) << c.nombre;
    }
    // Only what the design draws; nothing with the sun down.
    TDatosMundo solo;
    solo.Babilonicas = true;
    TLecturaHoras l{};
    ASSERT_TRUE(LeeHorasSistemas(solo, 40.42, -3.70, 1781962200.0, l));
    EXPECT_TRUE(std::isfinite(l.babilonica));
    EXPECT_FALSE(std::isfinite(l.italica));
    EXPECT_FALSE(std::isfinite(l.temporaria));
    EXPECT_FALSE(LeeHorasSistemas(m, 40.42, -3.70, 1781992800.0, l));  // 22:00 UT, night
}
