// SPDX-License-Identifier: GPL-3.0-or-later
// The plane from a nail's shadow: marks made by the independent 3-D model of a plane under an
// independent sun (libnova), at wristwatch times written with the offset each zone had then.
#include <gtest/gtest.h>

#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <QDateTime>

#include <cmath>
#include <sstream>

#include "formulas/formulas.h"  // Pi, which the model takes from its includer
#include "drawing/Modelo3DPlano.h"
#include "toolcalc/DeclinacionClavo.h"

namespace {
double Normaliza180(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}

// Towards the sun (east, north, up), from libnova.
TV SolIndependiente(qint64 unix, double lat, double lon) {
    const double jd = 2440587.5 + unix / 86400.0;
    ln_equ_posn j2000{}, equ{};
    ln_get_solar_equ_coords(jd, &j2000);
    ln_get_equ_prec(&j2000, jd, &equ);
    ln_lnlat_posn lugar{lon, lat};
    ln_hrz_posn hrz{};
    ln_get_hrz_from_equ(&equ, &lugar, jd, &hrz);
    const double az = hrz.az * Pi / 180.0, alt = hrz.alt * Pi / 180.0;  // azimuth from the south, west positive
    return {-std::sin(az) * std::cos(alt), -std::cos(az) * std::cos(alt), std::sin(alt)};
}

struct TPlanoCaso {
    const char* nombre;
    double lat, lon;
    const char* zona;
    int desfase;         // hours the zone's clock ran ahead of UTC on the dates below
    const char* fecha;
    double declinacion;  // as the tool counts it: from the north south of the equator
    double inclinacion;
};

const TPlanoCaso Planos[] = {
    {"pared al sur en Madrid", 40.4168, -3.7038, "Europe/Madrid", 2, "2026-10-15", 0.0, 0.0},
    {"pared que declina 35 O", 40.4168, -3.7038, "Europe/Madrid", 1, "2026-01-30", -35.0, 0.0},
    {"pared que declina 62 E en Oslo", 59.91, 10.75, "Europe/Oslo", 2, "2026-05-10", 62.0, 0.0},
    {"plano reclinado 30", 43.26, -2.93, "Europe/Madrid", 2, "2026-09-01", 15.0, 30.0},
    {"plano reclinado 65 que mira al oeste", 37.39, -5.98, "Europe/Madrid", 2, "2026-07-15", -80.0, 65.0},
    {"plano inclinado hacia delante", 41.39, 2.17, "Europe/Madrid", 1, "2026-12-21", 10.0, -20.0},
    {"horizontal", 48.85, 2.35, "Europe/Paris", 1, "2026-03-10", 0.0, 90.0},
    {"pared de Sídney que mira al norte", -33.87, 151.21, "Australia/Sydney", 10, "2026-07-15", 20.0, 0.0},
    {"reclinado 40 en Santiago", -33.45, -70.67, "America/Santiago", -4, "2026-07-10", -25.0, 40.0},
    {"horizontal en Ciudad del Cabo", -33.92, 18.42, "Africa/Johannesburg", 2, "2026-12-01", 30.0, 90.0},
};

struct TMarcaModelo {
    TMarcaClavo marca;
    double rho;  // from the nail's tip to the mark
};

// The marks of a plane at the hours when the sun lights it well, the shadow within a metre.
std::vector<TMarcaModelo> Marcas(const TPlanoCaso& c, double largo) {
    const double D = c.lat < 0 ? 180.0 - c.declinacion : c.declinacion;
    const TPlanoModelo m{c.lat, D, c.inclinacion, 0.0, 0.0, largo};
    std::vector<TMarcaModelo> v;
    for (int minuto = 5 * 60; minuto <= 21 * 60 && v.size() < 4; minuto += 37) {
        const QDate dia = QDate::fromString(c.fecha, Qt::ISODate);
        const QTime hora(minuto / 60, minuto % 60, 0);
        const qint64 unix = QDateTime(dia, hora, QTimeZone(c.desfase * 3600)).toSecsSinceEpoch();
        const TV s = SolIndependiente(unix, c.lat, c.lon);
        TPunto2 p{};
        // the sun well above the plane and the horizon, so that the shadow is a clear mark
        if (s.z < std::sin(10 * Pi / 180) || Punto(s, m.Normal()) < std::sin(20 * Pi / 180) || !m.Sombra(s, p)) continue;
        if (std::hypot(p.x, p.y) > 1000.0) continue;
        TMarcaModelo k;
        k.marca.cuando.fecha = dia;
        k.marca.cuando.hora = hora;
        k.marca.cuando.zona = c.zona;
        k.marca.cuando.latitud = c.lat;
        k.marca.cuando.longitud = c.lon;
        k.marca.largo = largo;
        k.marca.derecha = p.x;
        k.marca.abajo = p.y;
        k.rho = std::sqrt(p.x * p.x + p.y * p.y + largo * largo);
        // Not where the two planes a mark admits come together: there the mark says little,
        // as the help warns and the tool's figure per millimetre shows.
        TResultadoPared sol;
        std::string motivo;
        const auto planos = PlanosDeMarca(k.marca, sol, motivo);
        if (planos.size() == 2 && std::fabs(planos[0].inclinacion - planos[1].inclinacion) < 20.0) continue;
        v.push_back(k);
    }
    return v;
}
}  // namespace

TEST(DeclinacionClavo, FortyMarksGiveBackTheirPlane) {
    int marcas = 0;
    for (const TPlanoCaso& c : Planos) {
        SCOPED_TRACE(c.nombre);
        const auto generadas = Marcas(c, 150.0);
        ASSERT_EQ(generadas.size(), 4u);
        std::vector<TMarcaClavo> m;
        for (const auto& g : generadas) m.push_back(g.marca);
        const auto r = CalculaMarcas(m);
        for (size_t k = 0; k < r.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_TRUE(r[k].aceptada) << r[k].motivo;
            EXPECT_NEAR(Normaliza180(r[k].plano.declinacion - c.declinacion), 0.0, 0.1);
            EXPECT_NEAR(r[k].plano.inclinacion, c.inclinacion, 0.1);
            // alone, the mark admits its plane, chosen or as the other one
            const auto solo = CalculaMarcas({m[k]});
            const TPlanoMedido& a = solo[0].plano;
            const bool esEste = std::fabs(a.inclinacion - c.inclinacion) < 0.1 &&
                                std::fabs(Normaliza180(a.declinacion - c.declinacion)) < 0.1;
            const bool esElOtro = solo[0].hayOtro && std::fabs(solo[0].otro.inclinacion - c.inclinacion) < 0.1 &&
                                  std::fabs(Normaliza180(solo[0].otro.declinacion - c.declinacion)) < 0.1;
            EXPECT_TRUE(esEste || esElOtro);
            ++marcas;
        }
        const TResumenClavo s = ResumeClavo(r);
        EXPECT_EQ(s.aceptadas, 4);
        EXPECT_NEAR(Normaliza180(s.media.declinacion - c.declinacion), 0.0, 0.1);
        EXPECT_NEAR(s.media.inclinacion, c.inclinacion, 0.1);
        EXPECT_LT(s.dispersionDeclinacion, 0.1);
        EXPECT_LT(s.dispersionInclinacion, 0.1);
    }
    EXPECT_EQ(marcas, 40);
}

TEST(DeclinacionClavo, OneMillimetreMovesTheAnswerAsTheHelpSays) {
    // The help: 1 mm in any length turns the sun's direction in the plane by at most 57.3/rho
    // degrees (rho in mm from the nail's tip to the mark); with the sun at least 20° over the
    // plane, it moves the plane by one to six times that, and the tool shows the figure of each
    // mark, which the real change never exceeds.
    double peorRazon = 0.0;
    for (const TPlanoCaso& c : Planos) {
        SCOPED_TRACE(c.nombre);
        const auto generadas = Marcas(c, 150.0);
        std::vector<TMarcaClavo> m;
        for (const auto& g : generadas) m.push_back(g.marca);
        const auto r = CalculaMarcas(m);
        for (size_t k = 0; k < m.size(); ++k) {
            const double regla = 57.2958 / generadas[k].rho;
            for (int campo = 0; campo < 3; ++campo)
                for (double e : {-1.0, 1.0}) {
                    std::vector<TMarcaClavo> movidas = m;
                    double* x[] = {&movidas[k].largo, &movidas[k].derecha, &movidas[k].abajo};
                    *x[campo] += e;
                    const auto q = CalculaMarcas(movidas);
                    ASSERT_TRUE(q[k].aceptada);
                    const double cambio = std::max(std::fabs(q[k].plano.inclinacion - r[k].plano.inclinacion),
                                                   std::fabs(Normaliza180(q[k].plano.declinacion - r[k].plano.declinacion)));
                    EXPECT_LE(cambio, r[k].porMilimetro + 1e-9);
                    peorRazon = std::max(peorRazon, cambio / regla);
                }
            EXPECT_GE(r[k].porMilimetro, 0.2 * regla);
        }
    }
    EXPECT_LE(peorRazon, 6.0);
}

TEST(DeclinacionClavo, MarksThatCannotBe) {
    TMarcaClavo m;
    m.cuando.fecha = QDate(2026, 6, 21);
    m.cuando.hora = QTime(14, 0);
    m.cuando.zona = "Europe/Madrid";
    m.cuando.latitud = 40.4;
    m.cuando.longitud = -3.7;
    m.largo = 100;
    // the shadow far longer than any plane could receive from a sun 70° high
    m.derecha = 5000;
    m.abajo = 0;
    auto r = CalculaMarcas({m});
    EXPECT_FALSE(r[0].aceptada);
    EXPECT_NE(r[0].motivo.find("ningún plano"), std::string::npos) << r[0].motivo;
    m.derecha = 10;
    m.cuando.hora = QTime(23, 30);
    r = CalculaMarcas({m});
    EXPECT_FALSE(r[0].aceptada);
    EXPECT_NE(r[0].motivo.find("bajo el horizonte"), std::string::npos) << r[0].motivo;
    m.cuando.hora = QTime(14, 0);
    m.largo = 0;
    r = CalculaMarcas({m});
    EXPECT_FALSE(r[0].aceptada);
    EXPECT_EQ(ResumeClavo(r).aceptadas, 0);
}

TEST(DeclinacionClavo, TheCsvFile) {
    std::istringstream bien(
        "fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n"
        "2026-06-21,11:30,Europe/Madrid,40.4168,-3.7038,150,-20.5,80\n\n"
        "2026-06-21,12:30:10,+02:00,40.4168,-3.7038,150,10,75.25\n");
    std::vector<TMarcaClavo> m;
    std::string error;
    ASSERT_TRUE(LeeCsvClavo(bien, m, error)) << error;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[1].cuando.hora, QTime(12, 30, 10));
    EXPECT_DOUBLE_EQ(m[1].abajo, 75.25);
    const struct {
        const char* texto;
        const char* error;
    } malos[] = {
        {"fecha,hora,zona,latitud,longitud,mu\n", "línea 1: se esperaba la cabecera"},
        {"fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n2026-06-21,11:30,Europe/Madrid,40,-3,150,1\n",
         "línea 2: se esperaban 8 campos"},
        {"fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n2026-06-21,11:30,Europe/Madrid,40,-3,0,1,2\n",
         "línea 2: largo no válido \"0\""},
        {"fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n2026-06-21,11:30,Europe/Madrid,40,-3,150,x,2\n",
         "línea 2: derecha no válido"},
        {"fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n2026-13-21,11:30,Europe/Madrid,40,-3,150,1,2\n",
         "línea 2: fecha no válida"},
        {"", "línea 1: se esperaba la cabecera"},
    };
    for (const auto& c : malos) {
        std::istringstream e(c.texto);
        std::vector<TMarcaClavo> v;
        EXPECT_FALSE(LeeCsvClavo(e, v, error)) << c.texto;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // a line of any length is refused by its number, neither read to its end nor shown
    std::istringstream larga("fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n" + std::string(5000, '7') + "\n");
    std::vector<TMarcaClavo> sinLeer;
    EXPECT_FALSE(LeeCsvClavo(larga, sinLeer, error));
    EXPECT_EQ(error.rfind("línea 2: es demasiado larga", 0), 0u) << error;
    EXPECT_EQ(error.find("7777"), std::string::npos) << error;
}
