#include "data/FicheroSol.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "data/Datos.h"
#include "data/ErrorSistema.h"

namespace {
std::string Falla(const std::string& que, const std::string& ruta, int err) {
    std::string s = que + " \"" + ruta + "\"";
    if (err != 0) s += ": " + TextoErrorSistema(err);
    return s;
}
}  // namespace

void LeeFicheroSol(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EErrorES(Falla("No se puede abrir", ruta, errno));
    TDatosReloj leido;
    auto* p = reinterpret_cast<unsigned char*>(&leido);
    std::size_t total = 0;
    int err = 0;
    while (total < sizeof leido) {
        const ssize_t n = ::read(fd, p + total, sizeof leido - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            break;
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (total < sizeof leido) throw EErrorES(Falla("No se puede leer", ruta, err));
    std::memcpy(&Datos, &leido, sizeof Datos);
}

void LeeRegistroSol(const void* bytes, std::size_t n) {
    if (n < sizeof Datos) throw EErrorES("A design needs 504 bytes");
    std::memcpy(&Datos, bytes, sizeof Datos);
}

void GrabaFicheroSol(const std::string& ruta) {
    EscribeFicheroSeguro(ruta, std::string(reinterpret_cast<const char*>(&Datos), sizeof Datos));
}
