// SPDX-License-Identifier: GPL-3.0-or-later
// Runs orvanto-cli as the command line does and keeps what it printed and its exit status.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/Orden.h"
#include "idioma/Idioma.h"
#include "data/Datos.h"
#include "data/Geometria.h"
#include "RegistroPruebaDibujo.h"

struct Resultado {
    int estado;
    std::string salida;
    std::string errores;
    std::vector<std::string> Lineas() const {
        std::vector<std::string> r;
        std::istringstream s(salida);
        for (std::string l; std::getline(s, l);) r.push_back(l);
        return r;
    }
};

// The command line in English while it lives, as a user with an English locale runs it; the
// program's own Spanish afterwards.
struct TEnIngles {
    TEnIngles() { InstalaIdioma(*QCoreApplication::instance(), EIdioma::Ingles); }
    ~TEnIngles() { InstalaIdioma(*QCoreApplication::instance(), EIdioma::Espanol); }
    TEnIngles(const TEnIngles&) = delete;
    TEnIngles& operator=(const TEnIngles&) = delete;
};

// A file's bytes, whole ("" when it cannot be read).
inline std::string Lee(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// In this process. The run's design as it left it, frame included, is in Datos afterwards:
// read back from the file the run saved (--guarda, added in front when the run names none);
// after a failed run Datos is a fresh record.
inline Resultado Ejecuta(std::vector<std::string> args) {
    ReiniciaDatos();
    CorreccionHoraria = 0.0;
    const bool modoDiseno = args.empty() || (args[0] != "--pared" && args[0] != "--clavo" && args[0] != "--brujula" &&
                                             args[0] != "--help" && args[0] != "--version");
    const std::string propio =
        (std::filesystem::path("/tmp") / ("orvanto-ejecuta-" + std::to_string(::getpid()) + ".sol")).string();
    std::filesystem::remove(propio);
    if (modoDiseno) args.insert(args.begin(), {"--guarda", propio});
    std::string guardado;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--guarda") guardado = args[i + 1];
    args.insert(args.begin(), "orvanto-cli");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int estado = EjecutaOrden(static_cast<int>(argv.size()), argv.data());
    Resultado r{estado, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    if (modoDiseno && estado == 0 && guardado != "-" && std::filesystem::is_regular_file(guardado)) {
        const TFuncionMensaje previa = EstableceFuncionMensaje([](const std::string&) {});
        LeeFicheroSol(guardado);
        EstableceFuncionMensaje(previa);
    }
    std::filesystem::remove(propio);
    return r;
}

// In a child process, after `antes` has run there (it may end the child with its own status):
// for runs that must not change this process. Gives waitpid's status; what the run wrote on
// its error output goes to `errores`, its standard output is thrown away.
inline int EjecutaEnHijo(std::vector<std::string> args, const std::function<void()>& antes,
                         std::string& errores) {
    int tubo[2];
    if (::pipe(tubo) != 0) {
        ADD_FAILURE() << "pipe";
        errores = "pipe";
        return -1;
    }
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        ::dup2(tubo[1], 2);
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        antes();
        args.insert(args.begin(), "orvanto-cli");
        std::vector<char*> argv;
        for (auto& x : args) argv.push_back(x.data());
        ::_exit(EjecutaOrden(static_cast<int>(argv.size()), argv.data()));
    }
    ::close(tubo[1]);
    char buf[512];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) errores.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return estado;
}

// A folder of its own for every test, removed after it.
class ConCarpeta : public ::testing::Test {
protected:
    explicit ConCarpeta(std::string prefijo) : prefijo_(std::move(prefijo)) {}
    std::filesystem::path carpeta;
    void SetUp() override {
        std::string plantilla = "/tmp/" + prefijo_ + "-XXXXXX";
        carpeta = ::mkdtemp(plantilla.data());
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }

private:
    std::string prefijo_;
};
