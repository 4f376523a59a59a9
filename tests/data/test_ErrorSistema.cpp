// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons that file messages give are Spanish, whatever language the machine speaks.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "data/ErrorSistema.h"
#include "data/FicheroSol.h"
#include "data/Diseno.h"

namespace fs = std::filesystem;

namespace {
class ErrorSistema : public ::testing::Test {
protected:
    fs::path carpeta;
    void SetUp() override {
        char plantilla[] = "/tmp/orvanto-errores-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
    }
    void TearDown() override { fs::remove_all(carpeta); }
};

std::string MensajeDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const EErrorES& e) {
        return e.what();
    }
    return {};
}
}  // namespace

// Each case fails the same way for root and for any other user.
TEST_F(ErrorSistema, FileMessagesCarryTheSpanishReason) {
    std::ofstream(carpeta / "fichero") << "x";
    fs::create_directory(carpeta / "carpeta");
    TDiseno diseno;
    struct TCaso {
        const char* nombre;
        std::function<void()> accion;
        std::string razon;
    } casos[] = {
        {"save into a folder that does not exist",
         [&] { GrabaFicheroSol((carpeta / "falta" / "r.sol").string(), TDiseno{}); }, "No existe el fichero o la carpeta"},
        {"save under a plain file taken for a folder",
         [&] { GrabaFicheroSol((carpeta / "fichero" / "r.sol").string(), TDiseno{}); }, "No es una carpeta"},
        {"save over a folder", [&] { GrabaFicheroSol((carpeta / "carpeta").string(), TDiseno{}); }, "Es una carpeta"},
        {"open a design that does not exist",
         [&] { LeeFicheroSol((carpeta / "nada.sol").string(), diseno); }, "No existe el fichero o la carpeta"},
        {"open a folder as a design", [&] { LeeFicheroSol((carpeta / "carpeta").string(), diseno); }, "Es una carpeta"},
        {"write onto a full disk", [] { EscribeFicheroSeguro("/dev/full", std::string(504, 'x')); },
         "No queda espacio en el dispositivo"},
    };
    // even where the C library would answer in English, or in another language
    std::setlocale(LC_ALL, "C");
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string m = MensajeDe(c.accion);
        EXPECT_NE(m.find(": " + c.razon), std::string::npos) << m;
        EXPECT_EQ(m.find("No such"), std::string::npos) << m;
        EXPECT_EQ(m.find("directory"), std::string::npos) << m;
    }
}

TEST(ErrorSistemaTexto, AnUnknownValueIsNamedByItsNumber) {
    EXPECT_EQ(TextoErrorSistema(4242), "error del sistema 4242");
    EXPECT_EQ(TextoErrorSistema(EACCES), "Permiso denegado");
}
