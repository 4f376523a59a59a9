// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FicheroSol.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/Mensajes.h"
#include "data/ErrorSistema.h"

namespace {
TCompruebaZona compruebaZona = nullptr;

// More than any block this program writes; the rest of a longer file is not read.
constexpr std::size_t MaximoBloque = 4096;

// The record into Datos, and the block after it into DatosMundo: a file without the block is
// a design of the northern hemisphere at Greenwich; a damaged block is said and ignored.
void TomaRegistro(const unsigned char* bytes, std::size_t n) {
    std::memcpy(&Datos, bytes, sizeof Datos);
    TDatosMundo m;
    const auto resto = std::min(n - sizeof Datos, MaximoBloque);
    if (DecodificaBloqueMundo(bytes + sizeof Datos, resto, m) == TBloqueMundo::Danado ||
        (!m.Zona.empty() && compruebaZona && !compruebaZona(m.Zona))) {
        m = TDatosMundo{};
        MuestraMensaje(Mensaje::BloqueDanado);
    }
    DatosMundo = m;
}

std::string Falla(const std::string& que, const std::string& ruta, int err) {
    std::string s = que + " \"" + ruta + "\"";
    if (err != 0) s += ": " + TextoErrorSistema(err);
    return s;
}
}  // namespace

void EstableceCompruebaZona(TCompruebaZona comprueba) { compruebaZona = comprueba; }

void LeeFicheroSol(const std::string& ruta) {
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
    TomaRegistro(leido, total);
}

void LeeRegistroSol(const void* bytes, std::size_t n) {
    if (n < sizeof Datos) throw EErrorES("A design needs 504 bytes");
    TomaRegistro(static_cast<const unsigned char*>(bytes), n);
}

std::string BytesFicheroSol() {
    return std::string(reinterpret_cast<const char*>(&Datos), sizeof Datos) + CodificaBloqueMundo(DatosMundo);
}

void GrabaFicheroSol(const std::string& ruta) { EscribeFicheroSeguro(ruta, BytesFicheroSol()); }
