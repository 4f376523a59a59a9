// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FicheroSol.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Diseno.h"
#include "data/Mensajes.h"
#include "data/ErrorSistema.h"
#include "data/Escritura.h"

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

namespace {
// The bytes of the file, the record and room for the block: a regular file to its end (up to
// that room), a pipe or a device only up to the record, as they may never end. An empty text
// in `porque` is a read that went well.
std::vector<unsigned char> LeeBytes(int fd, bool regular, bool fifo, std::string& porque) {
    std::vector<unsigned char> leido(sizeof(TDatosReloj) + MaximoBloque);
    std::size_t total = 0;
    bool esperado = false;
    while (total < leido.size()) {
        const ssize_t n = ::read(fd, leido.data() + total, leido.size() - total);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                // A pipe whose writer has not written yet: its stream is waited for.
                pollfd espera{fd, POLLIN, 0};
                if (::poll(&espera, 1, -1) >= 0 || errno == EINTR) continue;
            }
            porque = TextoErrorSistema(errno);
            break;
        }
        if (n == 0 && fifo && total == 0 && !esperado) {
            esperado = true;
            if (LlegaEscritor(fd)) continue;
        }
        if (n == 0) break;
        esperado = true;
        total += static_cast<std::size_t>(n);
        if (total >= sizeof(TDatosReloj) && !regular) break;
    }
    leido.resize(total);
    return leido;
}

// How long a file must have been left alone before it is read, in milliseconds.
constexpr long QuietudPedida = 20;

// Milliseconds since the file last changed; a change dated ahead of this machine's clock (a
// network file system's) counts as an old one.
long QuietoDesde(const struct stat& s) {
    timespec ahora {};
    ::clock_gettime(CLOCK_REALTIME, &ahora);
    const long long ms = (static_cast<long long>(ahora.tv_sec) - s.st_mtim.tv_sec) * 1000 +
                         (ahora.tv_nsec - s.st_mtim.tv_nsec) / 1000000;
    const long long msCambio = (static_cast<long long>(ahora.tv_sec) - s.st_ctim.tv_sec) * 1000 +
                               (ahora.tv_nsec - s.st_ctim.tv_nsec) / 1000000;
    const long long menor = std::min(ms, msCambio);
    if (menor < -1000) return QuietudPedida;
    return static_cast<long>(std::clamp<long long>(menor, 0, QuietudPedida));
}

bool MismoEstado(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}
}  // namespace

void LeeFicheroSol(const std::string& ruta, TDiseno& d) {
    // What a save killed half way left is put right, or named, before anything is read.
    if (const std::string aviso = RecuperaGuardadoInterrumpido(ruta); !aviso.empty()) MuestraMensaje(aviso);
    // Never waiting at the open: a FIFO nobody writes to is refused at once below.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw EErrorES(Falla("No se puede abrir", ruta, errno));
    struct stat antes {};
    const bool regular = ::fstat(fd, &antes) == 0 && S_ISREG(antes.st_mode);
    const bool fifo = S_ISFIFO(antes.st_mode);
    std::string porque;
    std::vector<unsigned char> leido;
    // Another program may rewrite the file in place while it is read, unseen in the middle
    // of its writes: a file is read once it has been still for a moment before and during
    // the read, waited for up to a second, and refused when it never is.
    for (int vez = 0;; ++vez) {
        porque.clear();
        if (regular && ::fstat(fd, &antes) != 0) porque = TextoErrorSistema(errno);
        const long quieto = regular && porque.empty() ? QuietoDesde(antes) : QuietudPedida;
        if (quieto < QuietudPedida) {
            if (vez == 50) {
                porque = "el fichero ha cambiado mientras se leía";
                break;
            }
            ::usleep(static_cast<useconds_t>(QuietudPedida - quieto) * 1000);
            continue;
        }
        if (regular && porque.empty() && ::lseek(fd, 0, SEEK_SET) != 0) porque = TextoErrorSistema(errno);
        if (porque.empty()) leido = LeeBytes(fd, regular, fifo, porque);
        struct stat despues {};
        if (!regular || !porque.empty() || (::fstat(fd, &despues) == 0 && MismoEstado(antes, despues))) break;
    }
    ::close(fd);
    if (!porque.empty()) throw EErrorES("No se puede leer \"" + ruta + "\": " + porque);
    if (leido.size() < sizeof(TDatosReloj)) {
        if (leido.empty() && fifo) throw EErrorES("No se puede leer \"" + ruta + "\": nadie escribe en la tubería");
        throw EErrorES("No se puede leer \"" + ruta + "\": tiene " + std::to_string(leido.size()) +
                       " bytes y un diseño necesita al menos 504");
    }
    TomaRegistro(leido.data(), leido.size(), d);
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
