// SPDX-License-Identifier: GPL-3.0-or-later
// orvanto-cli --pared: a file of shadow observations written by hand. The angles mu were worked
// out from a second ephemeris for walls declining 35° west and 70° east.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "cli/Ejecuta.h"
#include "cli/Orden.h"

namespace fs = std::filesystem;

namespace {
class OrdenPared : public ConCarpeta {
protected:
    OrdenPared() : ConCarpeta("orvanto-pared") {}
    std::string Escribe(const std::string& texto) {
        const fs::path p = carpeta / "obs.csv";
        std::ofstream(p, std::ios::binary) << texto;
        return p.string();
    }
};
}  // namespace

TEST_F(OrdenPared, OneLinePerObservationAndTheMeanOfTheAccepted) {
    // Both sides of the October clock change, summer morning, a night and a sun behind the wall.
    const auto r = Ejecuta({"--pared", Escribe("fecha,hora,zona,latitud,longitud,mu\n"
                                               "2026-10-20,17:10,Europe/Madrid,40.4168,-3.7038,73.0635\n"
                                               "2026-10-27,16:10:00,Europe/Madrid,40.4168,-3.7038,74.4579\n"
                                               "2026-10-27,15:10,+00:00,40.4168,-3.7038,74.4579\n"
                                               "2026-06-10,03:00,Europe/Madrid,40.4168,-3.7038,40\n"
                                               "2026-06-10,16:00,+02:00,40.4168,-3.7038,200\n")});
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.errores, "");
    // The two ephemerides agree to a few thousandths of a degree: compare the numbers to 0.02.
    const std::regex forma(
        "(\\d+\\.\\d\\d) O\n(\\d+\\.\\d\\d) O\n(\\d+\\.\\d\\d) O\n"
        "rechazada: el sol está bajo el horizonte \\(altura del sol -25\\.\\d\\d°\\)\n"
        "rechazada: el sol quedaría detrás de la pared: no puede dar la sombra medida "
        "\\(altura del sol 61\\.\\d\\d°\\)\n"
        "media: (\\d+\\.\\d\\d) O, dispersión: 0\\.0\\d, observaciones: 3 de 5\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.salida, m, forma)) << r.salida;
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(std::stod(m[i].str()), 35.0, 0.02) << m[i].str();

    const auto este = Ejecuta({"--pared", Escribe("fecha,hora,zona,latitud,longitud,mu\n"
                                                  "2026-06-10,09:00,Europe/Madrid,40.4168,-3.7038,121.2421\n"
                                                  "2026-06-10,09:00,Europe/Madrid,40.4168,-3.7038,121.4421\n")});
    EXPECT_EQ(este.estado, 0);
    ASSERT_TRUE(std::regex_match(este.salida, m,
                                 std::regex("(\\d+\\.\\d\\d) E\n(\\d+\\.\\d\\d) E\n"
                                            "media: (\\d+\\.\\d\\d) E, dispersión: 0\\.14, observaciones: 2 de 2\n")))
        << este.salida;
    EXPECT_NEAR(std::stod(m[1].str()), 70.0, 0.02);
    EXPECT_NEAR(std::stod(m[2].str()), 69.8, 0.02);
    EXPECT_NEAR(std::stod(m[3].str()), 69.9, 0.02);
}

TEST_F(OrdenPared, WithNoneAcceptedThereIsNoMean) {
    const auto r = Ejecuta(
        {"--pared", Escribe("fecha,hora,zona,latitud,longitud,mu\n2026-06-10,03:00,Europe/Madrid,40.4,-3.7,40\n")});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.salida.rfind("rechazada: el sol está bajo el horizonte", 0), 0u) << r.salida;
    EXPECT_NE(r.salida.find("media: ninguna observación aceptada"), std::string::npos) << r.salida;
}

TEST_F(OrdenPared, ABadLineIsNamedAndNothingIsPrinted) {
    const std::string ruta = Escribe("fecha,hora,zona,latitud,longitud,mu\n"
                                     "2026-06-10,09:00,Europe/Madrid,40.4168,-3.7038,121.2\n"
                                     "2026-06-10,09:00,Europe/Madrid,40,4168,-3.7038,121.2\n");
    const auto r = Ejecuta({"--pared", ruta});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores, ruta + ": línea 3: se esperaban 6 campos separados por comas y hay 7\n");

    const auto falta = Ejecuta({"--pared", (carpeta / "no-existe.csv").string()});
    EXPECT_EQ(falta.estado, 2);
    EXPECT_NE(falta.errores.find("no-existe.csv"), std::string::npos);
    EXPECT_EQ(Ejecuta({"--pared", carpeta.string()}).estado, 2);
    EXPECT_EQ(Ejecuta({"--pared"}).estado, 64);
    EXPECT_EQ(Ejecuta({"--pared", ruta, "--png", "x.png"}).estado, 64);
}
