// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a command line, one argument a line: the field names and values are parsed
// and the design computed, in process. Options that read or write files are left out; the
// drawings have their own target (fuzz_sol).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Orden.h"
#include "data/Datos.h"
#include "data/Geometria.h"
#include "data/Husos.h"
#include "RegistroPruebaDibujo.h"

namespace {
void Falla(const char* por, const std::vector<std::string>& args) {
    std::fprintf(stderr, "fuzz_orden: %s\n", por);
    for (const auto& a : args) std::fprintf(stderr, "  [%s]\n", a.c_str());
    std::abort();
}

bool Conserva(const std::string& a) {
    if (a.rfind("--", 0) != 0) return true;
    return a == "--lienzo" || a == "--help" || a == "--version";
}

std::ostringstream nada;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cout.rdbuf(nada.rdbuf());
    std::cerr.rdbuf(nada.rdbuf());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t n) {
    std::vector<std::string> args{"orvanto-cli"};
    std::string actual;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || bytes[i] == '\n' || bytes[i] == '\0') {
            if (Conserva(actual)) args.push_back(actual);
            actual.clear();
            if (args.size() > 64) break;
        } else {
            actual.push_back(static_cast<char>(bytes[i]));
        }
    }
    ReiniciaDatos();
    CorreccionHoraria = 0.0;
    nada.str("");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    const int estado = EjecutaOrden(static_cast<int>(argv.size()), argv.data());
    if (estado != 0 && estado != 1 && estado != 64) Falla("an exit status no command line without files gives", args);
    if (estado == 0 && Datos.Latitud != 0.0) {
        // An accepted design: the computed values the drawings start from are sound.
        const double lat = Datos.Latitud * 180.0 / M_PI;
        if (!(lat > 0.0 && lat <= 80.0001)) Falla("an accepted latitude outside 0..80 degrees", args);
        for (double v : {Datos.Declinacion, Datos.AnguloEstilar, Datos.AnguloSubestilar, Datos.LongitudGnomon,
                         Datos.Altura, Datos.Anchura, Datos.Longitud})
            if (!std::isfinite(v)) Falla("a computed value is not finite", args);
        if (Datos.Declinacion == 0.0) Falla("a declination of exactly 0 was stored", args);
        // A zone's clock holds however far its places lie from its meridian.
        if (DatosMundo.Zona.empty() && std::fabs(DiferenciaDeLongitud(Datos.Longitud, DatosMundo.Meridiano)) > 15.0 + 1e-9)
            Falla("a longitude beyond 15 degrees of the meridian was accepted", args);
    }
    return 0;
}
