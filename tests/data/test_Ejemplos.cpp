// SPDX-License-Identifier: GPL-3.0-or-later
// The example designs shipped with the program: each opens, computes and describes its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "RegistroPrueba.h"

namespace fs = std::filesystem;

namespace {
std::vector<fs::path> Ejemplos() {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(fs::path(ORVANTO_FUENTES) / "examples"))
        if (e.path().extension() == ".sol") r.push_back(e.path());
    return r;
}

struct TLugar {
    const char* fichero;
    const char* lugar;
    double latitud;   // degrees, north positive
    double longitud;  // degrees, east positive
};

// Where each example's place really is (to a tenth of a degree or so).
const TLugar Lugares[] = {
    {"ejemplo.sol", "Turín", 45.07, 7.69},
    {"sydney.sol", "Sídney", -33.87, 151.21},
};
}  // namespace

TEST(Ejemplos, EveryExampleOpensAndComputesWithoutAMessage) {
    const auto ejemplos = Ejemplos();
    ASSERT_FALSE(ejemplos.empty());
    std::vector<std::string> mensajes;
    const auto anterior = EstableceFuncionMensaje([&](const std::string& m) { mensajes.push_back(m); });
    for (const auto& f : ejemplos) {
        SCOPED_TRACE(f.filename().string());
        ReiniciaDatos();
        ASSERT_NO_THROW(LeeFicheroSol(f.string()));
        TParametrosReloj p;
        CopiaDatosAParametros(p);
        EXPECT_TRUE(CalculaReloj(p));
        EXPECT_FALSE(p.EdGnomon.empty());
    }
    EstableceFuncionMensaje(anterior);
    EXPECT_TRUE(mensajes.empty()) << mensajes.front();
}

TEST(Ejemplos, EachPlaceIsOnTheRightSideOfGreenwich) {
    for (const TLugar& l : Lugares) {
        SCOPED_TRACE(l.fichero);
        ReiniciaDatos();
        LeeFicheroSol((fs::path(ORVANTO_FUENTES) / "examples" / l.fichero).string());
        EXPECT_EQ(LeeCadena(Datos.Lugar), l.lugar);
        // what the window shows and what the computation uses must agree
        TParametrosReloj p;
        CopiaDatosAParametros(p);
        EXPECT_EQ(p.E, l.longitud > 0);
        ASSERT_TRUE(CalculaReloj(p));
        const double longitud = Datos.Longitud;
        const double latitud = (DatosMundo.Sur ? -1 : 1) * Datos.Latitud * 180.0 / 3.14159265358979323846;
        EXPECT_NEAR(longitud, l.longitud, 0.1);
        EXPECT_NEAR(latitud, l.latitud, 0.5);
    }
}
