// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FicheroSol.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "data/ErrorSistema.h"

namespace {
TCompruebaZona compruebaZona = nullptr;

// More than any block this program writes, with room for what a later version may add; the
// rest of a longer file is not read.
constexpr std::size_t MaximoBloque = 65536;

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
    if (!m.Resto.Vacio()) m.Resto.huella = HuellaDiseno(d.reloj, m);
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
    std::vector<unsigned char> leido(sizeof(TDatosReloj) + MaximoBloque);
    auto* p = leido.data();
    std::size_t total = 0;
    int err = 0;
    while (total < leido.size()) {
        const ssize_t n = ::read(fd, p + total, leido.size() - total);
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
    TomaRegistro(p, total, d);
}

void LeeRegistroSol(const void* bytes, std::size_t n, TDiseno& d) {
    if (n < sizeof d.reloj) throw EErrorES("A design needs 504 bytes");
    TomaRegistro(static_cast<const unsigned char*>(bytes), n, d);
}

namespace {
template <int N>
void PonTexto(std::string& h, const TCadena<N>& c) {
    const std::size_t n = std::min<std::size_t>(c.Longitud, N);
    h += static_cast<char>(n);
    h.append(reinterpret_cast<const char*>(c.Texto), n);
}
template <typename T>
void PonValor(std::string& h, const T& v) {
    h.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}  // namespace

std::string HuellaDiseno(const TDatosReloj& d, const TDatosMundo& m) {
    std::string h;
    PonTexto(h, d.Autor);
    PonTexto(h, d.Lugar);
    PonTexto(h, d.Comentario);
    PonTexto(h, d.Fecha);
    PonTexto(h, d.LongitudUni);
    PonTexto(h, d.LatitudUni);
    PonTexto(h, d.DeclinacionUni);
    PonTexto(h, d.LongitudDec);
    PonTexto(h, d.LatitudDec);
    PonTexto(h, d.DeclinacionDec);
    const std::int32_t enteros[] = {d.LongitudEste != 0, d.DeclinacionEste != 0, d.HoraInicio, d.HoraFinal,
                                    d.Separaciones, d.Precision, d.Hiperbolas != 0, d.SeparacionMes,
                                    d.VeranoOtono != 0, d.InviernoPrimavera != 0, d.LineasCompletas != 0};
    for (std::int32_t v : enteros) PonValor(h, v);
    const double altura = d.Altura, anchura = d.Anchura;
    PonValor(h, altura);
    PonValor(h, anchura);
    const std::int32_t mundo[] = {m.Sur, static_cast<std::int32_t>(std::nearbyint(m.Meridiano * 100.0)),
                                  m.AdelantoInviernoMin, m.AdelantoVeranoMin, m.SolPreciso, m.Anio,
                                  m.DobleEscala, m.Rotulos,
                                  static_cast<std::int32_t>(std::nearbyint(m.Inclinacion * 100.0)),
                                  m.CorreccionLongitud, m.Mediodia, m.Italicas, m.Babilonicas, m.Temporarias};
    for (std::int32_t v : mundo) PonValor(h, v);
    h += m.Zona;
    h += '\0' + TextoFechasPropias(m.Fechas);
    return h;
}

bool PierdeDatosNuevos(const TDiseno& d) {
    return !d.mundo.Resto.Vacio() && HuellaDiseno(d.reloj, d.mundo) != d.mundo.Resto.huella;
}

std::string BytesFicheroSol(const TDiseno& d) {
    const std::string registro(reinterpret_cast<const char*>(&d.reloj), sizeof d.reloj);
    if (!d.mundo.Resto.Vacio() && !PierdeDatosNuevos(d)) return registro + d.mundo.Resto.bytes;
    return registro + CodificaBloqueMundo(d.mundo);
}

void GrabaFicheroSol(const std::string& ruta, const TDiseno& d) { EscribeFicheroSeguro(ruta, BytesFicheroSol(d)); }
