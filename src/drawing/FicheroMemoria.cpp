// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/FicheroMemoria.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "data/ErrorSistema.h"
#include "data/Escritura.h"

namespace PruebaFicheroMemoria {
bool SinMemoria = false;
}

namespace {

constexpr const char* Prefijo = "orvanto-";
constexpr const char* Sufijo = ".privado";

std::string CarpetaTemporal() {
    const char* t = std::getenv("TMPDIR");
    return t && *t == '/' ? t : "/tmp";
}

// "orvanto-XXXXXX.privado", the six characters mkstemp chose.
bool EsPrivado(const char* n) {
    const std::size_t largo = std::strlen(n), p = std::strlen(Prefijo), s = std::strlen(Sufijo);
    return largo == p + 6 + s && std::strncmp(n, Prefijo, p) == 0 && std::strcmp(n + p + 6, Sufijo) == 0;
}

// Removes the files of this kind that no living process holds.
void BarreMuertos(const std::string& carpeta, const std::string& propio) {
    DIR* d = ::opendir(carpeta.c_str());
    if (!d) return;
    std::vector<std::string> restos;
    while (const dirent* e = ::readdir(d))
        if (EsPrivado(e->d_name) && carpeta + "/" + e->d_name != propio) restos.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& r : restos) {
        const std::string ruta = carpeta + "/" + r;
        const int f = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (f < 0) continue;
        struct stat s {}, ahora {};
        if (::fstat(f, &s) == 0 && S_ISREG(s.st_mode) && s.st_uid == ::geteuid() && ::flock(f, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(ruta.c_str(), &ahora) == 0 && ahora.st_ino == s.st_ino && ahora.st_dev == s.st_dev)
            ::unlink(ruta.c_str());
        ::close(f);
    }
}

[[noreturn]] void Lanza(const std::string& fallo, int err) { throw EErrorES(fallo + ": " + TextoErrorSistema(err)); }

}  // namespace

TFicheroMemoria::TFicheroMemoria(const std::string& fallo) : fallo_(fallo) {
    if (!PruebaFicheroMemoria::SinMemoria) {
        fd_ = ::memfd_create("orvanto", MFD_CLOEXEC);
        if (fd_ >= 0) {
            ruta_ = "/proc/self/fd/" + std::to_string(fd_);
            if (::access(ruta_.c_str(), W_OK) == 0) return;
            ::close(fd_);
            fd_ = -1;
        }
    }
    const std::string carpeta = CarpetaTemporal();
    std::string plantilla = carpeta + "/" + Prefijo + "XXXXXX" + Sufijo;
    std::vector<char> nombreC(plantilla.begin(), plantilla.end());
    nombreC.push_back('\0');
    fd_ = ::mkostemps(nombreC.data(), static_cast<int>(std::strlen(Sufijo)), O_CLOEXEC);
    if (fd_ < 0) Lanza(fallo, errno);
    temporal_ = ruta_ = nombreC.data();
    // Locked while it lives: one found unlocked is a killed run's.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
    BarreMuertos(carpeta, temporal_);
}

TFicheroMemoria::~TFicheroMemoria() {
    if (!temporal_.empty()) ::unlink(temporal_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

std::string TFicheroMemoria::Lee() const {
    std::string s;
    char buf[65536];
    for (off_t donde = 0;;) {
        const ssize_t n = ::pread(fd_, buf, sizeof buf, donde);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Lanza(fallo_, errno);
        if (n == 0) return s;
        s.append(buf, static_cast<std::size_t>(n));
        donde += n;
    }
}

std::string TFicheroMemoria::Falta(const std::string& contenido, const std::string& porque) const {
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY && contenido.size() >= limite.rlim_cur)
        return fallo_ + ": " + TextoErrorSistema(EFBIG);
    return fallo_ + ": " + porque;
}
