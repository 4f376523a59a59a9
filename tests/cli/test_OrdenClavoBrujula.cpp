// SPDX-License-Identifier: GPL-3.0-or-later
// orvanto-cli --clavo and --brujula: the lines scripts read, the mean, and the exit statuses.
// The marks are made by the 3-D model of a wall declining 35° west under the program's own sun
// (the toolcalc tests hold both methods against independent ones).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "cli/Ejecuta.h"
#include "cli/Orden.h"
#include "formulas/formulas.h"
#include "drawing/Modelo3DPlano.h"
#include "toolcalc/DeclinacionBrujula.h"
#include "toolcalc/DeclinacionPared.h"

namespace fs = std::filesystem;

namespace {
class OrdenClavo : public ConCarpeta {
protected:
    OrdenClavo() : ConCarpeta("orvanto-clavo") {}
    std::string Escribe(const std::string& texto) {
        const fs::path p = carpeta / "marcas.csv";
        std::ofstream(p, std::ios::binary) << texto;
        return p.string();
    }
};

// The line of a mark at that wristwatch time on the wall, for a nail of 120 mm.
std::string Marca(const char* hora) {
    TObservacionPared o;
    o.fecha = QDate(2026, 10, 20);
    o.hora = QTime::fromString(hora, "HH:mm");
    o.zona = "Europe/Madrid";
    o.latitud = 40.4168;
    o.longitud = -3.7038;
    o.mu = 90;
    const TResultadoPared sol = CalculaObservacion(o);
    const double b = sol.azimut * Pi / 180, h = sol.altura * Pi / 180;
    const TV s{-std::sin(b) * std::cos(h), -std::cos(b) * std::cos(h), std::sin(h)};
    const TPlanoModelo m{40.4168, -35.0, 0.0, 0.0, 0.0, 120.0};
    TPunto2 p{};
    EXPECT_TRUE(m.Sombra(s, p));
    char linea[160];
    std::snprintf(linea, sizeof linea, "2026-10-20,%s,Europe/Madrid,40.4168,-3.7038,120,%.3f,%.3f\n", hora, p.x, p.y);
    return linea;
}
}  // namespace

TEST_F(OrdenClavo, EachMarksPlaneThenTheMean) {
    const auto r = Ejecuta({"--clavo", Escribe("fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n" + Marca("14:30") +
                                               Marca("16:00") + "2026-10-20,03:00,Europe/Madrid,40.4,-3.7,120,1,1\n")});
    EXPECT_EQ(r.estado, 0) << r.errores;
    const std::regex forma(
        "(\\d+\\.\\d\\d) O (-?\\d+\\.\\d\\d) \\(\\d+\\.\\d\\d° por mm\\)\n"
        "(\\d+\\.\\d\\d) O (-?\\d+\\.\\d\\d) \\(\\d+\\.\\d\\d° por mm\\)\n"
        "rechazada: el sol está bajo el horizonte \\(altura del sol -\\d+\\.\\d\\d°\\)\n"
        "media: (\\d+\\.\\d\\d) O (-?\\d+\\.\\d\\d), dispersión: 0\\.0\\d 0\\.0\\d, marcas: 2 de 3\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.salida, m, forma)) << r.salida;
    for (int i : {1, 3, 5}) EXPECT_NEAR(std::stod(m[i].str()), 35.0, 0.01) << m[i].str();
    for (int i : {2, 4, 6}) EXPECT_NEAR(std::stod(m[i].str()), 0.0, 0.01) << m[i].str();

    // None accepted: the mean says so, exit status 1; a malformed line: its number, status 1,
    // nothing printed; a file that cannot be read: status 2.
    auto n = Ejecuta({"--clavo", Escribe("fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n"
                                         "2026-10-20,03:00,Europe/Madrid,40.4,-3.7,120,1,1\n")});
    EXPECT_EQ(n.estado, 1);
    EXPECT_EQ(n.salida.substr(n.salida.find("media")), "media: ninguna marca aceptada, 0 de 1\n");
    n = Ejecuta({"--clavo", Escribe("fecha,hora,zona,latitud,longitud,largo,derecha,abajo\n" + Marca("14:30") +
                                    "2026-10-20,14:30,Europe/Madrid,40.4,-3.7,0,1,1\n")});
    EXPECT_EQ(n.estado, 1);
    EXPECT_EQ(n.salida, "");
    EXPECT_NE(n.errores.find("línea 3: largo no válido"), std::string::npos) << n.errores;
    n = Ejecuta({"--clavo", (carpeta / "no-existe.csv").string()});
    EXPECT_EQ(n.estado, 2);
    n = Ejecuta({"--clavo", "a.csv", "b.csv"});
    EXPECT_EQ(n.estado, 64);
}

TEST_F(OrdenClavo, CompassReadingsWithTheMagneticDeclinationApplied) {
    double magnetica = 0;
    std::string motivo;
    ASSERT_TRUE(DeclinacionMagnetica(AnioDecimal(QDate(2026, 5, 1), "Europe/Madrid"), 40.4168, -3.7038, magnetica, motivo));
    // the face looks to 215° true: the wall declines 35° west
    char rumbo[32];
    std::snprintf(rumbo, sizeof rumbo, "%.4f", 215.0 - magnetica);
    const auto r = Ejecuta({"--brujula", Escribe(std::string("fecha,zona,latitud,longitud,rumbo\n") +
                                                 "2026-05-01,Europe/Madrid,40.4168,-3.7038," + rumbo + "\n" +
                                                 "2031-05-01,Europe/Madrid,40.4168,-3.7038,200\n")});
    EXPECT_EQ(r.estado, 0) << r.errores;
    const std::regex forma(
        "(\\d+\\.\\d\\d) O, magnética: (\\d+\\.\\d\\d) ([EO])\n"
        "rechazada: la fecha queda fuera del modelo magnético WMM2025 \\(de 2025 a 2029\\)\n"
        "media: (\\d+\\.\\d\\d) O, dispersión: 0\\.00, lecturas: 1 de 2\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.salida, m, forma)) << r.salida;
    EXPECT_EQ(m[1].str(), "35.00");
    EXPECT_NEAR(std::stod(m[2].str()) * (m[3].str() == "O" ? -1 : 1), magnetica, 0.006);
    const auto n = Ejecuta({"--brujula", Escribe("fecha,zona,latitud,longitud\n")});
    EXPECT_EQ(n.estado, 1);
    EXPECT_NE(n.errores.find("línea 1: se esperaba la cabecera fecha,zona,latitud,longitud,rumbo"), std::string::npos);
}
