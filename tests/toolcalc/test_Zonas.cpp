// SPDX-License-Identifier: GPL-3.0-or-later
// The system's tz database through QTimeZone: the zone picker's names and the dial clock each
// one gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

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

namespace {
// The dial's legal time, minus the zone's clock, in seconds, brought to within half a day (a
// day's difference is none on a dial's face).
long long Diferencia(long long dial, long long reloj) {
    long long d = (dial - reloj) % 86400;
    if (d > 43200) d -= 86400;
    if (d <= -43200) d += 86400;
    return d;
}
}  // namespace

TEST(Zonas, EveryZoneOfTheTableGivesItsOwnClockInWinterAndSummer) {
    const auto& ciudades = CiudadesDelMundo();
    ASSERT_GT(ciudades.size(), 300u);
    int conVerano = 0, fraccionarias = 0;
    for (const TCiudadZona& c : ciudades) {
        THorarioZona h;
        ASSERT_TRUE(HorarioDeZona(c.Zona, h)) << c.Zona;
        TDatosMundo m;
        m.Meridiano = h.Meridiano;
        m.AdelantoInviernoMin = h.AdelantoInvierno;
        m.AdelantoVeranoMin = h.AdelantoVerano;
        ASSERT_TRUE(DatosMundoValidos(m)) << c.Zona;
        // The principal place passes the window's longitude check.
        EXPECT_LE(std::fabs(DiferenciaDeLongitud(c.Longitud, m.Meridiano)), 15.0) << c.Zona;
        // The clock of another year than the one the zone was read in, at both seasons.
        const QTimeZone tz(QByteArray::fromStdString(c.Zona));
        const int enero = tz.offsetFromUtc(QDateTime(QDate(2027, 1, 20), QTime(12, 0), Qt::UTC));
        const int julio = tz.offsetFromUtc(QDateTime(QDate(2027, 7, 20), QTime(12, 0), Qt::UTC));
        const int invierno = std::min(enero, julio), verano = std::max(enero, julio);
        EXPECT_EQ(Diferencia(SegundosSobreUT(m, true), invierno), 0) << c.Zona << " in winter";
        EXPECT_EQ(Diferencia(SegundosSobreUT(m, false), verano), 0) << c.Zona << " in summer";
        conVerano += verano != invierno;
        fraccionarias += invierno % 3600 != 0 || verano % 3600 != 0;
    }
    EXPECT_GT(conVerano, 50);
    EXPECT_GE(fraccionarias, 8);  // India, Iran, Nepal, Myanmar, central Australia, Newfoundland...
    THorarioZona madrid;
    ASSERT_TRUE(HorarioDeZona("Europe/Madrid", madrid));
    EXPECT_EQ(madrid.Meridiano, 0.0);
    EXPECT_EQ(madrid.AdelantoInvierno, 60);
    EXPECT_EQ(madrid.AdelantoVerano, 120);
}

TEST(Zonas, LegalTimeThroughTheZonesCalendar) {
    TDatosMundo madrid;
    madrid.Zona = "Europe/Madrid";
    const struct {
        const char* nombre;
        TInstanteLegal legal;
        bool invierno;  // the radio, which a zone overrules
        THoraUniversal::TCaso caso;
        int desfase;
    } casos[] = {
        {"a week before the change, radio summer", {2026, 3, 21, 12, 0}, false, THoraUniversal::TCaso::Zona, 3600},
        {"the day after, radio winter", {2026, 3, 30, 12, 0}, true, THoraUniversal::TCaso::Zona, 7200},
        {"the hour that is skipped", {2026, 3, 29, 2, 30}, false, THoraUniversal::TCaso::Saltada, 3600},
        {"just before it", {2026, 3, 29, 1, 59}, false, THoraUniversal::TCaso::Zona, 3600},
        {"just after it", {2026, 3, 29, 3, 0}, false, THoraUniversal::TCaso::Zona, 7200},
        {"the hour that repeats", {2026, 10, 25, 2, 30}, true, THoraUniversal::TCaso::Repetida, 7200},
        {"after it", {2026, 10, 25, 3, 0}, false, THoraUniversal::TCaso::Zona, 3600},
        {"another year's dates", {2031, 3, 29, 12, 0}, true, THoraUniversal::TCaso::Zona, 3600},
    };
    for (const auto& c : casos) {
        const THoraUniversal u = HoraUniversal(madrid, c.invierno, c.legal);
        EXPECT_EQ(u.caso, c.caso) << c.nombre;
        EXPECT_EQ(u.desfase, c.desfase) << c.nombre;
        if (u.Valida()) {
            EXPECT_EQ(u.segundosUnix, SegundosUnixLegalSeg(c.legal, c.desfase)) << c.nombre;
            // And back: the same legal time.
            EXPECT_EQ(HoraLegal(madrid, c.invierno, u.segundosUnix), c.legal) << c.nombre;
        }
        EXPECT_EQ(u.aviso.empty(), u.caso == THoraUniversal::TCaso::Zona) << c.nombre;
    }
    // Without a zone the radio rules, to the minute.
    TDatosMundo fijo;
    fijo.Meridiano = 82.5;
    fijo.AdelantoInviernoMin = 0;
    const THoraUniversal u = HoraUniversal(fijo, true, {2026, 3, 21, 12, 0});
    EXPECT_EQ(u.caso, THoraUniversal::TCaso::Fija);
    EXPECT_EQ(u.desfase, 19800);
    EXPECT_EQ(TextoDesfaseUT(19800), "UT + 5:30 h");
    EXPECT_EQ(TextoDesfaseUT(-12600), "UT - 3:30 h");
    EXPECT_EQ(TextoDesfaseUT(7200), "UT + 2 h");
    EXPECT_EQ(TextoDesfaseUT(0), "UT + 0 h");
}
