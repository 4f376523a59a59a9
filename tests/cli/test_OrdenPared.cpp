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
#include "toolcalc/DeclinacionPared.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A line is read only up to a bound: a longer one (or a file that never ends a line) is named
// by its number, its content not shown, and nothing more of the file is read.
TEST_F(OrdenPared, ALineLongerThanTheBoundIsNamedAndNotEchoed) {
    const std::string cabecera = "fecha,hora,zona,latitud,longitud,mu\n";
    const std::string bien = "2026-06-10,09:00,Europe/Madrid,40.4168,-3.7038,121.2\n";
    const struct Caso {
        std::string texto;
        int linea;
    } casos[] = {
        {cabecera + bien + std::string(3000000, 'a') + "\n" + bien, 3},
        {cabecera + std::string(LineaMaximaPared + 1, 'x'), 2},
        {std::string(5000000, '\0'), 1},  // as a device of zeros gives them
    };
    for (const Caso& c : casos) {
        const auto r = Ejecuta({"--pared", Escribe(c.texto)});
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.salida, "");
        EXPECT_EQ(r.errores, carpeta.string() + "/obs.csv: línea " + std::to_string(c.linea) +
                                 ": es demasiado larga (más de 1024 caracteres)\n");
    }
    // At the bound it is still a line, read and judged.
    const auto r = Ejecuta({"--pared", Escribe(cabecera + bien.substr(0, bien.size() - 1) + std::string(LineaMaximaPared - bien.size() + 1, ' ') + "\n")});
    EXPECT_EQ(r.estado, 0) << r.errores;
}

// A FIFO nobody writes to is refused at once, naming it and why; one with a writer is read.
TEST_F(OrdenPared, AFifoIsReadWhileItsWriterLivesAndRefusedWithoutOne) {
    const fs::path tubo = carpeta / "tubo.csv";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    std::string errores;
    const int estado = EjecutaEnHijo({"--pared", tubo}, [] { ::alarm(10); }, errores);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 2) << estado;
    EXPECT_EQ(errores, "No se puede leer \"" + tubo.string() + "\": nadie escribe en la tubería\n");
    const pid_t escritor = ::fork();
    if (escritor == 0) {
        std::ofstream(tubo) << "fecha,hora,zona,latitud,longitud,mu\n2026-06-10,09:00,Europe/Madrid,40.4168,-3.7038,121.2\n";
        ::_exit(0);
    }
    const auto r = Ejecuta({"--pared", tubo.string()});
    ::waitpid(escritor, nullptr, 0);
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_NE(r.salida.find("observaciones: 1 de 1"), std::string::npos) << r.salida;
}

// A field the file brings is echoed with its control characters escaped: the file cannot set
// the terminal's title or clear its screen.
TEST_F(OrdenPared, AFileFieldIsEchoedWithItsControlCharactersEscaped) {
    struct Caso {
        const char* linea;
        const char* esperado;
    } casos[] = {
        {"\x1b]0;PWNED\x07\x1b[2J,09:00,Europe/Madrid,40,-3,90", "fecha no válida \"\\x1b]0;PWNED\\x07\\x1b[2J\""},
        {"2026-06-10,\x1b[31m9,Europe/Madrid,40,-3,90", "hora no válida \"\\x1b[31m9\""},
        {"2026-06-10,09:00,Mars\r/Base,40,-3,90", "zona no válida \"Mars\\x0d/Base\""},
        {"2026-06-10,09:00,Europe/Madrid,4\x7f" "0,-3,90", "latitud no válida \"4\\x7f0\""},
        {"2026-06-10,09:00,Europe/Madrid,40,\xc2\x9b" "2J,90", "longitud no válida \"\\xc2\\x9b2J\""},
        {"2026-06-10,09:00,Europe/Madrid,40,-3,ángulo\x08", "ángulo mu no válido \"ángulo\\x08\""},
    };
    for (const Caso& c : casos) {
        const auto r = Ejecuta({"--pared", Escribe(std::string("fecha,hora,zona,latitud,longitud,mu\n") + c.linea + "\n")});
        EXPECT_EQ(r.estado, 1) << c.esperado;
        EXPECT_NE(r.errores.find(c.esperado), std::string::npos) << r.errores;
        for (const char ch : r.errores)
            EXPECT_FALSE((static_cast<unsigned char>(ch) < 0x20 && ch != '\n') || ch == 0x7f) << r.errores;
        EXPECT_EQ(r.errores.find("\xc2\x9b"), std::string::npos) << r.errores;
    }
}

// Standard input that cannot go back (a pipe) gives what the same file gives.
TEST_F(OrdenPared, StandardInputGivesWhatTheFileGives) {
    const std::string texto = "fecha,hora,zona,latitud,longitud,mu\n"
                              "2026-06-10,03:00,Europe/Madrid,40.4,-3.7,40\n"
                              "2026-06-10,09:00,Europe/Madrid,40.4168,-3.7038,121.2\n";
    const auto deFichero = Ejecuta({"--pared", Escribe(texto)});
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t escritor = ::fork();
    if (escritor == 0) {
        ::close(tubo[0]);
        const bool bien = ::write(tubo[1], texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
        ::_exit(bien ? 0 : 1);
    }
    ::close(tubo[1]);
    const int entrada = ::dup(STDIN_FILENO);
    ::dup2(tubo[0], STDIN_FILENO);
    ::close(tubo[0]);
    const auto deTubo = Ejecuta({"--pared", "-"});
    ::dup2(entrada, STDIN_FILENO);
    ::close(entrada);
    ::waitpid(escritor, nullptr, 0);
    EXPECT_EQ(deFichero.estado, 0);
    EXPECT_EQ(deTubo.estado, 0) << deTubo.errores;
    EXPECT_EQ(deTubo.salida, deFichero.salida);
    EXPECT_NE(deTubo.salida.find("observaciones: 1 de 2"), std::string::npos) << deTubo.salida;
}
