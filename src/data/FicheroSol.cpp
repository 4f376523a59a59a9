#include "data/FicheroSol.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/Datos.h"
#include "data/ErrorSistema.h"

namespace {
std::string Falla(const std::string& que, const std::string& ruta, int err) {
    std::string s = que + " \"" + ruta + "\"";
    if (err != 0) s += ": " + TextoErrorSistema(err);
    return s;
}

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

namespace {
// Writes all of contenido; the errno of the failure, or 0.
int EscribeTodo(int fd, const std::string& contenido) {
    std::size_t hecho = 0;
    while (hecho < contenido.size()) {
        const ssize_t n = ::write(fd, contenido.data() + hecho, contenido.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        hecho += static_cast<std::size_t>(n);
    }
    return 0;
}

// A device or pipe named as target is written in place: renaming over it would
// replace the device node itself.
void EscribeEnSitio(const std::string& ruta, const std::string& contenido) {
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw EErrorES(Falla("No se puede escribir", ruta, errno));
    int err = EscribeTodo(fd, contenido);
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) throw EErrorES(Falla("No se puede escribir", ruta, err));
}
}  // namespace

void LeeRegistroSol(const void* bytes, std::size_t n) {
    if (n < sizeof Datos) throw EErrorES("A design needs 504 bytes");
    std::memcpy(&Datos, bytes, sizeof Datos);
}

void EscribeFicheroSeguro(const std::string& rutaDada, const std::string& contenido) {
    if (rutaDada.empty()) throw EErrorES(Falla("No se puede escribir", rutaDada, ENOENT));
    std::string ruta = rutaDada;
    // Replace what a symbolic link points to, not the link.
    struct stat enlace {};
    if (::lstat(ruta.c_str(), &enlace) == 0 && S_ISLNK(enlace.st_mode)) {
        if (char* real = ::realpath(ruta.c_str(), nullptr)) {
            ruta = real;
            std::free(real);
        }
    }
    struct stat previo {};
    const bool existia = ::stat(ruta.c_str(), &previo) == 0;
    if (existia && S_ISDIR(previo.st_mode)) throw EErrorES(Falla("No se puede escribir", rutaDada, EISDIR));
    if (existia && !S_ISREG(previo.st_mode)) {
        EscribeEnSitio(ruta, contenido);
        return;
    }

    std::string plantilla = CarpetaDe(ruta) + "/." + NombreDe(ruta) + ".XXXXXX";
    const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd < 0) throw EErrorES(Falla("No se puede escribir", rutaDada, errno));

    int err = EscribeTodo(fd, contenido);
    if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    // The new file keeps the permissions of the one it replaces, or the usual ones.
    mode_t modo;
    if (existia) {
        modo = previo.st_mode & 07777;
    } else {
        const mode_t m = ::umask(0);
        ::umask(m);
        modo = 0666 & ~m;
    }
    if (err == 0 && ::fchmod(fd, modo) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(plantilla.c_str(), ruta.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(plantilla.c_str());
        throw EErrorES(Falla("No se puede escribir", rutaDada, err));
    }
}

void GrabaFicheroSol(const std::string& ruta) {
    EscribeFicheroSeguro(ruta, std::string(reinterpret_cast<const char*>(&Datos), sizeof Datos));
}
