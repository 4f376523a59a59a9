// SPDX-License-Identifier: GPL-3.0-or-later
// The system's tz database through QTimeZone: the zone picker's names and the dial clock each
// one gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
        ASSERT_TRUE(HorarioDeZona(c.zona, h, 2027)) << c.zona;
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

namespace {
// The lowest and highest offset of a zone's clock over a year, read at noon UT of every day,
// without the database's list of transitions: whatever tz database the machine has.
std::pair<int, int> RelojDelAnio(const QTimeZone& tz, int anio) {
    int bajo = 1 << 30, alto = -(1 << 30);
    for (QDate d(anio, 1, 1); d.year() == anio; d = d.addDays(1)) {
        const int o = tz.offsetFromUtc(QDateTime(d, QTime(12, 0), Qt::UTC));
        bajo = std::min(bajo, o);
        alto = std::max(alto, o);
    }
    return {bajo, alto};
}
}  // namespace

TEST(Zonas, EveryZoneOfTheTableGivesItsOwnClockInWinterAndSummerOfTheYearAsked) {
    const auto& ciudades = CiudadesDelMundo();
    ASSERT_GT(ciudades.size(), 300u);
    int conVerano = 0, fraccionarias = 0;
    for (int anio : {2024, 2027, 2031}) {
        for (const TCiudadZona& c : ciudades) {
            THorarioZona h;
            ASSERT_TRUE(HorarioDeZona(c.Zona, h, anio)) << c.Zona;
            TDatosMundo m;
            m.Meridiano = h.Meridiano;
            m.AdelantoInviernoMin = h.AdelantoInvierno;
            m.AdelantoVeranoMin = h.AdelantoVerano;
            ASSERT_TRUE(DatosMundoValidos(m)) << c.Zona;
            // The principal place passes the window's longitude check.
            EXPECT_LE(std::fabs(DiferenciaDeLongitud(c.Longitud, m.Meridiano)), 15.0) << c.Zona;
            const auto [invierno, verano] = RelojDelAnio(QTimeZone(QByteArray::fromStdString(c.Zona)), anio);
            EXPECT_EQ(Diferencia(SegundosSobreUT(m, true), invierno), 0) << c.Zona << " in winter " << anio;
            EXPECT_EQ(Diferencia(SegundosSobreUT(m, false), verano), 0) << c.Zona << " in summer " << anio;
            conVerano += verano != invierno;
            fraccionarias += invierno % 3600 != 0 || verano % 3600 != 0;
        }
    }
    EXPECT_GT(conVerano, 150);
    EXPECT_GE(fraccionarias, 24);  // India, Iran, Nepal, Myanmar, central Australia, Newfoundland...
    THorarioZona madrid;
    ASSERT_TRUE(HorarioDeZona("Europe/Madrid", madrid, 2027));
    EXPECT_EQ(madrid.Meridiano, 0.0);
    EXPECT_EQ(madrid.AdelantoInvierno, 60);
    EXPECT_EQ(madrid.AdelantoVerano, 120);
}

// Zones whose rules the tz database has changed or may change around 2026: the dial of 2027 is
// numbered with the clock those zones keep in 2027, whichever database version is installed.
TEST(Zonas, ZonesThatChangeTheirRuleGiveTheClockOfTheYearAsked) {
    for (const char* z : {"America/Vancouver", "America/Edmonton", "America/Winnipeg", "America/Inuvik",
                          "America/Havana", "Africa/Casablanca", "Africa/El_Aaiun"}) {
        const QTimeZone tz(z);
        ASSERT_TRUE(tz.isValid()) << z;
        for (int anio : {2025, 2027}) {
            THorarioZona h;
            ASSERT_TRUE(HorarioDeZona(z, h, anio)) << z;
            TDatosMundo m;
            m.Meridiano = h.Meridiano;
            m.AdelantoInviernoMin = h.AdelantoInvierno;
            m.AdelantoVeranoMin = h.AdelantoVerano;
            // every day of that year the zone's clock is one of the dial's two
            const int invierno = SegundosSobreUT(m, true), verano = SegundosSobreUT(m, false);
            int fuera = 0, diasInvierno = 0, diasVerano = 0;
            for (QDate d(anio, 1, 1); d.year() == anio; d = d.addDays(1)) {
                const int o = tz.offsetFromUtc(QDateTime(d, QTime(12, 0), Qt::UTC));
                fuera += Diferencia(invierno, o) != 0 && Diferencia(verano, o) != 0;
                diasInvierno += Diferencia(invierno, o) == 0;
                diasVerano += Diferencia(verano, o) == 0;
            }
            EXPECT_EQ(fuera, 0) << z << " " << anio << ": days whose clock the dial lacks";
            // and neither of the dial's clocks is one the zone does not keep that year
            EXPECT_GT(diasInvierno, 0) << z << " " << anio;
            EXPECT_GT(diasVerano, 0) << z << " " << anio;
        }
    }
}

TEST(Zonas, AZoneThatChangesItsRuleWithinTheDialsYearsSaysSo) {
    // Turkey kept summer time all year from September 2016: 2017 is its first year of one offset.
    const std::string turquia = CambioDeHorarioDeZona("Europe/Istanbul", 2014);
    EXPECT_NE(turquia.find("Europe/Istanbul"), std::string::npos) << turquia;
    EXPECT_NE(turquia.find("2017"), std::string::npos) << turquia;
    EXPECT_NE(turquia.find("UT + 3 h"), std::string::npos) << turquia;
    // Long after the change, and a zone whose rule has stood for decades: nothing to say.
    EXPECT_EQ(CambioDeHorarioDeZona("Europe/Istanbul", 2018), "");
    EXPECT_EQ(CambioDeHorarioDeZona("Asia/Tokyo", 2027), "");
    EXPECT_EQ(CambioDeHorarioDeZona("Nowhere/Atlantis", 2027), "");
    // The message is the one the catalogue knows.
    EXPECT_EQ(turquia.rfind("La zona Europe/Istanbul cambia de horario: en 2014", 0), 0u) << turquia;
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
