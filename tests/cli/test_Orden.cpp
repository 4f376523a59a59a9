// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/Ejecuta.h"
#include "cli/Orden.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/Geometria.h"
#include "data/Mensajes.h"

#include <zlib.h>
#include "RegistroPruebaDibujo.h"

namespace fs = std::filesystem;

namespace {

class CommandLine : public ConCarpeta {
protected:
    CommandLine() : ConCarpeta("orvanto-cli") {}
};

TEST_F(CommandLine, PrintsTheThreeResultBoxes) {
    auto r = Ejecuta({"EdLatitudUni=40", "EdLatitudDec=0", "EdDeclinacionUni=20", "WD=1", "EdAltura=100"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida, "   46.0418\n  -22.1760\n   31.0497\n");
    EXPECT_EQ(r.errores, "");
    r = Ejecuta({});
    EXPECT_EQ(r.salida, "   44.6000\n    0.0000\n   40.7450\n");
}

TEST_F(CommandLine, ARejectedInputGivesItsMessageAndWritesNothing) {
    const fs::path sol = carpeta / "x.sol";
    auto r = Ejecuta({"EdLatitudUni=81", "--guarda", sol});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(r.errores, "LATITUD no valida. (Latitud debe ser menor que 80º)\n");
    EXPECT_FALSE(fs::exists(sol));
}

TEST_F(CommandLine, MalformedCommandLines) {
    struct Caso { std::vector<std::string> args; } casos[] = {
        {{"EdNoExiste=1"}}, {{"WD=2"}}, {{"EdMes=tres"}}, {{"sinigual"}}, {{"--desconocida"}},
        {{"--png"}}, {{"--lienzo", "800"}}, {{"--lienzo", "0x10"}}, {{"--lienzo", "99999x10"}},
        {{"--lienzo", "20001x10"}}};
    for (const auto& c : casos) {
        auto r = Ejecuta(c.args);
        EXPECT_EQ(r.estado, 64) << c.args[0];
        EXPECT_FALSE(r.errores.empty()) << c.args[0];
        EXPECT_EQ(r.salida, "") << c.args[0];
    }
}

// A script whose variable is unset passes an empty name: that is no file, not "no option".
TEST_F(CommandLine, AnEmptyFileNameIsAMalformedCommandLine) {
    const TEnIngles ingles;
    const fs::path sol = carpeta / "x.sol";
    for (const std::string opcion : {"--abre", "--guarda", "--png", "--pdf", "--dxf", "--plantilla", "--svg"}) {
        auto r = Ejecuta({opcion, "", "--guarda", sol});
        EXPECT_EQ(r.estado, 64) << opcion;
        EXPECT_NE(r.errores.find("Empty file name after " + opcion), std::string::npos) << r.errores;
        EXPECT_EQ(r.salida, "") << opcion;
    }
    EXPECT_TRUE(fs::is_empty(carpeta));
}

// Each output writes the format its name says, whatever the option, or refuses the name
// before anything is computed or written; a name without an extension takes the option's own.
TEST_F(CommandLine, EveryOutputWritesTheFormatItsNameSays) {
    struct Caso {
        std::string opcion, nombre, comienzo;  // comienzo empty: refused
    } casos[] = {
        {"--png", "a.png", "\x89PNG"},       {"--png", "a.pdf", ""},        {"--png", "a.PNG", "\x89PNG"},
        {"--pdf", "a.pdf", "%PDF-"},          {"--pdf", "a.svg", ""},        {"--dxf", "a.dxf", "    0\r\nSECTION"},
        {"--dxf", "a.pdf", ""},               {"--plantilla", "a.pdf", "%PDF-"}, {"--plantilla", "a.svg", "<?xml"},
        {"--plantilla", "a.dxf", ""},         {"--svg", "a.svg", "<?xml"},   {"--svg", "a.pdf", "%PDF-"},
        {"--svg", "a.png", ""},               {"--cad", "a.dxf", "999\ndxflib"}, {"--cad", "a.svg", ""},
        {"--estilo", "a.pdf", "%PDF-"},       {"--estilo", "a.svg", "<?xml"}, {"--estilo", "a.DXF", "999\ndxflib"},
        {"--estilo", "a.png", ""},            {"--estilo", "sin-extension", "%PDF-"}, {"--svg", "sin-extension", "<?xml"},
        {"--guarda", "a.png", ""},
    };
    for (const Caso& c : casos) {
        const fs::path f = carpeta / c.nombre;
        const fs::path otro = carpeta / "antes.png";
        // The refusal comes before the outputs named first.
        const auto r = Ejecuta({"EdAltura=20", "EdAnchura=30", "--png", otro, c.opcion, f});
        if (c.comienzo.empty()) {
            EXPECT_EQ(r.estado, 64) << c.opcion << " " << c.nombre;
            EXPECT_NE(r.errores.find(f.string()), std::string::npos) << r.errores;
            EXPECT_NE(r.errores.find(c.opcion), std::string::npos) << r.errores;
            EXPECT_EQ(r.salida, "");
            EXPECT_TRUE(fs::is_empty(carpeta)) << c.opcion << " " << c.nombre;
        } else {
            ASSERT_EQ(r.estado, 0) << c.opcion << " " << c.nombre << r.errores;
            EXPECT_EQ(Lee(f).substr(0, c.comienzo.size()), c.comienzo) << c.opcion << " " << c.nombre;
        }
        fs::remove_all(carpeta);
        fs::create_directory(carpeta);
    }
}

TEST_F(CommandLine, SlidersAndSpinBoxesAreBroughtIntoTheirRange) {
    const fs::path sol = carpeta / "rango.sol";
    auto r = Ejecuta({"EdMes=9", "EdPrecision2=1", "EdHoraInicio=0", "EdHoraFinal=$20", "--guarda", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(Datos.SeparacionMes, 4);
    EXPECT_EQ(Datos.Precision, 3);
    EXPECT_EQ(Datos.HoraInicio, -8);
    EXPECT_EQ(Datos.HoraFinal, 9);
}

TEST_F(CommandLine, SavesAndOpensADesign) {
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

TEST_F(CommandLine, DecimalsAsTypedAndAnOldDesignThatReadsThemDifferently) {
    // "05" is five hundredths: the stylar angle of a south wall is the colatitude.
    auto r = Ejecuta({"EdLatitudUni=40", "EdLatitudDec=05"});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.Lineas().at(0), "   49.9500");
    EXPECT_EQ(r.errores, "");
    // A design saved when "05" was half a degree: its record still holds 40.5.
    const fs::path sol = carpeta / "antiguo.sol";
    r = Ejecuta({"EdLatitudUni=40", "EdLatitudDec=5", "--guarda", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    std::string bytes = Lee(sol);
    TDatosReloj d;
    std::memcpy(&d, bytes.data(), sizeof d);
    PonCadena(d.LatitudDec, "05");
    std::ofstream(sol, std::ios::binary).write(reinterpret_cast<const char*>(&d), sizeof d);
    const std::string antes = Lee(sol);
    r = Ejecuta({"--abre", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    // said once, with both values, and the new reading computed
    EXPECT_NE(r.errores.find("Latitud: decimales \"05\", antes 40.5°, ahora 40.05°"), std::string::npos) << r.errores;
    EXPECT_EQ(r.errores.find("Latitud:"), r.errores.rfind("Latitud:"));
    EXPECT_EQ(r.Lineas().at(0), "   49.9500");
    EXPECT_NEAR(Datos.Latitud, GradosARad(40.05), 1e-12);
    // the file keeps its bytes until it is saved
    EXPECT_EQ(Lee(sol), antes);
    {
        TEnIngles ingles;
        r = Ejecuta({"--abre", sol});
        EXPECT_NE(r.errores.find("Latitude: decimals \"05\", before 40.5°, now 40.05°"), std::string::npos) << r.errores;
    }
    // A design written with the decimals as typed says nothing.
    r = Ejecuta({"--abre", sol, "--guarda", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    r = Ejecuta({"--abre", sol});
    EXPECT_EQ(r.errores.find("Latitud:"), std::string::npos) << r.errores;
}

// A size below zero is refused as a zero one is, typed or from a file, before anything is
// drawn or written.
TEST_F(CommandLine, ANegativeSizeIsRefusedTypedOrFromAFile) {
    const fs::path png = carpeta / "r.png";
    for (const char* campo : {"EdAltura=-100", "EdAltura=-2147483648", "EdAnchura=-140"}) {
        const auto r = Ejecuta({campo, "--png", png});
        EXPECT_EQ(r.estado, 1) << campo;
        EXPECT_EQ(r.errores, std::string(Mensaje::Generico) + "\n") << campo;
        EXPECT_EQ(r.salida, "") << campo;
        EXPECT_FALSE(fs::exists(png)) << campo;
    }
    const fs::path sol = carpeta / "negativo.sol";
    ASSERT_EQ(Ejecuta({"--guarda", sol}).estado, 0);
    std::string bytes = Lee(sol);
    TDatosReloj d;
    std::memcpy(&d, bytes.data(), sizeof d);
    d.Altura = -5.0;
    std::memcpy(bytes.data(), &d, sizeof d);
    std::ofstream(sol, std::ios::binary) << bytes;
    const auto r = Ejecuta({"--abre", sol, "--png", png});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores, std::string(Mensaje::Generico) + "\n");
    EXPECT_FALSE(fs::exists(png));
}

// Runs the command line in a child that an alarm ends, so that a run that waits for ever
// fails instead of hanging: its status (-1 when it did not end by itself) and its messages.
Resultado EjecutaConPlazo(const std::vector<std::string>& args, bool comoNadie = false) {
    std::string errores;
    const int estado = EjecutaEnHijo(
        args,
        [comoNadie] {
            ::alarm(10);
            if (comoNadie && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        },
        errores);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, "", errores};
}

// The program's own line, then which file and why, in the user's language; a name's control
// characters escaped. A FIFO nobody writes to is refused at once.
TEST_F(CommandLine, AnUnreadableDesignIsNamedWithItsReason) {
    const fs::path corto = carpeta / "corto.sol", tubo = carpeta / "tubo.sol";
    std::ofstream(corto) << "0123456789";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0666), 0);
    const struct Caso {
        fs::path fichero;
        const char *espanol, *ingles;
    } casos[] = {
        {corto, "No se puede leer \"%1\": tiene 10 bytes y un diseño necesita al menos 504",
         "Cannot read \"%1\": it has 10 bytes and a design needs at least 504"},
        {carpeta / "falta.sol", "No se puede abrir \"%1\": No existe el fichero o la carpeta",
         "Cannot open \"%1\": No such file or folder"},
        {carpeta, "No se puede leer \"%1\": Es una carpeta", "Cannot read \"%1\": Is a folder"},
        {tubo, "No se puede leer \"%1\": nadie escribe en la tubería", "Cannot read \"%1\": nobody is writing to the pipe"},
        {carpeta / "\x1b]0;x\a.sol", "No se puede abrir \"%1\": No existe el fichero o la carpeta",
         "Cannot open \"%1\": No such file or folder"},
    };
    for (const Caso& c : casos) {
        std::string nombre = c.fichero.string();
        if (const auto e = nombre.find('\x1b'); e != std::string::npos) nombre.replace(e, 1, "\\x1b");
        if (const auto a = nombre.find('\a'); a != std::string::npos) nombre.replace(a, 1, "\\x07");
        for (bool ingles : {false, true}) {
            std::string esperado = QString::fromUtf8(ingles ? c.ingles : c.espanol).arg(QString::fromStdString(nombre)).toStdString();
            esperado = std::string(ingles ? "Corrupt file!" : "Fichero Corrompido !!!") + "\n" + esperado + "\n";
            Resultado r;
            if (ingles) {
                const TEnIngles enIngles;
                r = EjecutaConPlazo({"--abre", c.fichero});
            } else {
                r = EjecutaConPlazo({"--abre", c.fichero});
            }
            EXPECT_EQ(r.estado, 2) << c.fichero;
            EXPECT_EQ(r.errores, esperado) << c.fichero;
        }
    }
    EXPECT_TRUE(fs::is_fifo(tubo));
}

// A design streamed through a FIFO by a writer already waiting on it is read whole.
TEST_F(CommandLine, ADesignFromAFifoWithItsWriterIsRead) {
    const fs::path tubo = carpeta / "tubo.sol";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    const std::string bytes = Lee(fs::path(ORVANTO_FUENTES) / "examples" / "ejemplo.sol");
    ASSERT_GE(bytes.size(), 504u);
    const pid_t escritor = ::fork();
    if (escritor == 0) {
        std::ofstream f(tubo, std::ios::binary);
        f << bytes;
        f.close();
        ::_exit(f.good() ? 0 : 1);
    }
    const Resultado r = EjecutaConPlazo({"--abre", tubo});
    int estado = 0;
    ::waitpid(escritor, &estado, 0);
    EXPECT_EQ(r.estado, 0) << r.errores;
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the writer found nobody reading";
}

// Another user's FIFO in the way of an output is never waited on: refused at once when
// nobody reads it, and in a shared sticky folder whatever reads it. The user's own FIFO is
// the stream asked for.
TEST_F(CommandLine, AnotherUsersFifoIsNeverWaitedOn) {
    const fs::path tubo = carpeta / "tubo.pdf";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0666), 0);
    ::chmod(tubo.c_str(), 0666);
    fs::permissions(carpeta, fs::perms(0755));
    if (::geteuid() == 0) {
        // nobody runs the program: the FIFO is root's
        Resultado r = EjecutaConPlazo({"--pdf", tubo}, true);
        EXPECT_EQ(r.estado, 3) << r.errores;
        EXPECT_NE(r.errores.find("\"" + tubo.string() + "\": nadie lee de la tubería"), std::string::npos) << r.errores;
        // In a shared folder the FIFO of another is refused even with a reader.
        fs::permissions(carpeta, fs::perms(01777));
        ASSERT_EQ(::chown(tubo.c_str(), 65534, 65534), 0);
        const pid_t lector = ::fork();
        if (lector == 0) {
            const int fd = ::open(tubo.c_str(), O_RDONLY);
            char b[4096];
            while (::read(fd, b, sizeof b) > 0) {
            }
            ::_exit(0);
        }
        r = EjecutaConPlazo({"--pdf", tubo});
        EXPECT_EQ(r.estado, 3) << r.errores;
        EXPECT_NE(r.errores.find("es una tubería de otro usuario en una carpeta compartida"), std::string::npos) << r.errores;
        const int w = ::open(tubo.c_str(), O_WRONLY);  // lets the reader end
        ::close(w);
        ::waitpid(lector, nullptr, 0);
    } else {
        GTEST_SKIP() << "another user's FIFO needs root to make";
    }
    EXPECT_TRUE(fs::is_fifo(tubo));
}

TEST_F(CommandLine, AnOutputThatCannotBeWrittenLeavesNothingBehind) {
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
// Runs the command line as an unprivileged user in a child process (root ignores folder
// permissions). Returns the child's exit status and what it wrote to standard error.
Resultado EjecutaSinPrivilegios(const std::vector<std::string>& args) {
    std::string errores;
    const int estado = EjecutaEnHijo(
        args, [] { if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99); }, errores);
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, "", errores};
}

std::vector<std::string> Nombres(const fs::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename());
    std::sort(r.begin(), r.end());
    return r;
}

// Every output kind, on every way a disk can refuse it: the previous file stays byte for
// byte, nothing else is left behind, and the message names the file.
TEST_F(CommandLine, FailingDisksLeaveThePreviousFileIntact) {
    const std::vector<std::string> opciones = {"--png", "--pdf", "--dxf", "--plantilla", "--svg", "--guarda"};
    const fs::perms abierta = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(carpeta, abierta);
    for (const std::string& opcion : opciones) {
        const std::string nombre = "salida" + opcion.substr(2);
        const fs::path previo = carpeta / nombre;
        const std::string antes = "contenido anterior de " + nombre;
        std::ofstream(previo, std::ios::binary) << antes;
        fs::permissions(previo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read);

        // A folder and a file that nobody may write into: read-only for their owner too (a
        // file of the user's own in such a folder is written in place), and run as an
        // unprivileged user, since root writes anyway.
        fs::permissions(previo, fs::perms(0444));
        fs::permissions(carpeta, fs::perms(0555));
        Resultado r = EjecutaSinPrivilegios({opcion, previo});
        fs::permissions(carpeta, abierta);
        fs::permissions(previo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                    fs::perms::others_read);
        EXPECT_EQ(r.estado, 3) << opcion << r.errores;
        EXPECT_NE(r.errores.find(previo.string()), std::string::npos) << opcion << r.errores;
        EXPECT_EQ(Lee(previo), antes) << opcion;

        // A file where a folder should be, on the way to the file.
        r = Ejecuta({opcion, (previo / "x").string()});
        EXPECT_EQ(r.estado, 3) << opcion;
        EXPECT_NE(r.errores.find(previo.string() + "/x"), std::string::npos) << opcion << r.errores;

        // A full device.
        if (fs::exists("/dev/full")) {
            r = Ejecuta({opcion, "/dev/full"});
            EXPECT_EQ(r.estado, 3) << opcion;
            EXPECT_NE(r.errores.find("/dev/full"), std::string::npos) << opcion << r.errores;
        }

        // A name that a folder already holds.
        const fs::path carpetaOcupada = carpeta / ("ocupado" + opcion.substr(2));
        fs::create_directory(carpetaOcupada);
        r = Ejecuta({opcion, carpetaOcupada});
        EXPECT_EQ(r.estado, 3) << opcion;
        EXPECT_NE(r.errores.find(carpetaOcupada.filename().string()), std::string::npos) << opcion << r.errores;
        EXPECT_TRUE(fs::is_directory(carpetaOcupada));
        EXPECT_TRUE(fs::is_empty(carpetaOcupada));
    }
    EXPECT_EQ(Nombres(carpeta),
              (std::vector<std::string>{"ocupadodxf", "ocupadoguarda", "ocupadopdf", "ocupadoplantilla", "ocupadopng",
                                        "ocupadosvg", "salidadxf", "salidaguarda", "salidapdf", "salidaplantilla",
                                        "salidapng", "salidasvg"}));
}

TEST_F(CommandLine, OutputsAreWrittenWholeInTheOrderGiven) {
    const fs::path png = carpeta / "d.png", pdf = carpeta / "d.pdf", dxf = carpeta / "d.dxf",
                   sol = carpeta / "d.sol";
    std::ofstream(dxf) << "viejo";
    auto r = Ejecuta({"--lienzo", "900x600", "--png", png, "--dxf", dxf, "--pdf", pdf, "--guarda", sol});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(Lee(png).substr(1, 3), "PNG");
    EXPECT_EQ(Lee(pdf).substr(0, 5), "%PDF-");
    const std::string texto = Lee(dxf);
    EXPECT_EQ(texto.substr(0, 14), "    0\r\nSECTION");
    EXPECT_NE(texto.find("EOF"), std::string::npos);
    // The DXF came after the 900 x 600 screen drawing and before the page: the saved frame is
    // the page's, drawn last.
    EXPECT_GT(Datos.MarcoAlto, 600);
    EXPECT_EQ(fs::file_size(sol), 504u);
    EXPECT_EQ(Nombres(carpeta), (std::vector<std::string>{"d.dxf", "d.pdf", "d.png", "d.sol"}));
}
// The template is an output beside the others: it does not change the frame that the DXF and
// the saved record take from the last drawing.
TEST_F(CommandLine, TheTemplateLeavesTheOtherOutputsAsTheyWere) {
    const fs::path solo = carpeta / "solo.dxf", dxf = carpeta / "t.dxf", pdf = carpeta / "t.pdf",
                   svg = carpeta / "t.svg", sol1 = carpeta / "solo.sol", sol2 = carpeta / "t.sol";
    auto r = Ejecuta({"--dxf", solo, "--guarda", sol1});
    ASSERT_EQ(r.estado, 0) << r.errores;
    r = Ejecuta({"--plantilla", pdf, "--dxf", dxf, "--svg", svg, "--guarda", sol2});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(Lee(pdf).substr(0, 5), "%PDF-");
    EXPECT_NE(Lee(svg).find("<svg "), std::string::npos);
    EXPECT_EQ(Lee(dxf), Lee(solo));
    EXPECT_EQ(Lee(sol2), Lee(sol1));
}

TEST_F(CommandLine, ATemplateThatCannotBeMadeWritesNothing) {
    struct Caso {
        std::vector<std::string> campos;
        std::string opcion, mensaje;
    } casos[] = {
        {{"EdAltura=2500", "EdAnchura=900"}, "--svg", "La plantilla admite relojes de hasta 2000 cm de lado"},
        {{"EdAltura=2000", "EdAnchura=1500"}, "--plantilla", "no cabe en 1000 hojas"},
    };
    for (const Caso& c : casos) {
        const fs::path f = carpeta / "plantilla";
        std::vector<std::string> args = c.campos;
        args.push_back(c.opcion);
        args.push_back(f);
        const Resultado r = Ejecuta(args);
        EXPECT_EQ(r.estado, 3) << c.mensaje;
        EXPECT_NE(r.errores.find(c.mensaje), std::string::npos) << r.errores;
        EXPECT_NE(r.errores.find(f.string()), std::string::npos) << r.errores;
        EXPECT_FALSE(fs::exists(f)) << c.mensaje;
    }
    EXPECT_TRUE(fs::is_empty(carpeta));
}
// "-" is standard output: the same bytes as the file, and no result lines mixed into them.
TEST_F(CommandLine, ADashWritesTheOutputToStandardOutput) {
    for (const std::string opcion : {"--dxf", "--svg", "--png", "--pdf", "--guarda"}) {
        const fs::path f = carpeta / ("salida" + opcion.substr(2));
        auto r = Ejecuta({"EdLatitudUni=41", "--lienzo", "320x200", opcion, f});
        ASSERT_EQ(r.estado, 0) << r.errores;
        const std::string fichero = Lee(f);
        r = Ejecuta({"EdLatitudUni=41", "--lienzo", "320x200", opcion, "-"});
        ASSERT_EQ(r.estado, 0) << r.errores;
        EXPECT_EQ(r.errores, "");
        if (opcion == "--pdf") {
            // only the creation time may differ
            EXPECT_EQ(r.salida.size(), fichero.size());
            EXPECT_EQ(r.salida.substr(0, 5), "%PDF-");
        } else {
            EXPECT_EQ(r.salida, fichero) << opcion;
        }
    }
    EXPECT_FALSE(fs::exists("-"));
}

// The printed page needs no temporary folder: an unusable TMPDIR changes nothing.
TEST_F(CommandLine, ThePageNeedsNoTemporaryFolder) {
    const fs::path pdf = carpeta / "p.pdf";
    std::ofstream(pdf) << "un PDF anterior";
    const char* previo = std::getenv("TMPDIR");
    const std::string guardado = previo ? previo : "";
    setenv("TMPDIR", (carpeta / "p.pdf" / "no-hay").c_str(), 1);
    auto r = Ejecuta({"--pdf", pdf});
    if (previo) setenv("TMPDIR", guardado.c_str(), 1); else unsetenv("TMPDIR");
    ASSERT_EQ(r.estado, 0) << r.errores;
    const std::string bytes = Lee(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos);
    EXPECT_EQ(Nombres(carpeta), std::vector<std::string>{"p.pdf"});
}

// A canvas larger than the memory this process may take is refused with the sizes, before
// anything is allocated. (An address-space limit cannot be set under AddressSanitizer.)
TEST_F(CommandLine, ACanvasLargerThanTheFreeMemoryIsRefused) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs an unlimited address space";
#else
    const TEnIngles ingles;
    const fs::path png = carpeta / "enorme.png";
    std::string errores;
    const int estado = EjecutaEnHijo({"--lienzo", "20000x20000", "--png", png.string()}, [] {
        long paginas = 0, residentes = 0;
        std::ifstream("/proc/self/statm") >> paginas >> residentes;
        const rlim_t ahora = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        const rlimit limite{ahora + (400u << 20), ahora + (400u << 20)};
        if (::setrlimit(RLIMIT_AS, &limite) != 0) ::_exit(98);
    }, errores);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 3) << errores;
    EXPECT_NE(errores.find("a canvas of 20000x20000 needs 1939 MB of memory"), std::string::npos) << errores;
    EXPECT_NE(errores.find(png.string()), std::string::npos) << errores;
    EXPECT_FALSE(fs::exists(png));
#endif
}

// The limit is stated where the user looks.
TEST_F(CommandLine, HelpStatesTheCanvasLimitAndTheDash) {
    const TEnIngles ingles;
    auto r = Ejecuta({"--help"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_NE(r.salida.find("1 to 20000 pixels each way"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("a canvas larger than the memory free\nis refused before it is made"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("\"-\" writes that output to standard output"), std::string::npos) << r.salida;
}

TEST_F(CommandLine, HelpInSpanishStatesTheSame) {
    auto r = Ejecuta({"--help"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.rfind("Uso: orvanto-cli", 0), 0u) << r.salida;
    EXPECT_NE(r.salida.find("de 1 a 20000 píxeles por\nlado"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("un lienzo mayor que la\nmemoria libre se rechaza antes de crearlo"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("\"-\" escribe esa salida entera en la salida estándar"), std::string::npos) << r.salida;
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace {
TEST_F(CommandLine, DialsForTheWholeWorld) {
    const std::string sydney[] = {"S=1", "EdLatitudUni=33", "EdLatitudDec=87", "EdLongitudUni=151",
                                  "EdLongitudDec=21", "E=1", "EdDeclinacionUni=18", "EdDeclinacionDec=5"};
    struct TCaso {
        const char* nombre;
        std::vector<std::string> extra;
        int estado;
        std::string errores;
        TDatosMundo mundo;
    };
    TDatosMundo zonaSydney;
    zonaSydney.Sur = true;
    zonaSydney.Meridiano = 150;
    zonaSydney.AdelantoInviernoMin = 0;
    zonaSydney.AdelantoVeranoMin = 60;
    zonaSydney.Zona = "Australia/Sydney";
    TDatosMundo meridiano = zonaSydney;
    meridiano.Zona.clear();
    TDatosMundo cambiado = zonaSydney;
    cambiado.AdelantoVeranoMin = 120;
    const TCaso casos[] = {
        {"the zone fills meridian and offsets", {"EdZona=Australia/Sydney"}, 0, "", zonaSydney},
        {"a meridian and offsets typed", {"EdMeridiano=150", "EdAdelantoInvierno=0", "EdAdelantoVerano=1"}, 0, "", meridiano},
        {"a field after the zone replaces its value", {"EdZona=Australia/Sydney", "EdAdelantoVerano=2"}, 0, "", cambiado},
        {"Greenwich refuses Sydney's longitude", {}, 1, std::string(Mensaje::LongitudMeridiano) + "\n", TDatosMundo{}},
        {"16 degrees from the meridian", {"EdMeridiano=135"}, 1, std::string(Mensaje::LongitudMeridiano) + "\n",
         TDatosMundo{}},
        {"an unknown zone", {"EdZona=Mars/Olympus"}, 64, "", TDatosMundo{}},
        {"beyond 80 degrees stays refused", {"EdZona=Australia/Sydney", "EdLatitudUni=80", "EdLatitudDec=1"}, 1,
         "LATITUD no valida. (Latitud debe ser menor que 80º)\n", TDatosMundo{}},
    };
    for (const TCaso& c : casos) {
        std::vector<std::string> args(std::begin(sydney), std::end(sydney));
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const fs::path sol = carpeta / "s.sol";
        fs::remove(sol);
        args.push_back("--guarda");
        args.push_back(sol);
        const auto r = Ejecuta(args);
        EXPECT_EQ(r.estado, c.estado) << c.nombre << ": " << r.errores;
        if (c.estado == 64) {
            EXPECT_NE(r.errores.find("EdZona"), std::string::npos) << c.nombre;
            continue;
        }
        if (c.estado != 0) {
            EXPECT_EQ(r.errores, c.errores) << c.nombre;
            EXPECT_FALSE(fs::exists(sol)) << c.nombre;
            continue;
        }
        EXPECT_EQ(r.salida, "   51.9429\n   25.3017\n   19.7145\n") << c.nombre;
        ASSERT_GT(fs::file_size(sol), 504u) << c.nombre;
        // Opened again, the design keeps its place in the world.
        const auto o = Ejecuta({"--abre", sol.string()});
        EXPECT_EQ(o.estado, 0) << c.nombre;
        EXPECT_EQ(DatosMundo, c.mundo) << c.nombre;
        EXPECT_DOUBLE_EQ(Datos.Longitud, 151.21) << c.nombre;
    }
}
}  // namespace

namespace {
// Every refusal names what is wrong and what to do, in the user's language; places far from
// their zone's meridian are dials of that zone like any other.
TEST_F(CommandLine, RefusalsSayWhyInBothLanguages) {
    const std::vector<std::string> mexico = {"EdLatitudUni=19", "EdLatitudDec=43", "EdLongitudUni=99", "EdLongitudDec=13",
                                             "W=1"};
    struct TCaso {
        const char* nombre;
        std::vector<std::string> campos;
        const char* espanol;  // nullptr: accepted
        const char* ingles;
    };
    const TCaso casos[] = {
        {"Reykjavik keeps universal time, 22 degrees west of it",
         {"EdZona=Atlantic/Reykjavik", "EdLatitudUni=64", "EdLatitudDec=15", "EdLongitudUni=21", "EdLongitudDec=93", "W=1"},
         nullptr, nullptr},
        {"Kashgar on China's time, 44 degrees west of its meridian",
         {"EdZona=Asia/Shanghai", "EdLatitudUni=39", "EdLatitudDec=47", "EdLongitudUni=75", "EdLongitudDec=99", "E=1"},
         nullptr, nullptr},
        {"Mendoza on Argentina's time",
         {"EdZona=America/Argentina/Mendoza", "S=1", "EdLatitudUni=32", "EdLatitudDec=89", "EdLongitudUni=68",
          "EdLongitudDec=83", "W=1"},
         nullptr, nullptr},
        {"western Argentina on Buenos Aires' clock",
         {"EdZona=America/Argentina/Buenos_Aires", "S=1", "EdLatitudUni=54", "EdLatitudDec=80", "EdLongitudUni=76",
          "EdLongitudDec=0", "W=1"},
         nullptr, nullptr},
        {"Mexico City with its zone", {"EdZona=America/Mexico_City"}, nullptr, nullptr},
        {"Mexico City on the Greenwich meridian", {}, Mensaje::LongitudMeridiano,
         "Longitude not valid: it must lie within 15° of the reference meridian. Choose the place's time zone, or "
         "type its meridian, on the \"Hours Ahead\" page."},
        {"a meridian typed 16 degrees away", {"EdMeridiano=-75", "EdLongitudUni=91"}, Mensaje::LongitudMeridiano,
         "Longitude not valid: it must lie within 15° of the reference meridian. Choose the place's time zone, or "
         "type its meridian, on the \"Hours Ahead\" page."},
        {"a longitude past 180, zone or none", {"EdZona=America/Mexico_City", "EdLongitudUni=181"}, Mensaje::Longitud,
         "Longitude not valid: it must be a number of degrees from 0° to 180°, east or west."},
        {"a longitude that is not a number", {"EdLongitudDec=1,3"}, Mensaje::Longitud,
         "Longitude not valid: it must be a number of degrees from 0° to 180°, east or west."},
        {"a latitude past 80", {"EdLatitudUni=81"}, Mensaje::Latitud,
         "Latitude not valid: it must be at most 80°, north or south."},
        {"a declination that is not a number", {"EdZona=America/Mexico_City", "EdDeclinacionUni="}, Mensaje::Declinacion,
         "Wall declination not valid: it must lie between 0° and 180°, east or west."},
        {"a declination past 180", {"EdZona=America/Mexico_City", "EdDeclinacionUni=181"}, Mensaje::DeclinacionPlano,
         "Wall declination not valid: it must lie between 0° and 180°, east or west."},
        {"an inclination past the horizontal", {"EdZona=America/Mexico_City", "EdInclinacion=91"}, Mensaje::Inclinacion,
         "Inclination not valid: it must lie between -60° and 90°."},
        {"a height with decimals", {"EdZona=America/Mexico_City", "EdAltura=10.5"}, Mensaje::Altura,
         "Height not valid: it must be a whole number (centimetres)."},
        {"a width in words", {"EdZona=America/Mexico_City", "EdAnchura=ancho"}, Mensaje::Anchura,
         "Width not valid: it must be a whole number (centimetres)."},
        {"a strip too narrow", {"EdZona=America/Mexico_City", "EdAnchura=9"}, Mensaje::Dimension,
         "Height/width must be less than 10 (and width/height less than 10 too)."},
        {"no width", {"EdZona=America/Mexico_City", "EdAnchura=0"}, Mensaje::Generico, "Please enter a valid width."},
    };
    for (const TCaso& c : casos) {
        std::vector<std::string> args = mexico;
        args.insert(args.end(), c.campos.begin(), c.campos.end());
        const Resultado es = Ejecuta(args);
        Resultado en;
        {
            const TEnIngles ingles;
            en = Ejecuta(args);
        }
        if (!c.espanol) {
            EXPECT_EQ(es.estado, 0) << c.nombre << ": " << es.errores;
            EXPECT_EQ(es.errores, "") << c.nombre;
            EXPECT_EQ(en.estado, 0) << c.nombre << ": " << en.errores;
            EXPECT_EQ(es.salida, en.salida) << c.nombre;
            // and drawn, however far the place lies from its zone's meridian
            std::vector<std::string> dibujo = args;
            const fs::path png = carpeta / "lejos.png";
            dibujo.insert(dibujo.end(), {"--png", png.string()});
            const Resultado d = Ejecuta(dibujo);
            EXPECT_EQ(d.estado, 0) << c.nombre << ": " << d.errores;
            EXPECT_TRUE(fs::exists(png)) << c.nombre;
            fs::remove(png);
            continue;
        }
        EXPECT_EQ(es.estado, 1) << c.nombre;
        EXPECT_EQ(es.errores, std::string(c.espanol) + "\n") << c.nombre;
        EXPECT_EQ(es.salida, "") << c.nombre;
        EXPECT_EQ(en.estado, 1) << c.nombre;
        EXPECT_EQ(en.errores, std::string(c.ingles) + "\n") << c.nombre;
    }
}

TEST_F(CommandLine, TheNewFieldsOfTheClockAndTheSun) {
    const std::vector<std::string> delhi = {"EdLatitudUni=28", "EdLatitudDec=61", "E=1", "EdLongitudUni=77",
                                            "EdLongitudDec=21"};
    struct TCaso {
        const char* nombre;
        std::vector<std::string> extra;
        int estado;
        double meridiano;
        int invierno, verano;
        bool sol;
        int anio;
        bool doble;
    };
    const TCaso casos[] = {
        {"the zone, to the minute", {"EdZona=Asia/Kolkata"}, 0, 82.5, 0, 0, false, 0, false},
        {"decimals and minutes typed", {"EdMeridiano=82.5", "EdAdelantoInvierno=0", "EdAdelantoVerano=+0:30"}, 0, 82.5, 0, 30, false, 0, false},
        {"hundredths kept, minutes behind", {"EdMeridiano=86.25", "EdAdelantoInvierno=-0:45", "EdAdelantoVerano=-3:30"}, 0, 86.25, -45, -210, false, 0, false},
        {"beyond the range, brought in", {"EdMeridiano=80", "EdAdelantoVerano=+20:00"}, 0, 80, 60, 840, false, 0, false},
        {"the true sun of a year, both legal times", {"EdZona=Asia/Kolkata", "CheckSolPreciso=1", "EdAnio=2026", "CheckDobleEscala=1"}, 0, 82.5, 0, 0, true, 2026, true},
        {"the true sun of the mean year", {"EdZona=Asia/Kolkata", "CheckSolPreciso=1"}, 0, 82.5, 0, 0, true, 0, false},
        {"minutes without two digits", {"EdAdelantoVerano=+5:3"}, 64, 0, 0, 0, false, 0, false},
        {"a meridian with a comma", {"EdMeridiano=82,5"}, 64, 0, 0, 0, false, 0, false},
        {"a year out of range", {"CheckSolPreciso=1", "EdAnio=999"}, 64, 0, 0, 0, false, 0, false},
    };
    for (const TCaso& c : casos) {
        std::vector<std::string> args = delhi;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const fs::path sol = carpeta / "n.sol";
        fs::remove(sol);
        args.insert(args.end(), {"--guarda", sol.string()});
        const auto r = Ejecuta(args);
        ASSERT_EQ(r.estado, c.estado) << c.nombre << ": " << r.errores;
        if (c.estado != 0) {
            EXPECT_NE(r.errores.find(c.extra.back().substr(0, c.extra.back().find('='))), std::string::npos) << c.nombre;
            EXPECT_FALSE(fs::exists(sol)) << c.nombre;
            continue;
        }
        // Saved and opened again: every field as it was set.
        ReiniciaDatos();
        const auto o = Ejecuta({"--abre", sol.string()});
        ASSERT_EQ(o.estado, 0) << c.nombre;
        EXPECT_EQ(DatosMundo.Meridiano, c.meridiano) << c.nombre;
        EXPECT_EQ(DatosMundo.AdelantoInviernoMin, c.invierno) << c.nombre;
        EXPECT_EQ(DatosMundo.AdelantoVeranoMin, c.verano) << c.nombre;
        EXPECT_EQ(DatosMundo.SolPreciso, c.sol) << c.nombre;
        EXPECT_EQ(DatosMundo.Anio, c.anio) << c.nombre;
        EXPECT_EQ(DatosMundo.DobleEscala, c.doble) << c.nombre;
    }
}

// The workshop's fields: millimetres to the hundredth, brought into their boxes' ranges,
// saved and opened again.
TEST_F(CommandLine, TheWorkshopFields) {
    struct TCaso {
        const char* nombre;
        std::vector<std::string> campos;
        int estado;
        double altura, grosor, placa;
        bool contornos;
    } casos[] = {
        {"every field", {"EdAlturaTexto=12.5", "CheckContornos=1", "EdGrosor=3", "EdGrosorPlaca=4.256"}, 0, 12.5, 3.0, 4.26, true},
        {"beyond the ranges", {"EdAlturaTexto=5000", "EdGrosor=300", "EdGrosorPlaca=900"}, 0, 1000.0, 100.0, 200.0, false},
        {"below the least, the defaults", {"EdAlturaTexto=0.1", "EdGrosor=-2", "EdGrosorPlaca=0"}, 0, 0.0, 0.0, 0.0, false},
        {"a small height brought up", {"EdAlturaTexto=0.3"}, 0, 0.5, 0.0, 0.0, false},
        {"not a number", {"EdGrosor=tres"}, 64, 0, 0, 0, false},
        {"not finite", {"EdAlturaTexto=inf"}, 64, 0, 0, 0, false},
        {"outlines neither 0 nor 1", {"CheckContornos=si"}, 64, 0, 0, 0, false},
    };
    for (const TCaso& c : casos) {
        const fs::path sol = carpeta / "t.sol";
        fs::remove(sol);
        std::vector<std::string> args = c.campos;
        args.insert(args.end(), {"--guarda", sol.string()});
        const auto r = Ejecuta(args);
        ASSERT_EQ(r.estado, c.estado) << c.nombre << ": " << r.errores;
        if (c.estado != 0) {
            EXPECT_FALSE(fs::exists(sol)) << c.nombre;
            continue;
        }
        ReiniciaDatos();
        ASSERT_EQ(Ejecuta({"--abre", sol.string()}).estado, 0) << c.nombre;
        EXPECT_EQ(DatosMundo.AlturaTexto, c.altura) << c.nombre;
        EXPECT_EQ(DatosMundo.Grosor, c.grosor) << c.nombre;
        EXPECT_EQ(DatosMundo.GrosorPlaca, c.placa) << c.nombre;
        EXPECT_EQ(DatosMundo.Contornos, c.contornos) << c.nombre;
    }
}

TEST_F(CommandLine, ALaterVersionsFileSavedUnchangedOrChanged) {
    // A design of this version, then the same with a later version's fields appended.
    const fs::path hoy = carpeta / "hoy.sol";
    ASSERT_EQ(Ejecuta({"EdZona=Asia/Kolkata", "EdLatitudUni=28", "EdLatitudDec=61", "E=1", "EdLongitudUni=77",
                       "EdLongitudDec=21", "CheckSolPreciso=1", "--guarda", hoy.string()})
                  .estado,
              0);
    const std::string b = Lee(hoy);
    ASSERT_GT(b.size(), 504u + 12u);
    std::string bloque = b.substr(504, b.size() - 504 - 4);
    // Version 6: version 3's kind of dial (polar), version 4's lines (none chosen), version 5's
    // workshop (zero, the defaults), then its own.
    bloque[4] = 6;
    bloque[6] = static_cast<char>(bloque[6] + 1 + 2 + 13 + 5);
    bloque += std::string(1 + 2 + 13, '\0') + "later";
    const auto c = static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bloque.data()),
                                                    static_cast<uInt>(bloque.size())));
    for (int k = 0; k < 4; ++k) bloque += static_cast<char>((c >> (8 * k)) & 0xFF);
    const std::string futuro = b.substr(0, 504) + bloque + "tail";
    const fs::path nuevo = carpeta / "nuevo.sol";
    {
        std::ofstream f(nuevo, std::ios::binary);
        f << futuro;
    }
    // Opened, drawn and saved again as it was: the same bytes after the record, no warning.
    const fs::path otra = carpeta / "otra.sol";
    const auto igual = Ejecuta({"--abre", nuevo.string(), "--png", (carpeta / "a.png").string(), "--guarda", otra.string()});
    ASSERT_EQ(igual.estado, 0) << igual.errores;
    EXPECT_EQ(igual.errores, "");
    EXPECT_EQ(Lee(otra).substr(504), futuro.substr(504));
    // Changed: said before saving, and the file holds what this version knows.
    const auto cambiado = Ejecuta({"--abre", nuevo.string(), "EdLugar=Otro", "--guarda", otra.string()});
    ASSERT_EQ(cambiado.estado, 0) << cambiado.errores;
    EXPECT_EQ(cambiado.errores, std::string(Mensaje::PierdeDatosNuevos) + "\n");
    EXPECT_EQ(Lee(otra).substr(504), b.substr(504));
}

// A zone a file names is checked as EdZona= checks it: one the tz database does not know
// damages the block, with the message of any other damaged field, and is not saved back.
TEST_F(CommandLine, AZoneReadFromAFileIsCheckedLikeTheCommandLines) {
    const fs::path base = carpeta / "base.sol";
    ASSERT_EQ(Ejecuta({"EdLatitudUni=34", "--guarda", base}).estado, 0);
    const std::string registro = Lee(base);
    ASSERT_EQ(registro.size(), 504u);
    struct Caso {
        const char* zona;
        bool conocida;
    } casos[] = {{"Australia/Sydney", true}, {"UTC", true},         {"/etc/passwd", false},
                 {"EST5EDT", false},         {"Mars/Olympus_Mons", false}, {"Europe/Madri", false}};
    for (const Caso& c : casos) {
        TDatosMundo m;
        m.Sur = true;
        m.Zona = c.zona;
        const fs::path f = carpeta / "zona.sol", g = carpeta / "guardado.sol";
        std::ofstream(f, std::ios::binary) << registro + CodificaBloqueMundo(m);
        const auto r = Ejecuta({"--abre", f, "--guarda", g});
        EXPECT_EQ(r.estado, 0) << c.zona << ": " << r.errores;
        if (c.conocida) {
            EXPECT_EQ(r.errores, "") << c.zona;
            EXPECT_EQ(Lee(g), Lee(f)) << c.zona;
        } else {
            EXPECT_EQ(r.errores, std::string(Mensaje::BloqueDanado) + "\n") << c.zona;
            EXPECT_EQ(Lee(g), registro) << c.zona;
        }
        // The command line refuses the same names.
        EXPECT_EQ(Ejecuta({std::string("EdZona=") + c.zona, "EdMeridiano=0"}).estado, c.conocida ? 0 : 64) << c.zona;
    }
}
}  // namespace
