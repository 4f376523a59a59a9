// SPDX-License-Identifier: GPL-3.0-or-later
// The wall's declination from a compass: the magnetic declination against a second,
// independent implementation of WMM2025 (its values kept in wmm2025_referencia.csv, written by
// wmm2025_referencia.js), and the bearing of the face turned into the wall's declination.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "toolcalc/DeclinacionBrujula.h"

TEST(DeclinacionBrujula, TwentyPlacesAndDatesAgreeWithAnIndependentModel) {
    std::ifstream f(ORVANTO_FUENTES "/tests/toolcalc/wmm2025_referencia.csv");
    ASSERT_TRUE(f.good());
    std::string linea;
    std::getline(f, linea);
    int casos = 0;
    double peor = 0;
    while (std::getline(f, linea)) {
        std::istringstream s(linea);
        std::string lugar, fecha, la, lo, d;
        std::getline(s, lugar, ',');
        std::getline(s, fecha, ',');
        std::getline(s, la, ',');
        std::getline(s, lo, ',');
        std::getline(s, d, ',');
        SCOPED_TRACE(lugar);
        const QDate dia = QDate::fromString(QString::fromStdString(fecha), Qt::ISODate);
        double magnetica = 0;
        std::string motivo;
        ASSERT_TRUE(DeclinacionMagnetica(AnioDecimal(dia, "+00:00"), std::stod(la), std::stod(lo), magnetica, motivo))
            << motivo;
        peor = std::max(peor, std::fabs(magnetica - std::stod(d)));
        EXPECT_NEAR(magnetica, std::stod(d), 0.05);
        ++casos;
    }
    EXPECT_EQ(casos, 20);
    std::printf("worst difference %.4f°\n", peor);
}

TEST(DeclinacionBrujula, TheFaceBearingGivesTheWallsDeclination) {
    const struct {
        const char* nombre;
        const char* zona;
        double lat, lon;
        double azimutVerdadero;  // where the face looks, clockwise from true north
        double pared;            // the wall's declination as the tool counts it
    } casos[] = {
        {"al sur", "Europe/Madrid", 40.4168, -3.7038, 180.0, 0.0},
        {"al sudeste", "Europe/Madrid", 40.4168, -3.7038, 135.0, 45.0},
        {"al sudoeste en Nueva York", "America/New_York", 40.71, -74.01, 200.0, -20.0},
        {"al este", "Europe/Madrid", 40.4168, -3.7038, 90.0, 90.0},
        {"al norte en Sídney", "Australia/Sydney", -33.87, 151.21, 0.0, 0.0},
        {"al nordeste en Sídney", "Australia/Sydney", -33.87, 151.21, 30.0, 30.0},
        {"al noroeste en Lima", "America/Lima", -12.05, -77.04, 340.0, -20.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TLecturaBrujula l;
        l.fecha = QDate(2026, 5, 1);
        l.zona = c.zona;
        l.latitud = c.lat;
        l.longitud = c.lon;
        double magnetica = 0;
        std::string motivo;
        ASSERT_TRUE(DeclinacionMagnetica(AnioDecimal(l.fecha, l.zona), c.lat, c.lon, magnetica, motivo));
        l.rumbo = std::fmod(c.azimutVerdadero - magnetica + 360.0, 360.0);
        const TResultadoBrujula r = CalculaLectura(l);
        ASSERT_TRUE(r.aceptada) << r.motivo;
        EXPECT_DOUBLE_EQ(r.magnetica, magnetica);
        EXPECT_NEAR(r.declinacion, c.pared, 1e-9);
    }
}

TEST(DeclinacionBrujula, OutsideTheModelOrNearTheMagneticPole) {
    TLecturaBrujula l;
    l.zona = "+00:00";
    l.latitud = 40;
    l.longitud = -3;
    for (const QDate d : {QDate(2024, 12, 31), QDate(2030, 1, 2)}) {
        l.fecha = d;
        const TResultadoBrujula r = CalculaLectura(l);
        EXPECT_FALSE(r.aceptada);
        EXPECT_NE(r.motivo.find("fuera del modelo magnético"), std::string::npos) << r.motivo;
    }
    l.fecha = QDate(2026, 1, 1);
    l.latitud = 85.5;  // beside the north magnetic dip pole
    l.longitud = 140.0;
    EXPECT_FALSE(CalculaLectura(l).aceptada);
    l.latitud = 40;
    l.longitud = -3;
    l.zona = "Marte/Olympus";
    EXPECT_FALSE(CalculaLectura(l).aceptada);
}

TEST(DeclinacionBrujula, MeanSpreadAndTheCsvFile) {
    std::istringstream bien(
        "fecha,zona,latitud,longitud,rumbo\n"
        "2026-05-01,Europe/Madrid,40.4168,-3.7038,150\n\n"
        "2026-05-02,+02:00,40.4168,-3.7038,152\n");
    std::vector<TLecturaBrujula> v;
    std::string error;
    ASSERT_TRUE(LeeCsvBrujula(bien, v, error)) << error;
    ASSERT_EQ(v.size(), 2u);
    std::vector<TResultadoBrujula> r;
    for (const auto& l : v) r.push_back(CalculaLectura(l));
    const TResumenBrujula s = ResumeBrujula(r);
    EXPECT_EQ(s.aceptadas, 2);
    EXPECT_NEAR(s.media, (r[0].declinacion + r[1].declinacion) / 2, 1e-9);
    EXPECT_NEAR(s.dispersion, std::sqrt(2.0), 0.01);
    // a mean across due north of a southern wall: 179 and -179 average to 180
    std::vector<TResultadoBrujula> norte(2);
    norte[0] = {true, "", 179.0, 0};
    norte[1] = {true, "", -179.0, 0};
    EXPECT_NEAR(std::fabs(ResumeBrujula(norte).media), 180.0, 1e-9);
    const struct {
        const char* texto;
        const char* error;
    } malos[] = {
        {"fecha,hora,zona,latitud,longitud,rumbo\n", "línea 1: se esperaba la cabecera fecha,zona,latitud,longitud,rumbo"},
        {"fecha,zona,latitud,longitud,rumbo\n2026-05-01,Europe/Madrid,40,-3\n", "línea 2: se esperaban 5 campos"},
        {"fecha,zona,latitud,longitud,rumbo\n2026-05-01,Europe/Madrid,40,-3,400\n", "línea 2: rumbo no válido \"400\""},
        {"fecha,zona,latitud,longitud,rumbo\n2026-05-01,Nada/Nada,40,-3,100\n", "línea 2: zona no válida"},
    };
    for (const auto& c : malos) {
        std::istringstream e(c.texto);
        std::vector<TLecturaBrujula> w;
        EXPECT_FALSE(LeeCsvBrujula(e, w, error)) << c.texto;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // a line of any length is refused by its number, neither read to its end nor shown
    std::istringstream larga("fecha,zona,latitud,longitud,rumbo\n" + std::string(5000, '7') + "\n");
    std::vector<TLecturaBrujula> sinLeer;
    EXPECT_FALSE(LeeCsvBrujula(larga, sinLeer, error));
    EXPECT_EQ(error.rfind("línea 2: es demasiado larga", 0), 0u) << error;
    EXPECT_EQ(error.find("7777"), std::string::npos) << error;
}
