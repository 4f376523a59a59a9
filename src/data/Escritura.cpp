// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Escritura.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "data/ErrorSistema.h"

namespace PruebaEscritura {
void (*Paso)(const char* paso) = nullptr;
bool SinAnonimo = false;
}  // namespace PruebaEscritura

namespace {

void Marca(const char* paso) {
    if (PruebaEscritura::Paso) PruebaEscritura::Paso(paso);
}

constexpr const char* NoSePuede = "No se puede escribir";

std::string Falla(const std::string& ruta, int err) {
    std::string s = std::string(NoSePuede) + " \"" + ruta + "\"";
    if (err != 0) s += ": " + TextoErrorSistema(err);
    return s;
}

[[noreturn]] void Lanza(const std::string& ruta, int err) { throw EErrorES(Falla(ruta, err)); }

[[noreturn]] void Rechaza(const std::string& ruta, const std::string& porque) {
    throw EErrorES(std::string(NoSePuede) + " \"" + ruta + "\": " + porque);
}

struct TDescriptor {
    int fd = -1;
    explicit TDescriptor(int f = -1) : fd(f) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now; the errno of a failed close, or 0.
    int Cierra() {
        const int f = fd;
        fd = -1;
        return f >= 0 && ::close(f) != 0 ? errno : 0;
    }
};

std::string CarpetaDe(const std::string& ruta) {
    const auto p = ruta.find_last_of('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return ruta.substr(0, p);
}

std::string NombreDe(const std::string& ruta) {
    const auto p = ruta.find_last_of('/');
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string EnProc(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The errno of the failure, or 0.
int EscribeTodo(int fd, const char* datos, std::size_t n) {
    std::size_t hecho = 0;
    while (hecho < n) {
        const ssize_t k = ::write(fd, datos + hecho, n - hecho);
        if (k < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // A descriptor opened non-blocking by someone else: wait until it takes more.
                pollfd espera{fd, POLLOUT, 0};
                if (::poll(&espera, 1, -1) < 0 && errno != EINTR) return errno;
                continue;
            }
            return errno;
        }
        if (k == 0) return EIO;
        hecho += static_cast<std::size_t>(k);
    }
    return 0;
}

int EscribeTodo(int fd, const std::string& s) { return EscribeTodo(fd, s.data(), s.size()); }

// Waits for the advisory lock; false where the file system has none (then nobody gets one).
bool Bloquea(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR) return false;
    return true;
}

bool MismoFichero(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `nombre` in the folder is still the file open as fd.
bool SigueAhi(int carpeta, const std::string& nombre, int fd) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::fstatat(carpeta, nombre.c_str(), &b, AT_SYMLINK_NOFOLLOW) == 0 &&
           MismoFichero(a, b);
}

// Temporaries of a file are hidden and carry its name, so that the next writer of that file
// finds the ones a killed writer left: ".name.~" and eight hex digits.
constexpr std::size_t CifrasTemporal = 8;

std::string PrefijoTemporal(const std::string& nombre) {
    std::string prefijo(1, '.');
    prefijo.append(nombre, 0, NAME_MAX - 3 - CifrasTemporal);
    return prefijo.append(".~");
}

std::string NombreTemporal(const std::string& nombre) {
    static std::mt19937 azar{std::random_device{}()};
    char cifras[CifrasTemporal + 1];
    std::snprintf(cifras, sizeof cifras, "%08x", static_cast<unsigned>(azar()));
    return PrefijoTemporal(nombre) + cifras;
}

bool EsTemporalDe(const std::string& candidato, const std::string& nombre) {
    const std::string prefijo = PrefijoTemporal(nombre);
    if (candidato.size() != prefijo.size() + CifrasTemporal || candidato.compare(0, prefijo.size(), prefijo) != 0)
        return false;
    for (std::size_t i = prefijo.size(); i < candidato.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(candidato[i]))) return false;
    return true;
}

// A new named temporary of `nombre`, locked for as long as it is open: one found unlocked
// belongs to a writer that has died.
int CreaConNombre(int carpeta, const std::string& nombre, mode_t modo, std::string& temporal) {
    for (int intento = 0; intento < 100; ++intento) {
        temporal = NombreTemporal(nombre);
        const int f = ::openat(carpeta, temporal.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, modo);
        if (f < 0) {
            if (errno == EEXIST) continue;
            temporal.clear();
            return -1;
        }
        // Removed by another writer's sweep before it was locked: take another.
        if (Bloquea(f) && !SigueAhi(carpeta, temporal, f)) {
            ::close(f);
            continue;
        }
        return f;
    }
    temporal.clear();
    errno = EEXIST;
    return -1;
}

// A new file for the content of `nombre`, locked: unnamed where the file system allows it
// (`temporal` stays empty), else under a temporary name. The kernel applies the umask to
// `modo`.
int CreaTemporal(int carpeta, const std::string& nombre, mode_t modo, std::string& temporal) {
    temporal.clear();
#ifdef O_TMPFILE
    if (!PruebaEscritura::SinAnonimo) {
        const int fd = ::openat(carpeta, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, modo);
        if (fd >= 0) {
            Bloquea(fd);
            return fd;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
    }
#endif
    return CreaConNombre(carpeta, nombre, modo, temporal);
}

// Removes the temporaries of `nombre` that no living writer holds. One that is another name
// of `propio`, the file this writer holds locked, is a killed creator's.
void BarreTemporales(int carpeta, const std::string& nombre, const struct stat* propio = nullptr) {
    const int fd = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // a folder the user may not list keeps them
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return;
    }
    std::vector<std::string> restos;
    while (const dirent* e = ::readdir(d))
        if (EsTemporalDe(e->d_name, nombre)) restos.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& r : restos) {
        int f = -1;
        for (int modo : {O_RDWR, O_RDONLY, O_WRONLY})
            if ((f = ::openat(carpeta, r.c_str(), modo | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) >= 0 ||
                errno != EACCES)
                break;
        if (f < 0) continue;
        struct stat s {};
        if (::fstat(f, &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid() &&
            ((propio && MismoFichero(s, *propio)) || ::flock(f, LOCK_EX | LOCK_NB) == 0) && SigueAhi(carpeta, r, f))
            ::unlinkat(carpeta, r.c_str(), 0);
        ::close(f);
    }
}

// Gives the locked unnamed file `fd` a temporary name of `nombre`; the errno, or 0.
int EnlazaTemporal(int fd, int carpeta, const std::string& nombre, std::string& temporal);

// Gives the unnamed file `fd` the name `nombre` in the folder; the errno, or 0.
int Enlaza(int fd, int carpeta, const std::string& nombre) {
    if (::linkat(AT_FDCWD, EnProc(fd).c_str(), carpeta, nombre.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int err = errno;
    if (err != ENOENT) return err;
    // No /proc: the descriptor itself, where the process may.
    return ::linkat(fd, "", carpeta, nombre.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int EnlazaTemporal(int fd, int carpeta, const std::string& nombre, std::string& temporal) {
    for (int intento = 0; intento < 100; ++intento) {
        temporal = NombreTemporal(nombre);
        const int err = Enlaza(fd, carpeta, temporal);
        if (err != EEXIST) {
            if (err != 0) temporal.clear();
            return err;
        }
    }
    temporal.clear();
    return EEXIST;
}

// Where the kernel found the file behind the descriptor.
std::string NombreReal(int fd) {
    char buf[PATH_MAX + 1];
    const ssize_t n = ::readlink(EnProc(fd).c_str(), buf, PATH_MAX);
    if (n <= 0 || buf[0] != '/') return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

// Content, size and durability of an open regular file at offset 0; the errno, or 0.
int Reescribe(int fd, const std::string& contenido, const char* paso = nullptr) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
    if (int err = EscribeTodo(fd, contenido)) return err;
    if (paso) Marca(paso);
    if (::ftruncate(fd, static_cast<off_t>(contenido.size())) != 0) return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The room for n bytes, asked for before anything is overwritten, so that a full disk or a
// file-size limit refuses the write while the old content is still there; the errno, or 0.
int Reserva(int fd, std::size_t n) {
    if (n == 0 || ::fallocate(fd, 0, 0, static_cast<off_t>(n)) == 0) return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

void SincronizaCarpeta(int carpeta) {
    const int fd = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // a folder the user may not list: the rename is done anyway
    ::fsync(fd);
    ::close(fd);
}

// The previous content of a file being rewritten in place waits beside it under
// ".name.~r" and 16 hex digits, the fingerprint of the new content: a run that finds it
// left by a writer that died can tell a whole new file (the fingerprint's), a whole old one
// (the copy's) and one left half written (neither).
constexpr std::size_t CifrasRespaldo = 16;

std::string PrefijoRespaldo(const std::string& nombre) {
    std::string prefijo(1, '.');
    prefijo.append(nombre, 0, NAME_MAX - 4 - CifrasRespaldo);
    return prefijo.append(".~r");
}

std::uint64_t Huella(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string NombreRespaldo(const std::string& nombre, const std::string& nuevo) {
    char cifras[CifrasRespaldo + 1];
    std::snprintf(cifras, sizeof cifras, "%016llx", static_cast<unsigned long long>(Huella(nuevo)));
    return PrefijoRespaldo(nombre) + cifras;
}

// The fingerprint a copy's name ends with (".~r" and 16 hex digits).
bool HuellaDeCopia(const std::string& candidato, std::uint64_t& huella) {
    const std::size_t n = candidato.size();
    if (n < 4 + CifrasRespaldo || candidato.compare(n - CifrasRespaldo - 3, 3, ".~r") != 0) return false;
    huella = 0;
    for (std::size_t i = n - CifrasRespaldo; i < n; ++i) {
        const char c = candidato[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
        huella = huella * 16 + static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return true;
}

bool EsRespaldoDe(const std::string& candidato, const std::string& nombre, std::uint64_t& huella) {
    const std::string prefijo = PrefijoRespaldo(nombre);
    return candidato.size() == prefijo.size() + CifrasRespaldo && candidato.compare(0, prefijo.size(), prefijo) == 0 &&
           HuellaDeCopia(candidato, huella);
}

std::string EnCarpetaDe(const std::string& ruta, const std::string& nombre) {
    return CarpetaDe(ruta) == "." ? nombre : CarpetaDe(ruta) + "/" + nombre;
}

std::string LeeDesde0(int fd) {
    std::string s;
    char buf[65536];
    for (off_t donde = 0;;) {
        const ssize_t n = ::pread(fd, buf, sizeof buf, donde);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw errno;
        if (n == 0) return s;
        s.append(buf, static_cast<std::size_t>(n));
        donde += n;
    }
}

bool HayRespaldo(int carpeta, const std::string& nombre) {
    const int fd = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return false;
    }
    bool hay = false;
    std::uint64_t huella = 0;
    while (const dirent* e = ::readdir(d))
        if ((hay = EsRespaldoDe(e->d_name, nombre, huella))) break;
    ::closedir(d);
    return hay;
}

// The file itself says where the copy of an unfinished rewrite is, so that it is found
// through any of its names, in any folder.
constexpr const char* AtributoCopia = "user.orvanto.copia";

// The copy the file names; "" when none. `sinAtributos` when the file system keeps none.
std::string CopiaAnotada(int fd, bool& sinAtributos) {
    char buf[PATH_MAX + 1];
    const ssize_t n = ::fgetxattr(fd, AtributoCopia, buf, PATH_MAX);
    sinAtributos = n < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP);
    return n > 0 && buf[0] == '/' ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// What a writer that died while it rewrote the file in place left: copies named by the file
// (any folder) or beside `nombre`. The caller holds the writers' lock on the file, so no
// living writer has a copy there. Only copies made by this user or by the file's owner
// `dueno` count. With `soloQuita` (the file has just been written whole) this user's go.
// Else a copy goes when the file, read through `lectura`, is whole, old or new, and when the
// file does not name it while it could (its rewrite ended, and another has been made since);
// when the file was left half written this user's copy is put back through `escritura` (or
// -1) and goes. Returns the name of a copy that could not be put back (or read), and sets
// `repuesto` when one was.
std::string Recupera(int carpeta, const std::string& nombre, uid_t dueno, int lectura, int escritura, bool& repuesto,
                     bool soloQuita = false) {
    repuesto = false;
    bool sinAtributos = false;
    const std::string anotada = lectura >= 0 ? CopiaAnotada(lectura, sinAtributos) : std::string();
    struct TCopia {
        int carpeta;
        std::string nombre, mostrado;
        std::uint64_t huella;
        bool anotada;
    };
    std::vector<TCopia> copias;
    TDescriptor otraCarpeta;
    std::uint64_t huella = 0;
    if (!anotada.empty() && HuellaDeCopia(NombreDe(anotada), huella)) {
        otraCarpeta.fd = ::open(CarpetaDe(anotada).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (otraCarpeta.fd >= 0) copias.push_back({otraCarpeta.fd, NombreDe(anotada), anotada, huella, true});
    }
    if (const int fd = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        if (DIR* d = ::fdopendir(fd)) {
            while (const dirent* e = ::readdir(d))
                if (EsRespaldoDe(e->d_name, nombre, huella)) copias.push_back({carpeta, e->d_name, e->d_name, huella, false});
            ::closedir(d);
        } else {
            ::close(fd);
        }
    }
    auto olvida = [&](const TCopia& c) {
        ::unlinkat(c.carpeta, c.nombre.c_str(), 0);
        if (c.anotada && escritura >= 0) ::fremovexattr(escritura, AtributoCopia);
    };
    std::string queda;
    std::vector<struct stat> vistas;
    for (const TCopia& c : copias) {
        struct stat s {};
        if (::fstatat(c.carpeta, c.nombre.c_str(), &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode) ||
            (s.st_uid != ::geteuid() && s.st_uid != dueno) ||
            std::any_of(vistas.begin(), vistas.end(), [&](const struct stat& v) { return MismoFichero(v, s); }))
            continue;
        vistas.push_back(s);
        const bool propia = s.st_uid == ::geteuid();
        if (soloQuita || (!c.anotada && !sinAtributos && lectura >= 0)) {
            if (propia) olvida(c);
            continue;
        }
        TDescriptor copia(::openat(c.carpeta, c.nombre.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        std::string antes, ahora;
        try {
            if (copia.fd < 0 || !SigueAhi(c.carpeta, c.nombre, copia.fd)) throw errno;
            antes = LeeDesde0(copia.fd);
            ahora = LeeDesde0(lectura);
        } catch (int) {
            queda = c.mostrado;
            continue;
        }
        if (ahora == antes || Huella(ahora) == c.huella) {
            if (propia) olvida(c);
            continue;
        }
        Marca("recuperando");
        if (propia && escritura >= 0 && Reescribe(escritura, antes) == 0) {
            olvida(c);
            repuesto = true;
            continue;
        }
        queda = c.mostrado;
    }
    return queda;
}

// A file with several names, or one whose owner the process cannot give a new file: written
// in place, after a complete copy of its previous content beside it, named for the new
// content, that goes once the new content is in. A kill on the way leaves the copy, and the
// next writer or reader of the file puts it back if the file was left half written.
//
// In a folder the user may not write, the copy waits in the user's own folder of copies
// (CarpetaCopias); the file must then name it, or nothing is written.
void EscribeEnSitio(const std::string& ruta, int carpeta, const std::string& nombre, const struct stat& previo,
                    const std::string& contenido, int carpetaCopia = -1) {
    const bool aparte = carpetaCopia >= 0;
    if (!aparte) carpetaCopia = carpeta;
    TDescriptor fichero(::openat(carpeta, nombre.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fichero.fd < 0) Lanza(ruta, errno);
    struct stat ahora {};
    if (::fstat(fichero.fd, &ahora) != 0) Lanza(ruta, errno);
    if (!MismoFichero(ahora, previo)) Rechaza(ruta, "el fichero ha cambiado mientras se guardaba");
    // What an earlier writer left half done is put right first, so that the copy is whole.
    bool repuesto = false;
    if (const std::string queda = Recupera(carpeta, nombre, ahora.st_uid, fichero.fd, fichero.fd, repuesto); !queda.empty())
        Rechaza(ruta, "un guardado interrumpido lo dejó a medio escribir; su contenido anterior está en \"" +
                          EnCarpetaDe(ruta, queda) + "\"");
    std::string antes;
    try {
        antes = LeeDesde0(fichero.fd);
    } catch (int err) {
        Lanza(ruta, err);
    }

    std::string temporal;
    if (aparte) BarreTemporales(carpetaCopia, nombre);
    TDescriptor respaldo(CreaConNombre(carpetaCopia, nombre, 0600, temporal));
    if (respaldo.fd < 0) Lanza(ruta, errno);
    Marca("respaldo creado");
    int err = EscribeTodo(respaldo.fd, antes);
    if (err == 0 && ::fsync(respaldo.fd) != 0) err = errno;
    // Named for its own file as well when it waits apart, so that copies of two files of the
    // same name do not meet.
    const std::string copia =
        NombreRespaldo(aparte ? nombre + "." + std::to_string(ahora.st_dev) + "." + std::to_string(ahora.st_ino) : nombre,
                       contenido);
    if (err == 0) Marca("respaldo escrito");
    // Only a whole copy takes the name that makes it one.
    if (err == 0 && ::renameat(carpetaCopia, temporal.c_str(), carpetaCopia, copia.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlinkat(carpetaCopia, temporal.c_str(), 0);
        Lanza(ruta, err);
    }
    SincronizaCarpeta(carpetaCopia);
    Marca("respaldo nombrado");
    // The file names its copy for whoever reaches it through another name; where the file
    // system keeps no such note, the copy is found beside this name only.
    const std::string donde = NombreReal(respaldo.fd);
    const bool anotado = !donde.empty() && ::fsetxattr(fichero.fd, AtributoCopia, donde.data(), donde.size(), 0) == 0;
    if (anotado) {
        ::fsync(fichero.fd);
        Marca("respaldo anotado");
    }
    auto olvidaCopia = [&] {
        if (anotado) ::fremovexattr(fichero.fd, AtributoCopia);
        ::unlinkat(carpetaCopia, copia.c_str(), 0);
    };
    // A copy apart that nobody could find would not be a copy.
    if (aparte && !anotado) {
        olvidaCopia();
        Lanza(ruta, EACCES);
    }
    if ((err = Reserva(fichero.fd, contenido.size())) != 0) {
        // Back to the old length; the old bytes were never touched, so a failure here loses nothing.
        if (::ftruncate(fichero.fd, static_cast<off_t>(antes.size())) != 0) {
        }
        olvidaCopia();
        Lanza(ruta, err);
    }
    Marca("reservado");

    err = Reescribe(fichero.fd, contenido, "reescrito");
    if (err == 0) {
        Marca("sincronizado");
        if (anotado) ::fremovexattr(fichero.fd, AtributoCopia);
        Marca("nota quitada");
        if (int e = fichero.Cierra(); e == 0) {
            ::unlinkat(carpetaCopia, copia.c_str(), 0);
            Marca("respaldo quitado");
            return;
        } else {
            err = e;
        }
    }
    // Put the old content back; only if that fails too does the copy stay.
    if (fichero.fd >= 0 && Reescribe(fichero.fd, antes) == 0) {
        olvidaCopia();
        Lanza(ruta, err);
    }
    Rechaza(ruta, TextoErrorSistema(err) + "; el contenido anterior queda en \"" +
                      (aparte ? donde : EnCarpetaDe(ruta, copia)) + "\"");
}

// The user's own folder for the copies of files rewritten in folders the user may not write
// (~/.cache/orvanto/copias); -1 when there is none.
int CarpetaCopias() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* casa = std::getenv("HOME");
    std::string ruta;
    if (cache && *cache == '/')
        ruta = cache;
    else if (casa && *casa == '/')
        ruta = std::string(casa) + "/.cache";
    else
        return -1;
    for (const char* parte : {"/orvanto", "/copias"}) {
        ::mkdir(ruta.c_str(), 0700);
        ruta += parte;
    }
    ::mkdir(ruta.c_str(), 0700);
    const int fd = ::open(ruta.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat s {};
    if (fd >= 0 && (::fstat(fd, &s) != 0 || s.st_uid != ::geteuid() || (s.st_mode & 077) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Replaces the regular file `nombre` of the folder (or creates it, when previo is null) by a
// complete new one. False when, while creating, another writer created it first: the caller
// replaces that one instead.
bool Reemplaza(const std::string& ruta, int carpeta, const std::string& nombre, const struct stat* previo,
               const std::string& contenido) {
    std::string temporal;
    TDescriptor nuevo(CreaTemporal(carpeta, nombre, previo ? 0600 : 0666, temporal));
    if (nuevo.fd < 0) Lanza(ruta, errno);
    Marca("temporal creado");
    auto quita = [&] {
        if (!temporal.empty()) ::unlinkat(carpeta, temporal.c_str(), 0);
    };
    int err = 0;
    if (previo) {
        if (previo->st_uid != ::geteuid() || previo->st_gid != ::getegid()) {
            if (::fchown(nuevo.fd, previo->st_uid, previo->st_gid) != 0) {
                if (previo->st_uid != ::geteuid()) {
                    // A new file would change hands: the old one takes the content instead.
                    nuevo.Cierra();
                    quita();
                    EscribeEnSitio(ruta, carpeta, nombre, *previo, contenido);
                    return true;
                }
                // The group where we may; where we may not, the file keeps ours.
                if (::fchown(nuevo.fd, static_cast<uid_t>(-1), previo->st_gid) != 0) {
                }
            }
        }
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(nuevo.fd, previo->st_mode & 07777) != 0) err = errno;
    }
    if (err == 0) err = EscribeTodo(nuevo.fd, contenido);
    if (err == 0 && ::fsync(nuevo.fd) != 0) err = errno;
    if (err == 0) Marca("temporal escrito");
    if (err == 0 && temporal.empty()) {
        if (!previo) {
            err = Enlaza(nuevo.fd, carpeta, nombre);
            if (err == EEXIST) return false;
        } else {
            err = EnlazaTemporal(nuevo.fd, carpeta, nombre, temporal);
            if (err == 0) Marca("temporal nombrado");
        }
    }
    // The temporary stays locked until it has its final name.
    TDescriptor candado(err == 0 && !temporal.empty() ? ::fcntl(nuevo.fd, F_DUPFD_CLOEXEC, 0) : -1);
    if (int e = nuevo.Cierra(); err == 0) err = e;
    if (err == 0 && !temporal.empty()) {
        if (previo) {
            if (::renameat(carpeta, temporal.c_str(), carpeta, nombre.c_str()) != 0) err = errno;
        } else if (::linkat(carpeta, temporal.c_str(), carpeta, nombre.c_str(), 0) == 0) {
            // Created without replacing what another writer may have created meanwhile.
            Marca("creado");
            quita();
        } else if ((err = errno) == EEXIST) {
            quita();
            return false;
        }
    }
    if (err != 0) {
        quita();
        Lanza(ruta, err);
    }
    Marca("renombrado");
    SincronizaCarpeta(carpeta);
    return true;
}

// Leaves SIGXFSZ ignored while it lives, so that a file-size limit is an error of the write
// (EFBIG) instead of the end of the process.
class TSinSenalDeTamano {
public:
    TSinSenalDeTamano() {
        struct sigaction ignora {};
        ignora.sa_handler = SIG_IGN;
        sigemptyset(&ignora.sa_mask);
        activa_ = ::sigaction(SIGXFSZ, &ignora, &antes_) == 0;
    }
    ~TSinSenalDeTamano() {
        if (activa_) ::sigaction(SIGXFSZ, &antes_, nullptr);
    }
    TSinSenalDeTamano(const TSinSenalDeTamano&) = delete;
    TSinSenalDeTamano& operator=(const TSinSenalDeTamano&) = delete;

private:
    struct sigaction antes_ {};
    bool activa_ = false;
};

// A pipe or a character device: the whole stream, in place. With `espera` the process waits
// for a reader to come; else a pipe nobody reads is refused at once.
void EscribeFlujo(const std::string& ruta, const std::string& contenido, bool espera) {
    TDescriptor fd(::open(ruta.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (espera ? 0 : O_NONBLOCK)));
    if (fd.fd < 0 && errno == ENXIO) Rechaza(ruta, "nadie lee de la tubería");
    if (fd.fd < 0) Lanza(ruta, errno);
    int err = EscribeTodo(fd.fd, contenido);
    if (int e = fd.Cierra(); err == 0) err = e;
    if (err != 0) Lanza(ruta, err);
}

// The kernel's rule for links in shared folders: in a sticky folder only the user's own links,
// or the folder owner's, are followed.
void CompruebaEnlace(const std::string& ruta, const struct stat& enlace) {
    struct stat carpeta {};
    if (::stat(CarpetaDe(ruta).c_str(), &carpeta) != 0) Lanza(ruta, errno);
    if ((carpeta.st_mode & S_ISVTX) && enlace.st_uid != ::geteuid() && enlace.st_uid != carpeta.st_uid)
        Rechaza(ruta, "es un enlace de otro usuario en una carpeta compartida");
}

}  // namespace

bool LlegaEscritor(int fd) {
    // A FIFO no writer has ever opened reports nothing to poll until one does.
    pollfd espera{fd, POLLIN, 0};
    for (;;) {
        const int n = ::poll(&espera, 1, 250);
        if (n < 0 && errno == EINTR) continue;
        return n > 0;
    }
}

void EscribeDescriptor(int fd, const std::string& nombre, const std::string& contenido) {
    if (int err = EscribeTodo(fd, contenido)) Lanza(nombre, err);
}

namespace {

// Opens the regular file behind `ruta` for its lock (reading, or writing where it may only
// be written; never truncating).
int AbreParaBloquear(const std::string& ruta) {
    int fd = ::open(ruta.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(ruta.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    return fd;
}

// One attempt; false when the file changed under it (another writer replaced or created it
// meanwhile) and the write must start again.
bool IntentaEscribir(const std::string& ruta, const std::string& contenido) {
    struct stat enlace {};
    if (::lstat(ruta.c_str(), &enlace) != 0) {
        if (errno != ENOENT) Lanza(ruta, errno);
        if (ruta.back() == '/') Lanza(ruta, EISDIR);
        TDescriptor carpeta(::open(CarpetaDe(ruta).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (carpeta.fd < 0) Lanza(ruta, errno);
        const std::string nombre = NombreDe(ruta);
        if (!Reemplaza(ruta, carpeta.fd, nombre, nullptr, contenido)) return false;
        BarreTemporales(carpeta.fd, nombre);
        return true;
    }
    const bool esEnlace = S_ISLNK(enlace.st_mode);
    if (esEnlace) CompruebaEnlace(ruta, enlace);

    // The kernel follows the link, with its own checks.
    TDescriptor destino(::open(ruta.c_str(), O_PATH | O_CLOEXEC));
    if (destino.fd < 0) {
        if (esEnlace && errno == ENOENT) Rechaza(ruta, "el enlace no lleva a ningún fichero");
        if (errno == ELOOP) Rechaza(ruta, "los enlaces forman un bucle");
        if (errno == ENOENT) return false;  // removed meanwhile
        Lanza(ruta, errno);
    }
    struct stat previo {};
    if (::fstat(destino.fd, &previo) != 0) Lanza(ruta, errno);
    if (S_ISDIR(previo.st_mode)) Lanza(ruta, EISDIR);
    if (S_ISFIFO(previo.st_mode) || S_ISCHR(previo.st_mode)) {
        // The user's own pipe was named on purpose: its reader is waited for. Another user's
        // is written only while someone reads it, and never in a shared folder, where anyone
        // may have put it in the way of the name.
        const bool propia = S_ISFIFO(previo.st_mode) && previo.st_uid == ::geteuid();
        if (S_ISFIFO(previo.st_mode) && !propia) {
            const std::string real = esEnlace ? NombreReal(destino.fd) : ruta;
            struct stat carpeta {};
            if (!real.empty() && ::stat(CarpetaDe(real).c_str(), &carpeta) == 0 && (carpeta.st_mode & S_ISVTX) &&
                previo.st_uid != carpeta.st_uid)
                Rechaza(ruta, "es una tubería de otro usuario en una carpeta compartida");
        }
        EscribeFlujo(ruta, contenido, propia);
        return true;
    }
    if (!S_ISREG(previo.st_mode)) Rechaza(ruta, "no es un fichero normal");
    // Marked read-only: refused even where the process could write it anyway.
    if ((previo.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, ruta.c_str(), W_OK, AT_EACCESS) != 0)
        Rechaza(ruta, "el fichero es de solo lectura");

    // Writers of this file take turns; the lock is held until the end of the write.
    TDescriptor candado(AbreParaBloquear(ruta));
    if (candado.fd < 0) {
        if (errno == ENOENT) return false;
        Lanza(ruta, errno);
    }
    struct stat bloqueado {};
    if (::fstat(candado.fd, &bloqueado) != 0) Lanza(ruta, errno);
    if (!MismoFichero(bloqueado, previo)) return false;
    Bloquea(candado.fd);

    std::string real = ruta;
    if (esEnlace) {
        real = NombreReal(destino.fd);
        if (real.empty()) Rechaza(ruta, "no se encuentra el fichero al que lleva el enlace");
    }
    TDescriptor carpeta(::open(CarpetaDe(real).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (carpeta.fd < 0) Lanza(ruta, errno);
    const std::string nombre = NombreDe(real);
    // What the previous holder of the lock left: another file under the name, or new links.
    struct stat ahora {};
    if (::fstatat(carpeta.fd, nombre.c_str(), &ahora, AT_SYMLINK_NOFOLLOW) != 0 || !MismoFichero(ahora, previo))
        return false;
    if (::fstat(candado.fd, &previo) != 0) Lanza(ruta, errno);
    if (previo.st_nlink > 1) {
        EscribeEnSitio(ruta, carpeta.fd, nombre, previo, contenido);
        SincronizaCarpeta(carpeta.fd);
    } else if (::faccessat(carpeta.fd, ".", W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        // A file the user may write in a folder the user may not: written in place, its copy
        // kept apart.
        TDescriptor copias(CarpetaCopias());
        if (copias.fd < 0) Lanza(ruta, EACCES);
        EscribeEnSitio(ruta, carpeta.fd, nombre, previo, contenido, copias.fd);
    } else {
        Reemplaza(ruta, carpeta.fd, nombre, &previo, contenido);
        // The file is whole and new: a copy a killed writer left of an older one has had its day.
        bool repuesto = false;
        Recupera(carpeta.fd, nombre, previo.st_uid, -1, -1, repuesto, true);
    }
    BarreTemporales(carpeta.fd, nombre, &bloqueado);
    return true;
}

}  // namespace

std::string RecuperaGuardadoInterrumpido(const std::string& ruta) {
    // Not opened unless it is a regular file: opening a FIFO would take a reader's place, and
    // its writer could find nobody when the real reader comes.
    struct stat s {};
    if (::stat(ruta.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return {};
    TDescriptor lectura(::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (lectura.fd < 0 || ::fstat(lectura.fd, &s) != 0 || !S_ISREG(s.st_mode)) return {};
    const std::string real = NombreReal(lectura.fd);
    if (real.empty()) return {};
    TDescriptor carpeta(::open(CarpetaDe(real).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (carpeta.fd < 0) return {};
    const std::string nombre = NombreDe(real);
    bool sinAtributos = false;
    if (CopiaAnotada(lectura.fd, sinAtributos).empty() && !HayRespaldo(carpeta.fd, nombre)) return {};
    // Only with the writers' lock: one at work puts right what it finds itself. It is held
    // for a moment only, so a short wait is enough.
    bool bloqueado = false;
    for (int intento = 0; intento < 40 && !bloqueado; ++intento) {
        bloqueado = ::flock(lectura.fd, LOCK_EX | LOCK_NB) == 0;
        if (!bloqueado && errno != EWOULDBLOCK && errno != EINTR) return {};
        if (!bloqueado) ::usleep(50000);
    }
    if (!bloqueado) return {};
    TDescriptor escritura(::openat(carpeta.fd, nombre.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat e {};
    if (escritura.fd >= 0 && (::fstat(escritura.fd, &e) != 0 || !MismoFichero(e, s))) escritura.Cierra();
    bool repuesto = false;
    const std::string queda = Recupera(carpeta.fd, nombre, s.st_uid, lectura.fd, escritura.fd, repuesto);
    if (!queda.empty())
        throw EErrorES("No se puede leer \"" + ruta + "\": un guardado interrumpido lo dejó a medio escribir; su contenido anterior está en \"" +
                       EnCarpetaDe(real, queda) + "\"");
    if (repuesto)
        return "Un guardado interrumpido había dejado \"" + ruta + "\" a medio escribir: tiene de nuevo su contenido anterior";
    return {};
}

void EscribeFicheroSeguro(const std::string& ruta, const std::string& contenido) {
    if (ruta.empty()) Lanza(ruta, ENOENT);
    const TSinSenalDeTamano sinSenal;
    for (int intento = 0; intento < 1000; ++intento)
        if (IntentaEscribir(ruta, contenido)) return;
    Rechaza(ruta, "el fichero ha cambiado mientras se guardaba");
}
