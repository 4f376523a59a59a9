// SPDX-License-Identifier: GPL-3.0-or-later
// The wall's declination from shadow observations: observations built from a known wall and an
// independent sun (libnova), clock times written by hand with the offset each zone had then.
#include <gtest/gtest.h>

#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <QDateTime>

#include <cmath>
#include <sstream>

#include "toolcalc/DeclinacionPared.h"

namespace {
// The sun's azimuth from the south, west positive, and its altitude, from libnova.
void SolIndependiente(qint64 unix, double lat, double lon, double& beta, double& altura) {
    const double jd = 2440587.5 + unix / 86400.0;
    ln_equ_posn j2000{}, equ{};
    ln_get_solar_equ_coords(jd, &j2000);
    ln_get_equ_prec(&j2000, jd, &equ);
    ln_lnlat_posn lugar{lon, lat};
    ln_hrz_posn hrz{};
    ln_get_hrz_from_equ(&equ, &lugar, jd, &hrz);
    beta = hrz.az > 180.0 ? hrz.az - 360.0 : hrz.az;
    altura = hrz.alt;
}

struct TCaso {
    const char* nombre;
    const char* fecha;
    const char* hora;       // wristwatch
    const char* zona;
    double desfaseHoras;    // what that clock ran ahead of UTC that day, known by hand
    double lat, lon;
    double pared;           // the true wall, east positive; from the north south of the equator
};

// Summer and winter, mornings and evenings, walls up to 80° both ways, several zones. The
// October rows fall on either side of the last Sunday (25 October 2026).
const TCaso Casos[] = {
    {"Madrid invierno mañana pared este 80", "2026-01-15", "09:40:00", "Europe/Madrid", 1, 40.4168, -3.7038, 80},
    {"Madrid verano mañana pared este 70", "2026-06-10", "09:00:00", "Europe/Madrid", 2, 40.4168, -3.7038, 70},
    {"Madrid verano tarde pared oeste 80", "2026-07-02", "19:45:30", "Europe/Madrid", 2, 40.4168, -3.7038, -80},
    {"Madrid octubre antes del cambio tarde", "2026-10-20", "17:10:00", "Europe/Madrid", 2, 40.4168, -3.7038, -35},
    {"Madrid octubre después del cambio tarde", "2026-10-27", "16:10:00", "Europe/Madrid", 1, 40.4168, -3.7038, -35},
    {"Madrid marzo antes del cambio mañana", "2026-03-28", "10:15:00", "Europe/Madrid", 1, 40.4168, -3.7038, 20},
    {"Madrid marzo después del cambio mañana", "2026-03-30", "11:15:00", "Europe/Madrid", 2, 40.4168, -3.7038, 20},
    {"Sevilla año bisiesto 29 de febrero", "2028-02-29", "13:05:12", "Europe/Madrid", 1, 37.3891, -5.9845, 5},
    {"Lisboa verano tarde pared oeste 50", "2025-08-14", "18:20:00", "Europe/Lisbon", 1, 38.7223, -9.1393, -50},
    {"Lisboa invierno mañana pared este 45", "2025-12-03", "10:30:00", "Europe/Lisbon", 0, 38.7223, -9.1393, 45},
    {"Canarias verano mañana pared este 60", "2024-07-21", "10:05:00", "Atlantic/Canary", 1, 28.4636, -16.2518, 60},
    {"Canarias invierno tarde pared oeste 70", "2024-01-09", "16:30:00", "Atlantic/Canary", 0, 28.4636, -16.2518, -70},
    {"desfase fijo tarde pared al sur", "2023-05-05", "15:00:00", "+01:00", 1, 43.3623, -8.4115, 0},
    {"desfase negativo Nueva York invierno", "2023-01-20", "14:00:00", "-05:00", -5, 40.7128, -74.0060, -30},
    {"Nueva York verano por nombre de zona", "2023-07-20", "08:30:00", "America/New_York", -4, 40.7128, -74.0060, 65},
    {"hemisferio sur Sídney verano tarde pared oeste 60", "2025-01-10", "17:00:00", "Australia/Sydney", 11, -33.8688,
     151.2093, -60},
    {"hemisferio sur Buenos Aires invierno mañana pared este 30", "2026-07-10", "10:00:00",
     "America/Argentina/Buenos_Aires", -3, -34.6037, -58.3816, 30},
    {"año 1950 en Barcelona", "1950-11-02", "11:00:00", "+01:00", 1, 41.3874, 2.1686, 10},
};
}  // namespace

TEST(DeclinacionPared, ObservationsOfAKnownWallGiveThatWall) {
    for (const TCaso& c : Casos) {
        SCOPED_TRACE(c.nombre);
        TObservacionPared o;
        o.fecha = QDate::fromString(c.fecha, Qt::ISODate);
        o.hora = QTime::fromString(c.hora, "HH:mm:ss");
        o.zona = c.zona;
        o.latitud = c.lat;
        o.longitud = c.lon;
        const qint64 unix =
            QDateTime(o.fecha, o.hora, QTimeZone::utc()).toSecsSinceEpoch() - qint64(c.desfaseHoras * 3600);
        double beta = 0, altura = 0;
        SolIndependiente(unix, c.lat, c.lon, beta, altura);
        ASSERT_GT(altura, 2.0) << "the case must have the sun up";
        // What the gnomonist measures on that wall: the shadow's angle from the wall. A wall
        // D east of north has its normal at 180 + D from the south, that is -(-D - 180).
        double desdeSur = c.lat < 0 ? -c.pared - 180.0 : c.pared;
        if (desdeSur <= -180.0) desdeSur += 360.0;
        o.mu = 90.0 - beta - desdeSur;
        while (o.mu <= -180.0) o.mu += 360.0;
        while (o.mu > 180.0) o.mu -= 360.0;
        ASSERT_GT(o.mu, 0.0);
        ASSERT_LT(o.mu, 180.0);

        const TResultadoPared r = CalculaObservacion(o);
        ASSERT_TRUE(r.aceptada) << r.motivo;
        EXPECT_NEAR(r.declinacion, c.pared, 0.05);
        EXPECT_NEAR(r.altura, altura, 0.02);
        EXPECT_EQ(r.desfase, int(c.desfaseHoras * 3600));
        EXPECT_EQ(r.instante, unix);
    }
}

TEST(DeclinacionPared, ImpossibleObservationsAreRefusedSayingWhy) {
    const auto observa = [](const char* fecha, const char* hora, const char* zona, double mu) {
        TObservacionPared o;
        o.fecha = QDate::fromString(fecha, Qt::ISODate);
        o.hora = QTime::fromString(hora, "HH:mm:ss");
        o.zona = zona;
        o.latitud = 40.4168;
        o.longitud = -3.7038;
        o.mu = mu;
        return CalculaObservacion(o);
    };
    struct {
        const char* nombre;
        TResultadoPared r;
        const char* motivo;
        bool conAltura;
    } casos[] = {
        {"de noche", observa("2026-06-10", "03:00:00", "Europe/Madrid", 40), "el sol está bajo el horizonte", true},
        {"sombra hacia fuera de la pared", observa("2026-06-10", "16:00:00", "Europe/Madrid", 200),
         "el sol quedaría detrás de la pared", true},
        {"sombra a lo largo de la pared", observa("2026-06-10", "16:00:00", "Europe/Madrid", 0),
         "el sol quedaría detrás de la pared", true},
        // Mid-morning in winter the sun stands south-east: mu = 15 would be a wall facing north.
        {"pared que miraría al norte", observa("2026-01-30", "11:30:00", "Europe/Madrid", 15), "la pared miraría al norte",
         true},
        {"hora que el cambio de hora se salta", observa("2026-03-29", "02:30:00", "Europe/Madrid", 90), "no existe",
         false},
        {"zona desconocida", observa("2026-03-29", "12:30:00", "Europe/Mardid", 90), "zona horaria desconocida", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_FALSE(c.r.aceptada);
        EXPECT_NE(c.r.motivo.find(c.motivo), std::string::npos) << c.r.motivo;
        if (c.conAltura) {
            EXPECT_TRUE(c.r.haySol);
            EXPECT_NE(c.r.motivo.find("altura del sol"), std::string::npos) << c.r.motivo;
        }
    }
    // The night case shows the sun's real depth: 45 minutes after its lowest point, which is
    // -(90 - 40.4 - 23.0) = -26.6° in Madrid on 10 June.
    EXPECT_LT(casos[0].r.altura, -25.0);
    EXPECT_GT(casos[0].r.altura, -26.6);
}

TEST(DeclinacionPared, ZonesByNameOrByOffset) {
    QTimeZone z;
    struct {
        const char* texto;
        bool valida;
        int desfaseEnero;
    } casos[] = {
        {"Europe/Madrid", true, 3600}, {"Atlantic/Canary", true, 0}, {"+01:00", true, 3600},
        {"-03:30", true, -12600},      {" +05:45 ", true, 20700},     {"+14:00", true, 50400},
        {"+14:30", false, 0},          {"+1:00", false, 0},           {"01:00", false, 0},
        {"+0530", true, 19800},        {"-02", true, -7200},          {"+1", false, 0},
        {"+01:60", false, 0},          {"Europa/Madrid", false, 0},   {"", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ASSERT_EQ(LeeZona(c.texto, z), c.valida);
        if (c.valida) EXPECT_EQ(z.offsetFromUtc(QDateTime(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc())), c.desfaseEnero);
    }
    EXPECT_EQ(TextoDesfase(7200), "UTC+02:00");
    EXPECT_EQ(TextoDesfase(-12600), "UTC-03:30");
    EXPECT_EQ(TextoDesfase(0), "UTC+00:00");
}

TEST(DeclinacionPared, MeanAndSpreadOfTheAccepted) {
    std::vector<TResultadoPared> v(4);
    v[0].aceptada = true, v[0].declinacion = 20.0;
    v[1].aceptada = true, v[1].declinacion = 22.0;
    v[2].aceptada = false, v[2].declinacion = 80.0;  // a refused one counts for nothing
    v[3].aceptada = true, v[3].declinacion = 24.0;
    const TResumenPared s = ResumePared(v);
    EXPECT_EQ(s.aceptadas, 3);
    EXPECT_DOUBLE_EQ(s.media, 22.0);
    EXPECT_DOUBLE_EQ(s.dispersion, 2.0);
    EXPECT_EQ(ResumePared({v[0]}).dispersion, 0.0);
    EXPECT_EQ(ResumePared({v[2]}).aceptadas, 0);

    EXPECT_EQ(FormateaDeclinacion(36.046), "36.05 E");
    EXPECT_EQ(FormateaDeclinacion(-12.3), "12.30 O");
    EXPECT_EQ(FormateaDeclinacion(-0.004), "0.00 E");
}

TEST(DeclinacionPared, TheCsvIsReadAndItsBadLinesNamed) {
    std::istringstream bueno(
        "\xEF\xBB\xBF" "fecha,hora,zona,latitud,longitud,mu\r\n"
        "2026-06-10,9:00,Europe/Madrid,40.4168,-3.7038,55.5\r\n"
        "\r\n"
        " 2026-06-10 , 16:00:30 , +02:00 , 40 , -3.7 , 120 \n");
    std::vector<TObservacionPared> obs;
    std::string error;
    ASSERT_TRUE(LeeCsvPared(bueno, obs, error)) << error;
    ASSERT_EQ(obs.size(), 2u);
    EXPECT_EQ(obs[0].hora, QTime(9, 0, 0));
    EXPECT_EQ(obs[1].hora, QTime(16, 0, 30));
    EXPECT_EQ(obs[1].zona.trimmed(), "+02:00");
    EXPECT_DOUBLE_EQ(obs[0].mu, 55.5);
    EXPECT_DOUBLE_EQ(obs[1].longitud, -3.7);

    const std::string cabecera = "fecha,hora,zona,latitud,longitud,mu\n";
    struct {
        std::string texto;
        const char* error;
    } malos[] = {
        {"", "línea 1: se esperaba la cabecera"},
        {"fecha;hora;zona;latitud;longitud;mu\n", "línea 1: se esperaba la cabecera"},
        {cabecera + "2026-06-10,09:00,Europe/Madrid,40,-3.7\n", "línea 2: se esperaban 6 campos"},
        {cabecera + "\n2026-02-30,09:00,Europe/Madrid,40,-3.7,50\n", "línea 3: fecha no válida \"2026-02-30\""},
        {cabecera + "10/06/2026,09:00,Europe/Madrid,40,-3.7,50\n", "línea 2: fecha no válida"},
        {cabecera + "2026-06-10,9h00,Europe/Madrid,40,-3.7,50\n", "línea 2: hora no válida"},
        {cabecera + "2026-06-10,09:5,Europe/Madrid,40,-3.7,50\n", "línea 2: hora no válida"},
        {cabecera + "2026-06-10,24:00,Europe/Madrid,40,-3.7,50\n", "línea 2: hora no válida"},
        {cabecera + "2026-06-10,09:00:61,Europe/Madrid,40,-3.7,50\n", "línea 2: hora no válida"},
        {cabecera + "2026-06-10,09:00,Madrid,40,-3.7,50\n", "línea 2: zona no válida \"Madrid\""},
        {cabecera + "2026-06-10,09:00,Europe/Madrid,40;5,-3.7,50\n", "línea 2: latitud no válida"},
        {cabecera + "2026-06-10,09:00,Europe/Madrid,95,-3.7,50\n", "línea 2: latitud no válida"},
        {cabecera + "2026-06-10,09:00,Europe/Madrid,40,-3.7W,50\n", "línea 2: longitud no válida"},
        {cabecera + "2026-06-10,09:00,Europe/Madrid,40,-3.7,\n", "línea 2: ángulo mu no válido"},
        {cabecera + "2026-06-10,09:00,Europe/Madrid,40,-3.7,nan\n", "línea 2: ángulo mu no válido"},
    };
    for (const auto& m : malos) {
        SCOPED_TRACE(m.texto);
        std::istringstream in(m.texto);
        std::vector<TObservacionPared> o;
        EXPECT_FALSE(LeeCsvPared(in, o, error));
        EXPECT_EQ(error.rfind(m.error, 0), 0u) << error;
    }
}

TEST(DeclinacionPared, FromTheNorthInTheSouthernHemisphere) {
    const struct {
        double desdeSur, desdeNorte;
    } casos[] = {{180, 0}, {170, 10}, {-170, -10}, {120, 60}, {-100, -80}, {90, 90}, {-90, -90}, {0, 180}};
    for (const auto& c : casos) EXPECT_NEAR(DeclinacionDesdeElNorte(c.desdeSur), c.desdeNorte, 1e-12) << c.desdeSur;
    // In Sydney a wall that faces south cannot carry the dial: it is refused, saying so.
    TObservacionPared o;
    o.fecha = QDate(2025, 1, 10);
    o.hora = QTime(17, 0);
    o.zona = "Australia/Sydney";
    o.latitud = -33.8688;
    o.longitud = 151.2093;
    o.mu = 90.0 - 70.0 + 60.0;  // the sun some 70 degrees west of south, a wall 60 west of south
    const TResultadoPared r = CalculaObservacion(o);
    EXPECT_FALSE(r.aceptada);
    EXPECT_NE(r.motivo.find("la pared miraría al sur"), std::string::npos) << r.motivo;
}
