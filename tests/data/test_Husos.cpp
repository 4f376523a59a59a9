// SPDX-License-Identifier: GPL-3.0-or-later
// zone1970.tab rows, ISO 6709 positions and the dial clock of a zone's offsets.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "data/Husos.h"

namespace {
TEST(Husos, Iso6709) {
    struct {
        const char* texto;
        double lat, lon;
    } const buenos[] = {
        {"+4024-00341", 40.4, -(3 + 41 / 60.0)},                       // Madrid
        {"-3352+15113", -(33 + 52 / 60.0), 151 + 13 / 60.0},            // Sydney
        {"+404251-0740023", 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 23 / 3600.0)},  // New York
        {"-3436-05827", -(34 + 36 / 60.0), -(58 + 27 / 60.0)},         // Buenos Aires
        {"+0000+00000", 0, 0},
    };
    for (const auto& c : buenos) {
        double la = 99, lo = 999;
        ASSERT_TRUE(LeeIso6709(c.texto, la, lo)) << c.texto;
        EXPECT_NEAR(la, c.lat, 1e-12) << c.texto;
        EXPECT_NEAR(lo, c.lon, 1e-12) << c.texto;
    }
    for (const char* malo : {"", "4024-00341", "+4024", "+402-00341", "+4024-0034", "+4060-00341", "+9100+00000",
                             "+4024-18100", "+40a4-00341", "+4024-003410"}) {
        double la = 1, lo = 2;
        EXPECT_FALSE(LeeIso6709(malo, la, lo)) << malo;
        EXPECT_EQ(la, 1);
        EXPECT_EQ(lo, 2);
    }
}

TEST(Husos, TableRows) {
    std::istringstream t(
        "# tzdb timezone descriptions\n"
        "#codes\tcoordinates\tTZ\tcomments\n"
        "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
        "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\r\n"
        "XX\tnonsense\tNowhere/Place\n"
        "\n"
        "CH,DE,LI\t+4723+00832\tEurope/Zurich\n");
    const auto r = LeeTablaZonas(t);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Zona, "America/Argentina/Buenos_Aires");
    EXPECT_EQ(r[0].Nombre, "Buenos Aires");
    EXPECT_EQ(r[0].Paises, "AR");
    EXPECT_LT(r[0].Latitud, 0);
    EXPECT_EQ(r[1].Nombre, "Sydney");
    EXPECT_NEAR(r[1].Longitud, 151.2166666, 1e-6);
    EXPECT_EQ(r[2].Paises, "CH,DE,LI");
}

TEST(Husos, DialClockOfAZone) {
    struct {
        const char* zona;
        int invierno, verano;  // hours from UTC
        double minutos;        // fraction of the offset, minutes
        double longitud;       // principal place
        double meridiano;
        int adelantoInvierno, adelantoVerano;  // hours
        int minutosVerano = 0;                 // minutes of summer time past the hour
    } const casos[] = {
        {"Europe/Madrid", 1, 2, 0, -3.683, 0, 1, 2},          // today's values exactly
        {"Australia/Sydney", 10, 11, 0, 151.217, 150, 0, 1},
        {"America/New_York", -5, -4, 0, -74.006, -75, 0, 1},
        {"America/Argentina/Buenos_Aires", -3, -3, 0, -58.45, -60, 1, 1},
        {"Asia/Tokyo", 9, 9, 0, 139.74, 135, 0, 0},
        {"Africa/Johannesburg", 2, 2, 0, 28.05, 30, 0, 0},
        {"Europe/London", 0, 1, 0, -0.13, 0, 0, 1},
        {"Pacific/Kiritimati", 14, 14, 0, -157.33, -150, 0, 0},   // across the date line
        {"Pacific/Auckland", 12, 13, 0, 174.77, 180, -0, 1},
        {"Asia/Kolkata", 5, 5, 30, 88.37, 82.5, 0, 0},            // the zone's own meridian
        {"Asia/Kathmandu", 5, 5, 45, 85.32, 86.25, 0, 0},
        {"Australia/Adelaide", 9, 10, 30, 138.58, 142.5, 0, 1},
        {"America/St_Johns", -3, -2, 30, -52.72, -52.5, 0, 1},
    };
    for (const auto& c : casos) {
        const int si = c.invierno * 3600 + (c.invierno < 0 ? -1 : 1) * static_cast<int>(c.minutos * 60);
        const int sv = c.verano * 3600 + (c.verano < 0 ? -1 : 1) * static_cast<int>(c.minutos * 60);
        const THorarioZona h = HorarioDesdeDesfases(si, sv, c.longitud);
        EXPECT_EQ(h.Meridiano, c.meridiano) << c.zona;
        EXPECT_EQ(h.AdelantoInvierno, 60 * c.adelantoInvierno) << c.zona;
        EXPECT_EQ(h.AdelantoVerano, 60 * c.adelantoVerano + c.minutosVerano) << c.zona;
        // The zone's principal place passes the window's longitude check.
        EXPECT_LE(std::fabs(DiferenciaDeLongitud(c.longitud, h.Meridiano)), 15.0) << c.zona;
    }
}

TEST(Husos, LongitudeDifferenceAcrossTheDateLine) {
    EXPECT_EQ(DiferenciaDeLongitud(-7.66, 0), -7.66);
    EXPECT_EQ(DiferenciaDeLongitud(151.21, 150), 151.21 - 150);
    EXPECT_NEAR(DiferenciaDeLongitud(-179, 180), 1, 1e-12);
    EXPECT_NEAR(DiferenciaDeLongitud(179, -180), -1, 1e-12);
    EXPECT_EQ(DiferenciaDeLongitud(180, 0), 180);
    EXPECT_EQ(DiferenciaDeLongitud(-180, 0), 180);
}
}  // namespace
