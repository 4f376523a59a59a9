// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SinPrivilegios.h"
#include "data/Escritura.h"

namespace fs = std::filesystem;

namespace {

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Pon(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

std::string Grande(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7919) >> 3);
    return s;
}

// The message of a refused write, or "" when it was written.
std::string Error(const fs::path& ruta, const std::string& contenido) {
    try {
        EscribeFicheroSeguro(ruta, contenido);
    } catch (const EErrorES& e) {
        return e.what();
    }
    return "";
}

class Escritura : public ::testing::Test {
protected:
    fs::path carpeta;
    mode_t mascara = 0;
    void SetUp() override {
        char plantilla[] = "/tmp/orvanto-escritura-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
        // An ordinary user's child steps must reach it.
        fs::permissions(carpeta, fs::perms::all);
        fs::permissions(carpeta, fs::perms::others_write | fs::perms::group_write, fs::perm_options::remove);
        mascara = ::umask(022);
    }
    void TearDown() override {
        ::umask(mascara);
        std::error_code e;
        for (const auto& f : fs::recursive_directory_iterator(carpeta, e))
            if (f.is_directory(e)) fs::permissions(f.path(), fs::perms::owner_all, fs::perm_options::add, e);
        fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, e);
        fs::remove_all(carpeta, e);
    }
    std::vector<std::string> Nombres(const fs::path& c) const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(c)) r.push_back(e.path().filename());
        std::sort(r.begin(), r.end());
        return r;
    }
    std::vector<std::string> Nombres() const { return Nombres(carpeta); }
};

TEST_F(Escritura, NewFilesTakeTheUmaskAndReplacedFilesKeepTheirMode) {
    struct Caso {
        const char* nombre;
        mode_t mascara;   // at creation
        int modoPrevio;   // -1: a new file
        fs::perms esperado;
    } casos[] = {
        {"nuevo022", 022, -1, fs::perms(0644)},
        {"nuevo077", 077, -1, fs::perms(0600)},
        {"nuevo002", 002, -1, fs::perms(0664)},
        {"previo0640", 022, 0640, fs::perms(0640)},
        {"previo0600", 000, 0600, fs::perms(0600)},
        {"previo0664", 077, 0664, fs::perms(0664)},
    };
    for (const Caso& c : casos) {
        const fs::path f = carpeta / c.nombre;
        if (c.modoPrevio >= 0) {
            Pon(f, "viejo");
            ASSERT_EQ(::chmod(f.c_str(), static_cast<mode_t>(c.modoPrevio)), 0);
        }
        ::umask(c.mascara);
        EXPECT_EQ(Error(f, "nuevo contenido"), "") << c.nombre;
        // The process's mask is the caller's, before and after.
        EXPECT_EQ(::umask(022), c.mascara) << c.nombre;
        EXPECT_EQ(Lee(f), "nuevo contenido") << c.nombre;
        EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, c.esperado) << c.nombre;
    }
    EXPECT_EQ(Nombres().size(), std::size(casos));
}

TEST_F(Escritura, LongNamesSaveAndNothingIsLeftBeside) {
    for (std::size_t largo : {200u, 248u, 251u, 255u}) {
        const fs::path f = carpeta / std::string(largo, 'n');
        EXPECT_EQ(Error(f, "primero"), "") << largo;
        EXPECT_EQ(Error(f, "segundo"), "") << largo;
        EXPECT_EQ(Lee(f), "segundo") << largo;
        EXPECT_EQ(Nombres(), std::vector<std::string>{f.filename()}) << largo;
        fs::remove(f);
    }
    // One byte more than a name may have is the file system's refusal, not a crash.
    EXPECT_NE(Error(carpeta / std::string(256, 'n'), "x").find("Nombre de fichero demasiado largo"), std::string::npos);
}

TEST_F(Escritura, TheUsersOwnLinkKeepsWorkingAndStaysALink) {
    fs::create_directory(carpeta / "real");
    const fs::path destino = carpeta / "real" / "d.sol";
    Pon(destino, "viejo");
    ::chmod(destino.c_str(), 0640);
    struct Caso {
        const char* nombre;
        fs::path apunta;
    } casos[] = {{"absoluto", destino}, {"relativo", "real/d.sol"}, {"enlace-a-enlace", "absoluto"}};
    for (const Caso& c : casos) fs::create_symlink(c.apunta, carpeta / c.nombre);
    // The same in a sticky folder that everyone may write into.
    fs::create_directory(carpeta / "compartida");
    fs::permissions(carpeta / "compartida", fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(destino, carpeta / "compartida" / "mio");

    for (const fs::path& enlace : {carpeta / "absoluto", carpeta / "relativo", carpeta / "enlace-a-enlace",
                                   carpeta / "compartida" / "mio"}) {
        const std::string nuevo = "por " + enlace.filename().string();
        EXPECT_EQ(Error(enlace, nuevo), "") << enlace;
        EXPECT_TRUE(fs::is_symlink(enlace)) << enlace;
        EXPECT_EQ(Lee(destino), nuevo) << enlace;
        EXPECT_EQ(fs::status(destino).permissions() & fs::perms::all, fs::perms(0640)) << enlace;
    }
    EXPECT_EQ(Nombres(carpeta / "real"), std::vector<std::string>{"d.sol"});
    EXPECT_EQ(Nombres(carpeta / "compartida"), std::vector<std::string>{"mio"});
}

TEST_F(Escritura, BrokenLinksAreRefusedAndNotReplacedByAFile) {
    fs::create_symlink(carpeta / "no-existe.sol", carpeta / "colgante");
    fs::create_symlink(carpeta / "bucle-b", carpeta / "bucle-a");
    fs::create_symlink(carpeta / "bucle-a", carpeta / "bucle-b");
    struct Caso {
        const char* nombre;
        const char* mensaje;
    } casos[] = {
        {"colgante", "el enlace no lleva a ningún fichero"},
        {"bucle-a", "los enlaces forman un bucle"},
    };
    for (const Caso& c : casos) {
        const fs::path f = carpeta / c.nombre;
        const std::string e = Error(f, "nuevo");
        EXPECT_NE(e.find(f.string()), std::string::npos) << e;
        EXPECT_NE(e.find(c.mensaje), std::string::npos) << e;
        EXPECT_TRUE(fs::is_symlink(f)) << c.nombre;
    }
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"bucle-a", "bucle-b", "colgante"}));
}

// Another user's link in a shared sticky folder is what the kernel's link protection refuses
// to follow; making one needs a second user, so this case runs as root only.
TEST_F(Escritura, AnotherUsersLinkInAStickyFolderIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's link needs root";
    const fs::path mio = carpeta / "mio.sol";
    Pon(mio, "mi diseño");
    const fs::path compartida = carpeta / "compartida";
    fs::create_directory(compartida);
    fs::permissions(compartida, fs::perms::all | fs::perms::sticky_bit);
    const fs::path trampa = compartida / "salida.dxf";
    fs::create_symlink(mio, trampa);
    ASSERT_EQ(::lchown(trampa.c_str(), UsuarioNadie, UsuarioNadie), 0);
    const std::string e = Error(trampa, "DXF");
    EXPECT_NE(e.find(trampa.string()), std::string::npos) << e;
    EXPECT_NE(e.find("enlace de otro usuario"), std::string::npos) << e;
    EXPECT_EQ(Lee(mio), "mi diseño");
    EXPECT_TRUE(fs::is_symlink(trampa));
    // The same link in a folder that is not sticky is the folder owner's business: followed.
    const fs::path privada = carpeta / "privada";
    fs::create_directory(privada);
    fs::create_symlink(mio, privada / "enlace");
    ASSERT_EQ(::lchown((privada / "enlace").c_str(), UsuarioNadie, UsuarioNadie), 0);
    EXPECT_EQ(Error(privada / "enlace", "DXF"), "");
    EXPECT_EQ(Lee(mio), "DXF");
}

TEST_F(Escritura, AReadOnlyFileIsRefusedNamingIt) {
    for (mode_t modo : {0444, 0400, 0000}) {
        const fs::path f = carpeta / ("solo-lectura-" + std::to_string(modo));
        Pon(f, "guardado");
        ::chmod(f.c_str(), modo);
        const std::string e = Error(f, "nuevo");
        EXPECT_NE(e.find(f.string()), std::string::npos) << e;
        EXPECT_NE(e.find("solo lectura"), std::string::npos) << e;
        ::chmod(f.c_str(), 0600);
        EXPECT_EQ(Lee(f), "guardado") << modo;
    }
    // Through a link, too.
    fs::create_symlink(carpeta / "solo-lectura-292", carpeta / "enlace");
    ::chmod((carpeta / "solo-lectura-292").c_str(), 0444);
    EXPECT_NE(Error(carpeta / "enlace", "nuevo").find("solo lectura"), std::string::npos);
    EXPECT_EQ(Lee(carpeta / "solo-lectura-292"), "guardado");
}

TEST_F(Escritura, HardLinksKeepSharingTheNewContent) {
    const fs::path a = carpeta / "a.sol", b = carpeta / "otra" / "b.sol";
    fs::create_directory(carpeta / "otra");
    Pon(a, "version uno");
    ::chmod(a.c_str(), 0604);
    fs::create_hard_link(a, b);
    for (const std::string& nuevo : {Grande(100000), std::string("corto")}) {
        EXPECT_EQ(Error(b, nuevo), "");
        EXPECT_EQ(Lee(a), nuevo);
        EXPECT_EQ(Lee(b), nuevo);
        EXPECT_EQ(fs::hard_link_count(a), 2u);
    }
    EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms(0604));
    // The backup copy beside it is gone once the content is in.
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"a.sol", "otra"}));
    EXPECT_EQ(Nombres(carpeta / "otra"), std::vector<std::string>{"b.sol"});
    // A backup name already taken is left alone.
    Pon(carpeta / "a.sol~", "del usuario");
    EXPECT_EQ(Error(a, "tres"), "");
    EXPECT_EQ(Lee(b), "tres");
    EXPECT_EQ(Lee(carpeta / "a.sol~"), "del usuario");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"a.sol", "a.sol~", "otra"}));
}

TEST_F(Escritura, TheOwnerIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another owner needs root to make";
    const fs::path f = carpeta / "ajeno.sol";
    Pon(f, "de nadie");
    ::chmod(f.c_str(), 0664);
    ASSERT_EQ(::chown(f.c_str(), UsuarioNadie, UsuarioNadie), 0);
    EXPECT_EQ(Error(f, "nuevo"), "");
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, UsuarioNadie);
    EXPECT_EQ(st.st_gid, UsuarioNadie);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(Lee(f), "nuevo");
}

// A pipe or a device takes the whole stream; a reader that is slower than the pipe's buffer
// must not cut it.
TEST_F(Escritura, PipesGetTheWholeStream) {
    const std::string datos = Grande(3 << 20);
    const fs::path fifo = carpeta / "tubo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path recibido = carpeta / "recibido";
    auto lector = [&](const fs::path& de) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            const int in = ::open(de.c_str(), O_RDONLY);
            const int out = ::open(recibido.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            char buf[4096];
            for (ssize_t n; (n = ::read(in, buf, sizeof buf)) > 0;) {
                if (::write(out, buf, static_cast<std::size_t>(n)) != n) ::_exit(1);
                ::usleep(50);
            }
            ::_exit(0);
        }
        return hijo;
    };
    pid_t hijo = lector(fifo);
    EXPECT_EQ(Error(fifo, datos), "");
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    EXPECT_EQ(Lee(recibido), datos);
    EXPECT_TRUE(fs::is_fifo(fifo));

    // A non-blocking pipe descriptor, as a shell may hand over standard output.
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t lectorTubo = ::fork();
    if (lectorTubo == 0) {
        ::close(tubo[1]);
        const int out = ::open(recibido.c_str(), O_WRONLY | O_TRUNC);
        char buf[4096];
        for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;) {
            if (::write(out, buf, static_cast<std::size_t>(n)) != n) ::_exit(1);
            ::usleep(50);
        }
        ::_exit(0);
    }
    ::close(tubo[0]);
    ::fcntl(tubo[1], F_SETFL, ::fcntl(tubo[1], F_GETFL) | O_NONBLOCK);
    EXPECT_NO_THROW(EscribeDescriptor(tubo[1], "tubo", datos));
    ::close(tubo[1]);
    ::waitpid(lectorTubo, &estado, 0);
    EXPECT_EQ(Lee(recibido), datos);
}

// Every way a disk can refuse, for any user: the previous file stays, nothing is left.
TEST_F(Escritura, FailingDisksLeaveThePreviousFileAndNoTemporary) {
    // A folder the user may not write: a new file is refused; a file of the user's in it is
    // written in place, its copy kept in the user's own folder of copies meanwhile.
    const fs::path c = carpeta / "cerrada", copias = carpeta / "cache";
    fs::create_directory(c);
    fs::create_directory(copias);
    const fs::path f = c / "d.sol", ajeno = c / "ajeno.sol";
    Pon(f, "anterior");
    Pon(ajeno, "de otro");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(f.c_str(), UsuarioNadie, UsuarioNadie), 0);
        ASSERT_EQ(::chown(copias.c_str(), UsuarioNadie, UsuarioNadie), 0);
    }
    ::chmod(ajeno.c_str(), 0444);
    fs::permissions(c, fs::perms(0555));
    const int estado = ComoUsuarioCorriente([&] {
        ::setenv("XDG_CACHE_HOME", copias.c_str(), 1);
        if (!Error(f, Grande(70000)).empty()) return 1;
        if (Lee(f) != Grande(70000)) return 2;
        if (Error(c / "nuevo.sol", "nuevo").find("nuevo.sol") == std::string::npos) return 3;
        if (Error(ajeno, "nuevo").find("ajeno.sol") == std::string::npos) return 4;
        return 0;
    });
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(Lee(ajeno), "de otro");
    EXPECT_EQ(Nombres(c), (std::vector<std::string>{"ajeno.sol", "d.sol"}));
    EXPECT_EQ(Nombres(copias / "orvanto" / "copias"), std::vector<std::string>{});

    Pon(carpeta / "fichero", "x");
    fs::create_directory(carpeta / "ocupado.sol");
    for (const fs::path& malo : {carpeta / "ocupado.sol", carpeta / "no-hay" / "x.sol", carpeta / "fichero" / "x.sol",
                                 fs::path("/dev/full"), carpeta / "barra/"}) {
        const std::string e = Error(malo, Grande(70000));
        EXPECT_NE(e.find(malo.string()), std::string::npos) << malo << ": " << e;
    }
    EXPECT_TRUE(fs::is_empty(carpeta / "ocupado.sol"));
    EXPECT_EQ(Lee(carpeta / "fichero"), "x");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"cache", "cerrada", "fichero", "ocupado.sol"}));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// The steps of one write, as the writer passes them.
std::vector<std::string>* pasosVistos = nullptr;
const char* pasoFatal = nullptr;

void AnotaPaso(const char* paso) {
    if (pasosVistos) pasosVistos->emplace_back(paso);
    if (pasoFatal && std::string(paso) == pasoFatal) ::raise(SIGKILL);
}

// A write killed at each of its steps, on each way of writing: the file keeps its old or its
// new content, whole (written in place, the old one is whole in the one file left beside);
// at most that one hidden temporary is left, and the next write of that file removes it.
TEST_F(Escritura, AKillDuringAWriteLeavesAWholeFileAndNoTemporary) {
    const std::string viejo = Grande(300000), nuevo(200000, 'n');
    struct Camino {
        const char* nombre;
        bool sinAnonimo;
        bool enlazado;  // a second name: written in place
        bool existe;
    } caminos[] = {
        {"reemplazo", false, false, true}, {"reemplazo con nombre", true, false, true},
        {"nuevo", false, false, false},    {"nuevo con nombre", true, false, false},
        {"en sitio", false, true, true},
    };
    PruebaEscritura::Paso = AnotaPaso;
    for (const Camino& c : caminos) {
        const fs::path f = carpeta / "d.sol";
        auto prepara = [&] {
            fs::remove_all(carpeta);
            fs::create_directory(carpeta);
            if (c.existe) Pon(f, viejo);
            if (c.enlazado) fs::create_hard_link(f, carpeta / "otro.sol");
        };
        prepara();
        PruebaEscritura::SinAnonimo = c.sinAnonimo;
        std::vector<std::string> pasos;
        pasosVistos = &pasos;
        EXPECT_EQ(Error(f, nuevo), "") << c.nombre;
        pasosVistos = nullptr;
        ASSERT_GE(pasos.size(), 2u) << c.nombre;
        for (const std::string& paso : pasos) {
            prepara();
            const pid_t hijo = ::fork();
            if (hijo == 0) {
                pasoFatal = paso.c_str();
                try {
                    EscribeFicheroSeguro(f, nuevo);
                } catch (...) {
                }
                ::_exit(1);
            }
            int estado = 0;
            ::waitpid(hijo, &estado, 0);
            const std::string donde = std::string(c.nombre) + ", " + paso;
            ASSERT_TRUE(WIFSIGNALED(estado)) << donde;
            std::vector<std::string> restos;
            for (const std::string& n : Nombres())
                if (n != "d.sol" && n != "otro.sol") restos.push_back(n);
            ASSERT_LE(restos.size(), 1u) << donde;
            for (const std::string& r : restos) EXPECT_EQ(r.rfind(".d.sol.~", 0), 0u) << donde << ": " << r;
            const std::string ahora = Lee(f);
            const bool entero = ahora == nuevo || (c.existe ? ahora == viejo : !fs::exists(f));
            EXPECT_TRUE(entero || (restos.size() == 1 && Lee(carpeta / restos[0]) == viejo))
                << donde << ": " << ahora.size() << " bytes";
            if (c.enlazado) EXPECT_EQ(Lee(carpeta / "otro.sol"), ahora) << donde;

            EXPECT_EQ(Error(f, viejo), "") << donde;
            EXPECT_EQ(Lee(f), viejo) << donde;
            std::vector<std::string> esperados{"d.sol"};
            if (c.enlazado) esperados.push_back("otro.sol");
            EXPECT_EQ(Nombres(), esperados) << donde;
        }
    }
    PruebaEscritura::Paso = nullptr;
    PruebaEscritura::SinAnonimo = false;
}

// A file with two names, killed at every step of its rewrite in place and at random moments
// inside it: both names hold the whole old or the whole new content, or the copy of the old
// one waits beside it and the next reader puts it back (and says so), or, when that reader
// may not write the file, names the copy. The next write leaves nothing beside either name.
void MataPronto(int) { ::raise(SIGKILL); }

TEST_F(Escritura, AFileWithTwoNamesIsWholeUnderBothAfterAKillAtAnyStep) {
    struct Tamanos {
        std::size_t viejo, nuevo;
    } tamanos[] = {{300000, 200000}, {1000, 5000}, {504, 600}};
    int muertes = 0, medias = 0;
    PruebaEscritura::Paso = AnotaPaso;
    for (const Tamanos& t : tamanos) {
        for (bool otraCarpeta : {false, true}) {
            const std::string viejo = Grande(t.viejo), nuevo(t.nuevo, 'n');
            const fs::path f = carpeta / "d.sol", otro = otraCarpeta ? carpeta / "otra" / "b.sol" : carpeta / "b.sol";
            auto prepara = [&] {
                fs::remove_all(carpeta);
                fs::create_directories(otro.parent_path());
                Pon(f, viejo);
                fs::create_hard_link(f, otro);
            };
            auto restos = [&] {
                std::vector<std::string> r;
                for (const fs::path& c : {carpeta, otro.parent_path()})
                    for (const std::string& n : Nombres(c))
                        if (n != "d.sol" && n != "b.sol" && n != "otra") r.push_back(n);
                return r;
            };
            prepara();
            std::vector<std::string> pasos;
            pasosVistos = &pasos;
            ASSERT_EQ(Error(f, nuevo), "");
            pasosVistos = nullptr;
            ASSERT_GE(pasos.size(), 6u);
            // Every step, then a moment chosen at random inside the write.
            std::vector<std::pair<std::string, long>> muertesPlan;
            for (const std::string& p : pasos) muertesPlan.emplace_back(p, 0);
            for (long us = 1; us <= 300; us += 11) muertesPlan.emplace_back("", us);
            for (const auto& [paso, us] : muertesPlan) {
                prepara();
                const pid_t hijo = ::fork();
                if (hijo == 0) {
                    pasoFatal = paso.empty() ? nullptr : paso.c_str();
                    if (us > 0) {
                        std::signal(SIGALRM, MataPronto);
                        itimerval cuando{};
                        cuando.it_value.tv_usec = us;
                        ::setitimer(ITIMER_REAL, &cuando, nullptr);
                    }
                    try {
                        EscribeFicheroSeguro(f, nuevo);
                    } catch (...) {
                    }
                    ::_exit(1);
                }
                int estado = 0;
                ::waitpid(hijo, &estado, 0);
                const std::string donde = std::to_string(t.viejo) + " to " + std::to_string(t.nuevo) +
                                          (otraCarpeta ? ", other folder, " : ", ") +
                                          (paso.empty() ? std::to_string(us) + " us" : paso);
                if (!WIFSIGNALED(estado)) continue;  // the write ended before the moment came
                ++muertes;
                const std::string ahora = Lee(f);
                ASSERT_EQ(Lee(otro), ahora) << donde;
                const bool entero = ahora == viejo || ahora == nuevo;
                bool conCopia = false;
                for (const std::string& r : restos())
                    if (r.rfind(".d.sol.~r", 0) == 0 && Lee(carpeta / r) == viejo) conCopia = true;
                EXPECT_TRUE(entero || conCopia) << donde << ": " << ahora.size() << " bytes, left " << restos().size();
                medias += !entero;
                // A reader who may not write the file is told where the copy is.
                if (!entero && ::geteuid() == 0) {
                    const int leyo = ComoUsuarioCorriente([&] {
                        try {
                            RecuperaGuardadoInterrumpido(f);
                        } catch (const EErrorES& e) {
                            return std::string(e.what()).find(".d.sol.~r") != std::string::npos ? 0 : 2;
                        }
                        return 1;
                    });
                    EXPECT_EQ(leyo, 0) << donde;
                }
                // Through the other name: the next reader puts the old content back under both,
                // every other time; else a writer does, and then a reader through the first
                // name leaves that new content alone.
                const bool leeOtro = (muertes % 2) == 0;
                std::string aviso;
                if (leeOtro) {
                    ASSERT_NO_THROW(aviso = RecuperaGuardadoInterrumpido(otro)) << donde;
                    EXPECT_EQ(aviso.empty(), entero) << donde << ": " << aviso;
                    if (!entero) EXPECT_EQ(Lee(f), viejo) << donde;
                    EXPECT_TRUE(Lee(f) == viejo || Lee(f) == nuevo) << donde;
                } else {
                    EXPECT_EQ(Error(otro, "tercero"), "") << donde;
                    ASSERT_NO_THROW(aviso = RecuperaGuardadoInterrumpido(f)) << donde;
                    EXPECT_EQ(aviso, "") << donde;
                    EXPECT_EQ(Lee(f), "tercero") << donde;
                }
                EXPECT_EQ(Lee(otro), Lee(f)) << donde;
                EXPECT_EQ(Error(f, viejo), "") << donde;
                EXPECT_EQ(Lee(otro), viejo) << donde;
                EXPECT_EQ(restos(), std::vector<std::string>{}) << donde;
            }
        }
    }
    PruebaEscritura::Paso = nullptr;
    pasoFatal = nullptr;
    EXPECT_GE(muertes, 200);
    EXPECT_GT(medias, 0) << "no kill left a file half written: the test proves nothing";
}

// A temporary a living writer holds is not another writer's to remove.
TEST_F(Escritura, TheNextWriterLeavesALivingWritersTemporaryAndTheUsersFiles) {
    const fs::path f = carpeta / "d.sol";
    Pon(f, "viejo");
    const fs::path vivo = carpeta / ".d.sol.~0badcafe", muerto = carpeta / ".d.sol.~deadbeef";
    Pon(vivo, "de otro escritor");
    Pon(muerto, "de uno muerto");
    for (const char* suyo : {"d.sol~", ".d.sol.~abc", ".d.sol.~0123456789", ".otro.~01234567"}) Pon(carpeta / suyo, "suyo");
    const int fd = ::open(vivo.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(Error(f, "nuevo"), "");
    ::close(fd);
    EXPECT_EQ(Lee(f), "nuevo");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{".d.sol.~0123456789", ".d.sol.~0badcafe", ".d.sol.~abc",
                                                   ".otro.~01234567", "d.sol", "d.sol~"}));
}

}  // namespace
