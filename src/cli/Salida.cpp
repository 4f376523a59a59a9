// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Salida.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "data/Escritura.h"

namespace {

constexpr std::uint64_t Sin = std::numeric_limits<std::uint64_t>::max();

// A "Name:  value kB" line of a /proc file, in bytes; Sin when absent.
std::uint64_t CampoKb(const char* fichero, const std::string& nombre) {
    std::ifstream f(fichero);
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.rfind(nombre, 0) != 0) continue;
        std::istringstream s(linea.substr(nombre.size()));
        std::uint64_t kb = 0;
        if (s >> kb) return kb * 1024;
    }
    return Sin;
}

std::uint64_t LeeNumero(const std::string& fichero) {
    std::ifstream f(fichero);
    std::uint64_t v = 0;
    if (f >> v) return v;
    return Sin;  // absent, or "max"
}

std::uint64_t Resta(std::uint64_t limite, std::uint64_t usado) {
    if (limite == Sin) return Sin;
    if (usado == Sin) usado = 0;
    return limite > usado ? limite - usado : 0;
}

std::uint64_t Limite(int recurso) {
    rlimit l{};
    if (::getrlimit(recurso, &l) != 0 || l.rlim_cur == RLIM_INFINITY) return Sin;
    return l.rlim_cur;
}

// The control group's memory limit left, for cgroup v2.
std::uint64_t LibreEnGrupo() {
    std::ifstream f("/proc/self/cgroup");
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.rfind("0::", 0) != 0) continue;
        const std::string ruta = "/sys/fs/cgroup" + linea.substr(3);
        return Resta(LeeNumero(ruta + "/memory.max"), LeeNumero(ruta + "/memory.current"));
    }
    return Sin;
}

}  // namespace

void EscribeSalida(const std::string& ruta, const std::string& bytes) {
    if (ruta == SalidaEstandar)
        EscribeDescriptor(STDOUT_FILENO, "-", bytes);
    else
        EscribeFicheroSeguro(ruta, bytes);
}

std::uint64_t MemoriaDisponible() {
    std::uint64_t libre = CampoKb("/proc/meminfo", "MemAvailable:");
    libre = std::min(libre, Resta(Limite(RLIMIT_AS), CampoKb("/proc/self/status", "VmSize:")));
    libre = std::min(libre, Resta(Limite(RLIMIT_DATA), CampoKb("/proc/self/status", "VmData:")));
    libre = std::min(libre, LibreEnGrupo());
    return libre;
}

std::uint64_t MemoriaLienzo(int ancho, int alto) {
    const std::uint64_t pixeles = static_cast<std::uint64_t>(ancho) * static_cast<std::uint64_t>(alto);
    // 4 bytes a pixel for the bitmap, room for its PNG, and the painter's own working memory.
    return pixeles * 4 + pixeles + (32u << 20);
}
