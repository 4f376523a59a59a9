#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/Orden.h"
#include "data/Datos.h"
#include "formulas/formulas.h"

namespace fs = std::filesystem;

namespace {
struct Resultado {
    int estado;
    std::string salida;
    std::string errores;
};

Resultado Ejecuta(std::vector<std::string> args) {
    ReiniciaDatos();
    CorreccionHoraria = 0.0;
    args.insert(args.begin(), "orvanto-cli");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int estado = EjecutaOrden(static_cast<int>(argv.size()), argv.data());
    Resultado r{estado, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return r;
}

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class LineaDeOrdenes : public ::testing::Test {
protected:
    fs::path carpeta;
    void SetUp() override {
        char plantilla[] = "/tmp/orvanto-cli-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
    }
    void TearDown() override { fs::remove_all(carpeta); }
};

TEST_F(LineaDeOrdenes, PrintsTheThreeResultBoxes) {
    auto r = Ejecuta({"EdLatitudUni=40", "EdLatitudDec=0", "EdDeclinacionUni=20", "WD=1", "EdAltura=100"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida, "   46.0418\n  -22.1760\n   31.0497\n");
    EXPECT_EQ(r.errores, "");
    r = Ejecuta({});
    EXPECT_EQ(r.salida, "   44.6000\n    0.0000\n   40.7450\n");
}

TEST_F(LineaDeOrdenes, ARejectedInputGivesItsMessageAndWritesNothing) {
    const fs::path sol = carpeta / "x.sol";
    auto r = Ejecuta({"EdLatitudUni=81", "--guarda", sol});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores, "LATITUD no valida. (Latitud debe ser menor que 80º)\n");
    EXPECT_FALSE(fs::exists(sol));
}

TEST_F(LineaDeOrdenes, MalformedCommandLines) {
    struct Caso { std::vector<std::string> args; } casos[] = {
        {{"EdNoExiste=1"}}, {{"WD=2"}}, {{"EdMes=tres"}}, {{"sinigual"}}, {{"--desconocida"}},
        {{"--png"}}, {{"--lienzo", "800"}}, {{"--lienzo", "0x10"}}, {{"--lienzo", "99999x10"}}};
    for (const auto& c : casos) {
        auto r = Ejecuta(c.args);
        EXPECT_EQ(r.estado, 64) << c.args[0];
        EXPECT_FALSE(r.errores.empty()) << c.args[0];
        EXPECT_EQ(r.salida, "") << c.args[0];
    }
}

TEST_F(LineaDeOrdenes, SlidersAndSpinBoxesAreBroughtIntoTheirRange) {
    const fs::path sol = carpeta / "rango.sol";
    auto r = Ejecuta({"EdMes=9", "EdPrecision2=1", "EdHoraInicio=0", "EdHoraFinal=$20", "--guarda", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(Datos.SeparacionMes, 4);
    EXPECT_EQ(Datos.Precision, 3);
    EXPECT_EQ(Datos.HoraInicio, -8);
    EXPECT_EQ(Datos.HoraFinal, 9);
}

TEST_F(LineaDeOrdenes, SavesAndOpensADesign) {
    const fs::path sol = carpeta / "diseno.sol";
    auto r = Ejecuta({"EdLatitudUni=40", "EdLatitudDec=5", "E=1", "EdLugar=Cádiz", "--guarda", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    ASSERT_EQ(fs::file_size(sol), 504u);
    const std::string guardado = Lee(sol);

    r = Ejecuta({"--abre", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_NEAR(Datos.Latitud, GradosARad(40.5), 1e-12);
    EXPECT_EQ(LeeCadena(Datos.Lugar), "Cádiz");
    EXPECT_EQ(Datos.LongitudEste, 1);
    // A field given after --abre wins over the file.
    r = Ejecuta({"--abre", sol, "EdLatitudUni=50"});
    EXPECT_NEAR(Datos.Latitud, GradosARad(50.5), 1e-12);
}

TEST_F(LineaDeOrdenes, AnUnreadableDesign) {
    const fs::path corto = carpeta / "corto.sol";
    std::ofstream(corto) << "0123456789";
    for (const fs::path& f : {corto, carpeta / "falta.sol"}) {
        auto r = Ejecuta({"--abre", f});
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.errores, "Fichero Corrompido !!!\n");
        EXPECT_EQ(r.salida, "");
    }
}

TEST_F(LineaDeOrdenes, AnOutputThatCannotBeWrittenLeavesNothingBehind) {
    const fs::path previo = carpeta / "previo.sol";
    auto r = Ejecuta({"--guarda", previo});
    ASSERT_EQ(r.estado, 0);
    const std::string antes = Lee(previo);
    fs::create_directory(carpeta / "carpeta.sol");
    r = Ejecuta({"EdLatitudUni=50", "--guarda", carpeta / "carpeta.sol"});
    EXPECT_EQ(r.estado, 3);
    EXPECT_NE(r.errores.find("carpeta.sol"), std::string::npos) << r.errores;
    r = Ejecuta({"EdLatitudUni=50", "--guarda", carpeta / "no-hay" / "x.sol"});
    EXPECT_EQ(r.estado, 3);
    EXPECT_NE(r.errores.find("x.sol"), std::string::npos) << r.errores;
    EXPECT_EQ(Lee(previo), antes);
    std::vector<std::string> nombres;
    for (const auto& e : fs::directory_iterator(carpeta)) nombres.push_back(e.path().filename());
    std::sort(nombres.begin(), nombres.end());
    EXPECT_EQ(nombres, (std::vector<std::string>{"carpeta.sol", "previo.sol"}));
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
