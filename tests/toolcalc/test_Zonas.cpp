// SPDX-License-Identifier: GPL-3.0-or-later
// The system's tz database through QTimeZone: the zone picker's names and the dial clock each
// one gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "toolcalc/Zonas.h"

namespace {
TEST(Zonas, TheZonesOfTheSystem) {
    const auto n = NombresDeZonas();
    ASSERT_GT(n.size(), 300u);
    EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    for (const char* z : {"Europe/Madrid", "Australia/Sydney", "America/New_York", "UTC"})
        EXPECT_TRUE(std::binary_search(n.begin(), n.end(), std::string(z))) << z;
}

TEST(Zonas, DialClockOfRealZones) {
    struct {
        const char* zona;
        double meridiano;
        int invierno, verano;  // minutes
    } const casos[] = {
        {"Europe/Madrid", 0, 60, 120},
        {"Australia/Sydney", 150, 0, 60},
        {"America/New_York", -75, 0, 60},
        {"America/Argentina/Buenos_Aires", -60, 60, 60},
        {"Asia/Tokyo", 135, 0, 0},
        {"Africa/Johannesburg", 30, 0, 0},
        {"UTC", 0, 0, 0},
        {"Asia/Kolkata", 82.5, 0, 0},
        {"Asia/Kathmandu", 86.25, 0, 0},
        {"Australia/Adelaide", 142.5, 0, 60},
        {"America/St_Johns", -52.5, 0, 60},
        {"Australia/Lord_Howe", 157.5, 0, 30},
    };
    for (const auto& c : casos) {
        THorarioZona h;
        h.Meridiano = 999;
        ASSERT_TRUE(HorarioDeZona(c.zona, h)) << c.zona;
        EXPECT_EQ(h.Meridiano, c.meridiano) << c.zona;
        EXPECT_EQ(h.AdelantoInvierno, c.invierno) << c.zona;
        EXPECT_EQ(h.AdelantoVerano, c.verano) << c.zona;
    }
    THorarioZona h;
    EXPECT_FALSE(HorarioDeZona("Nowhere/Atlantis", h));
    EXPECT_FALSE(HorarioDeZona("", h));
}

TEST(Zonas, PrincipalPlacesOfTheTable) {
    const auto& c = CiudadesDelMundo();
    ASSERT_GT(c.size(), 300u);
    const auto s = std::find_if(c.begin(), c.end(), [](const TCiudadZona& z) { return z.Zona == "Australia/Sydney"; });
    ASSERT_NE(s, c.end());
    EXPECT_NEAR(s->Latitud, -33.87, 0.01);
    EXPECT_NEAR(s->Longitud, 151.22, 0.01);
}
}  // namespace
