// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FicheroSol.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "data/ErrorSistema.h"

namespace {
TCompruebaZona compruebaZona = nullptr;

// More than any block this program writes; the rest of a longer file is not read.
constexpr std::size_t MaximoBloque = 4096;

// The record, and the block after it: a file without the block is a design of the northern
// hemisphere at Greenwich; a damaged block is said and ignored.
void TomaRegistro(const unsigned char* bytes, std::size_t n, TDiseno& d) {
    std::memcpy(&d.reloj, bytes, sizeof d.reloj);
    TDatosMundo m;
    const auto resto = std::min(n - sizeof d.reloj, MaximoBloque);
    if (DecodificaBloqueMundo(bytes + sizeof d.reloj, resto, m) == TBloqueMundo::Danado ||
        (!m.Zona.empty() && compruebaZona && !compruebaZona(m.Zona))) {
        m = TDatosMundo{};
        MuestraMensaje(Mensaje::BloqueDanado);
    }
    d.mundo = m;
}

std::string Falla(const std::string& que, const std::string& ruta, int err) {
    std::string s = que + " \"" + ruta + "\"";
    if (err != 0) s += ": " + TextoErrorSistema(err);
    return s;
}
}  // namespace

void EstableceCompruebaZona(TCompruebaZona comprueba) { compruebaZona = comprueba; }

void LeeFicheroSol(const std::string& ruta, TDiseno& d) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EErrorES(Falla("No se puede abrir", ruta, errno));
    struct stat estado {};
    const bool regular = ::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode);
    // The record and room for the block that may follow it.
    unsigned char leido[sizeof(TDatosReloj) + MaximoBloque];
    auto* p = leido;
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
        // A pipe or a device may never end: past the record, only a regular file is read on.
        if (total >= sizeof(TDatosReloj) && !regular) break;
    }
    ::close(fd);
    if (total < sizeof(TDatosReloj)) throw EErrorES(Falla("No se puede leer", ruta, err));
    TomaRegistro(leido, total, d);
}

void LeeRegistroSol(const void* bytes, std::size_t n, TDiseno& d) {
    if (n < sizeof d.reloj) throw EErrorES("A design needs 504 bytes");
    TomaRegistro(static_cast<const unsigned char*>(bytes), n, d);
}

std::string BytesFicheroSol(const TDiseno& d) {
    return std::string(reinterpret_cast<const char*>(&d.reloj), sizeof d.reloj) + CodificaBloqueMundo(d.mundo);
}

void GrabaFicheroSol(const std::string& ruta, const TDiseno& d) { EscribeFicheroSeguro(ruta, BytesFicheroSol(d)); }
