// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a zone's clocks, read for the year asked, agree with the clocks the zone picker
// fills for that year, whatever tz database the machine has.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "idioma/NombresZona.h"
#include "toolcalc/Zonas.h"

namespace {
TEST(NombresZona, ZonesWhoseNamesHaveStoodForDecades) {
    const struct {
        const char* zona;
        const char* texto;
    } casos[] = {
        {"Europe/London", "GMT UTC+0 / BST UTC+1"},
        {"Australia/Adelaide", "ACST UTC+9:30 / ACDT UTC+10:30"},
        {"Asia/Kolkata", "IST UTC+5:30"},
        {"America/Argentina/Mendoza", "UTC-3"},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoNombresZona(c.zona).toStdString(), c.texto) << c.zona;
    EXPECT_TRUE(TextoNombresZona("Nowhere/Atlantis").isEmpty());
}

TEST(NombresZona, SummerTimeWhereTheZonesClockHasOneThatYear) {
    for (const auto& c : CiudadesDelMundo())
        for (int anio : {2015, 2027}) {
            THorarioZona h;
            ASSERT_TRUE(HorarioDeZona(c.Zona, h, anio)) << c.Zona;
            const TNombresZona n = NombresDeZona(c.Zona, anio);
            EXPECT_TRUE(n.conocida) << c.Zona;
            EXPECT_EQ(n.conVerano, h.AdelantoInvierno != h.AdelantoVerano) << c.Zona << " " << anio;
        }
}
}  // namespace
