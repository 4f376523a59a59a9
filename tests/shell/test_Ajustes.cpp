// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is written as a design is: a link's target is replaced only when it is a
// regular file of the user's; a FIFO, another user's file or a dangling link is left alone,
// nothing blocks, and the user is told once. Each case runs in a child of its own (with an
// alarm, so that a blocked open fails instead of hanging), as the user and as nobody.
#include <gtest/gtest.h>

#include <QString>

#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "SinPrivilegios.h"
#include "idioma/Ajustes.h"
#include "idioma/Idioma.h"
#include "shell/ArchivosRecientes.h"

namespace fs = std::filesystem;

namespace {

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class Ajustes : public ::testing::Test {
protected:
    fs::path carpeta, conf;
    void SetUp() override {
        char plantilla[] = "/tmp/orvanto-ajustes-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
        ::chmod(carpeta.c_str(), 0777);
        fs::create_directories(carpeta / "config" / "orvanto");
        for (const fs::path& c : {carpeta / "config", carpeta / "config" / "orvanto"}) ::chmod(c.c_str(), 0777);
        conf = carpeta / "config" / "orvanto" / "orvanto.conf";
    }
    void TearDown() override { fs::remove_all(carpeta); }

    // Saves a recent design and the language, then reads them back, in a child: 0 when the
    // run kept them, the message came once and nothing blocked.
    int GuardaEnHijo(bool comoNadie, int avisosEsperados) const {
        auto paso = [&] {
            ::alarm(10);
            ::setenv("XDG_CONFIG_HOME", (carpeta / "config").c_str(), 1);
            OlvidaAjustesDeLaSesion();
            int avisos = 0;
            QString visto;
            EstableceAvisoAjustes([&](const QString& t) {
                ++avisos;
                visto = t;
            });
            ArchivosRecientes::Anade(QStringLiteral("/tmp/a.sol"));
            GuardaIdioma(EIdioma::Ingles);
            ArchivosRecientes::Anade(QStringLiteral("/tmp/b.sol"));
            if (ArchivosRecientes::Lista() != QStringList{QStringLiteral("/tmp/b.sol"), QStringLiteral("/tmp/a.sol")})
                return 2;
            if (IdiomaGuardado() != EIdioma::Ingles) return 3;
            if (avisos != avisosEsperados) return 4;
            if (avisos > 0 && !visto.contains(QString::fromStdString(conf.string()))) return 5;
            return 0;
        };
        if (!comoNadie) {
            const pid_t hijo = ::fork();
            if (hijo == 0) ::_exit(paso());
            int estado = 0;
            ::waitpid(hijo, &estado, 0);
            return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        }
        return ComoUsuarioCorriente(paso);
    }
};

// As the user itself and as an ordinary one.
TEST_F(Ajustes, AFifoOrADanglingLinkIsLeftAloneAndSaidOnce) {
    for (bool comoNadie : {false, true}) {
        struct Caso {
            const char* nombre;
            std::function<void()> prepara;
            std::function<bool()> intacto;
        } casos[] = {
            {"the file a FIFO", [&] { ::mkfifo(conf.c_str(), 0666); }, [&] { return fs::is_fifo(conf); }},
            {"a link to a FIFO",
             [&] {
                 ::mkfifo((carpeta / "tubo").c_str(), 0666);
                 fs::create_symlink(carpeta / "tubo", conf);
             },
             [&] { return fs::is_fifo(carpeta / "tubo") && fs::is_symlink(conf); }},
            {"a dangling link", [&] { fs::create_symlink(carpeta / "no-hay", conf); },
             [&] { return !fs::exists(fs::symlink_status(carpeta / "no-hay")) && fs::is_symlink(conf); }},
        };
        for (const Caso& c : casos) {
            fs::remove(conf);
            fs::remove(carpeta / "tubo");
            c.prepara();
            EXPECT_EQ(GuardaEnHijo(comoNadie, 1), 0) << c.nombre << (comoNadie ? ", as nobody" : "");
            EXPECT_TRUE(c.intacto()) << c.nombre;
        }
    }
}

TEST_F(Ajustes, TheUsersOwnFileThroughALinkIsReplacedAndTheLinkKept) {
    for (bool comoNadie : {false, true}) {
        fs::remove(conf);
        fs::remove(carpeta / "propio.conf");
        std::ofstream(carpeta / "propio.conf") << "[dialogos]\nultimaCarpeta=/tmp\n";
        if (comoNadie && ::geteuid() == 0) ASSERT_EQ(::chown((carpeta / "propio.conf").c_str(), UsuarioNadie, UsuarioNadie), 0);
        fs::create_symlink(carpeta / "propio.conf", conf);
        EXPECT_EQ(GuardaEnHijo(comoNadie, 0), 0);
        EXPECT_TRUE(fs::is_symlink(conf));
        const std::string texto = Lee(carpeta / "propio.conf");
        EXPECT_NE(texto.find("ultimaCarpeta=/tmp"), std::string::npos) << texto;
        EXPECT_NE(texto.find("b.sol"), std::string::npos) << texto;
        EXPECT_NE(texto.find("idioma=en"), std::string::npos) << texto;
    }
}

TEST_F(Ajustes, AnotherUsersFileIsLeftAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to make";
    const fs::path ajeno = carpeta / "ajeno.conf";
    std::ofstream(ajeno) << "[dialogos]\nultimaCarpeta=/tmp\n";
    ::chmod(ajeno.c_str(), 0666);
    ASSERT_EQ(::chown(ajeno.c_str(), UsuarioNadie, UsuarioNadie), 0);
    fs::create_symlink(ajeno, conf);
    EXPECT_EQ(GuardaEnHijo(false, 1), 0);
    EXPECT_EQ(Lee(ajeno), "[dialogos]\nultimaCarpeta=/tmp\n");
    struct stat s {};
    ASSERT_EQ(::stat(ajeno.c_str(), &s), 0);
    EXPECT_EQ(s.st_uid, UsuarioNadie);
}

}  // namespace
