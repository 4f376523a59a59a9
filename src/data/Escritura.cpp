// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Escritura.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "data/ErrorSistema.h"

namespace {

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

std::string NombreTemporal() {
    static std::mt19937 azar{std::random_device{}()};
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, ".~%08x", static_cast<unsigned>(azar()));
    return nombre;
}

// A new file for the content, in the folder: unnamed where the file system allows it
// (`nombre` stays empty), else under a short temporary name. The kernel applies the umask
// to `modo`.
int CreaTemporal(int carpeta, mode_t modo, std::string& nombre) {
    nombre.clear();
#ifdef O_TMPFILE
    const int fd = ::openat(carpeta, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modo);
    if (fd >= 0) return fd;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
#endif
    for (int intento = 0; intento < 100; ++intento) {
        nombre = NombreTemporal();
        const int f = ::openat(carpeta, nombre.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, modo);
        if (f >= 0 || errno != EEXIST) {
            if (f < 0) nombre.clear();
            return f;
        }
    }
    nombre.clear();
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file `fd` the name `nombre` in the folder; the errno, or 0.
int Enlaza(int fd, int carpeta, const std::string& nombre) {
    if (::linkat(AT_FDCWD, EnProc(fd).c_str(), carpeta, nombre.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int err = errno;
    if (err != ENOENT) return err;
    // No /proc: the descriptor itself, where the process may.
    return ::linkat(fd, "", carpeta, nombre.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

bool MismoFichero(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Where the kernel found the file behind the descriptor.
std::string NombreReal(int fd) {
    char buf[PATH_MAX + 1];
    const ssize_t n = ::readlink(EnProc(fd).c_str(), buf, PATH_MAX);
    if (n <= 0 || buf[0] != '/') return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

std::string LeeTodo(int fd) {
    std::string s;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw errno;
        if (n == 0) return s;
        s.append(buf, static_cast<std::size_t>(n));
    }
}

// Content, size and durability of an open regular file at offset 0; the errno, or 0.
int Reescribe(int fd, const std::string& contenido) {
    if (::lseek(fd, 0, SEEK_SET) < 0) return errno;
    if (int err = EscribeTodo(fd, contenido)) return err;
    if (::ftruncate(fd, static_cast<off_t>(contenido.size())) != 0) return errno;
    return ::fsync(fd) == 0 ? 0 : errno;
}

void SincronizaCarpeta(int carpeta) {
    const int fd = ::openat(carpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // a folder the user may not list: the rename is done anyway
    ::fsync(fd);
    ::close(fd);
}

// A file with several names, or one whose owner the process cannot give a new file: written
// in place, after a complete backup copy beside it that is removed once the new content is in.
void EscribeEnSitio(const std::string& ruta, int carpeta, const std::string& nombre, const struct stat& previo,
                    const std::string& contenido) {
    TDescriptor fichero(::openat(carpeta, nombre.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (fichero.fd < 0) Lanza(ruta, errno);
    struct stat ahora {};
    if (::fstat(fichero.fd, &ahora) != 0) Lanza(ruta, errno);
    if (!MismoFichero(ahora, previo)) Rechaza(ruta, "el fichero ha cambiado mientras se guardaba");
    std::string antes;
    try {
        antes = LeeTodo(fichero.fd);
    } catch (int err) {
        Lanza(ruta, err);
    }

    std::string copia = nombre + "~";
    TDescriptor respaldo(copia.size() <= NAME_MAX
                             ? ::openat(carpeta, copia.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600)
                             : -1);
    if (respaldo.fd < 0) {
        if (copia.size() <= NAME_MAX && errno != EEXIST) Lanza(ruta, errno);
        respaldo.fd = CreaTemporal(carpeta, 0600, copia);
        if (respaldo.fd < 0) Lanza(ruta, errno);
        if (copia.empty()) {  // unnamed: give it a short name, it must outlive a failure
            copia = NombreTemporal();
            if (int err = Enlaza(respaldo.fd, carpeta, copia)) Lanza(ruta, err);
        }
    }
    int err = EscribeTodo(respaldo.fd, antes);
    if (err == 0 && ::fsync(respaldo.fd) != 0) err = errno;
    if (int e = respaldo.Cierra(); err == 0) err = e;
    if (err != 0) {
        ::unlinkat(carpeta, copia.c_str(), 0);
        Lanza(ruta, err);
    }

    err = Reescribe(fichero.fd, contenido);
    if (err == 0) {
        if (int e = fichero.Cierra(); e == 0) {
            ::unlinkat(carpeta, copia.c_str(), 0);
            return;
        } else {
            err = e;
        }
    }
    // Put the old content back; only if that fails too does the backup stay.
    if (fichero.fd >= 0 && Reescribe(fichero.fd, antes) == 0) {
        ::unlinkat(carpeta, copia.c_str(), 0);
        Lanza(ruta, err);
    }
    Rechaza(ruta, TextoErrorSistema(err) + "; el contenido anterior queda en \"" +
                      (CarpetaDe(ruta) == "." ? copia : CarpetaDe(ruta) + "/" + copia) + "\"");
}

// Replaces the regular file `nombre` of the folder (or creates it, when previo is null) by a
// complete new one.
void Reemplaza(const std::string& ruta, int carpeta, const std::string& nombre, const struct stat* previo,
               const std::string& contenido) {
    std::string temporal;
    TDescriptor nuevo(CreaTemporal(carpeta, previo ? 0600 : 0666, temporal));
    if (nuevo.fd < 0) Lanza(ruta, errno);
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
                    return;
                }
                (void)::fchown(nuevo.fd, static_cast<uid_t>(-1), previo->st_gid);  // the group where we may
            }
        }
        // After the owner: a change of owner clears the set-id bits.
        if (::fchmod(nuevo.fd, previo->st_mode & 07777) != 0) err = errno;
    }
    if (err == 0) err = EscribeTodo(nuevo.fd, contenido);
    if (err == 0 && ::fsync(nuevo.fd) != 0) err = errno;
    if (err == 0 && temporal.empty()) {
        if (!previo) {
            err = Enlaza(nuevo.fd, carpeta, nombre);
        } else {
            temporal = NombreTemporal();
            err = Enlaza(nuevo.fd, carpeta, temporal);
            if (err != 0) temporal.clear();
        }
    }
    if (int e = nuevo.Cierra(); err == 0) err = e;
    if (err == 0 && !temporal.empty() && ::renameat(carpeta, temporal.c_str(), carpeta, nombre.c_str()) != 0)
        err = errno;
    if (err != 0) {
        quita();
        Lanza(ruta, err);
    }
    SincronizaCarpeta(carpeta);
}

// A pipe or a character device: the whole stream, in place; the process waits for a reader.
void EscribeFlujo(const std::string& ruta, const std::string& contenido) {
    TDescriptor fd(::open(ruta.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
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

void EscribeDescriptor(int fd, const std::string& nombre, const std::string& contenido) {
    if (int err = EscribeTodo(fd, contenido)) Lanza(nombre, err);
}

void EscribeFicheroSeguro(const std::string& ruta, const std::string& contenido) {
    if (ruta.empty()) Lanza(ruta, ENOENT);
    struct stat enlace {};
    if (::lstat(ruta.c_str(), &enlace) != 0) {
        if (errno != ENOENT) Lanza(ruta, errno);
        if (ruta.back() == '/') Lanza(ruta, EISDIR);
        TDescriptor carpeta(::open(CarpetaDe(ruta).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (carpeta.fd < 0) Lanza(ruta, errno);
        Reemplaza(ruta, carpeta.fd, NombreDe(ruta), nullptr, contenido);
        return;
    }
    const bool esEnlace = S_ISLNK(enlace.st_mode);
    if (esEnlace) CompruebaEnlace(ruta, enlace);

    // The kernel follows the link, with its own checks.
    TDescriptor destino(::open(ruta.c_str(), O_PATH | O_CLOEXEC));
    if (destino.fd < 0) {
        if (esEnlace && errno == ENOENT) Rechaza(ruta, "el enlace no lleva a ningún fichero");
        if (errno == ELOOP) Rechaza(ruta, "los enlaces forman un bucle");
        Lanza(ruta, errno);
    }
    struct stat previo {};
    if (::fstat(destino.fd, &previo) != 0) Lanza(ruta, errno);
    if (S_ISDIR(previo.st_mode)) Lanza(ruta, EISDIR);
    if (S_ISFIFO(previo.st_mode) || S_ISCHR(previo.st_mode)) {
        EscribeFlujo(ruta, contenido);
        return;
    }
    if (!S_ISREG(previo.st_mode)) Rechaza(ruta, "no es un fichero normal");
    // Marked read-only: refused even where the process could write it anyway.
    if ((previo.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, ruta.c_str(), W_OK, AT_EACCESS) != 0)
        Rechaza(ruta, "el fichero es de solo lectura");

    std::string real = ruta;
    if (esEnlace) {
        real = NombreReal(destino.fd);
        if (real.empty()) Rechaza(ruta, "no se encuentra el fichero al que lleva el enlace");
    }
    TDescriptor carpeta(::open(CarpetaDe(real).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (carpeta.fd < 0) Lanza(ruta, errno);
    const std::string nombre = NombreDe(real);
    struct stat ahora {};
    if (::fstatat(carpeta.fd, nombre.c_str(), &ahora, AT_SYMLINK_NOFOLLOW) != 0 || !MismoFichero(ahora, previo))
        Rechaza(ruta, "el fichero ha cambiado mientras se guardaba");
    if (previo.st_nlink > 1) {
        EscribeEnSitio(ruta, carpeta.fd, nombre, previo, contenido);
        SincronizaCarpeta(carpeta.fd);
        return;
    }
    Reemplaza(ruta, carpeta.fd, nombre, &previo, contenido);
}
