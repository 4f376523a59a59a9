// SPDX-License-Identifier: GPL-3.0-or-later
// The private file the PDF printer and dxflib write into: in memory where it can be, else a
// locked file of the temporary folder that the next one removes when a killed run left it.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "drawing/FicheroMemoria.h"

namespace fs = std::filesystem;

namespace {

class FicheroMemoria : public ::testing::Test {
protected:
    fs::path tmp;
    std::string tmpAntes;
    void SetUp() override {
        char plantilla[] = "/tmp/orvanto-memoria-XXXXXX";
        tmp = ::mkdtemp(plantilla);
        const char* t = std::getenv("TMPDIR");
        tmpAntes = t ? t : "";
        ::setenv("TMPDIR", tmp.c_str(), 1);
    }
    void TearDown() override {
        PruebaFicheroMemoria::SinMemoria = false;
        if (tmpAntes.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", tmpAntes.c_str(), 1);
        fs::remove_all(tmp);
    }
    std::size_t Cuantos() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(tmp), fs::directory_iterator{}));
    }
};

TEST_F(FicheroMemoria, WhatALibraryWritesByNameIsReadBackAndNothingStays) {
    for (bool sinMemoria : {false, true}) {
        PruebaFicheroMemoria::SinMemoria = sinMemoria;
        {
            const TFicheroMemoria f("No se puede escribir \"x\"");
            EXPECT_EQ(f.Ruta().rfind(sinMemoria ? tmp.string() : std::string("/proc/self/fd/"), 0), 0u) << f.Ruta();
            EXPECT_EQ(Cuantos(), sinMemoria ? 1u : 0u);
            std::ofstream(f.Ruta(), std::ios::binary | std::ios::trunc) << std::string(100000, 'a') << "fin";
            EXPECT_EQ(f.Lee(), std::string(100000, 'a') + "fin");
            EXPECT_EQ(f.Falta("corto", "motivo"), "No se puede escribir \"x\": motivo");
        }
        EXPECT_EQ(Cuantos(), 0u) << sinMemoria;
    }
}

TEST_F(FicheroMemoria, AKilledRunsFileIsRemovedByTheNextAndALivingOnesKept) {
    PruebaFicheroMemoria::SinMemoria = true;
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const TFicheroMemoria f("x");
        ::raise(SIGKILL);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFSIGNALED(estado));
    ASSERT_EQ(Cuantos(), 1u);
    // Another run's, alive: it holds its lock.
    const fs::path vivo = tmp / "orvanto-AbC123.privado";
    std::ofstream(vivo) << "de otro";
    const int fd = ::open(vivo.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Names of the user's own that only look alike.
    for (const char* suyo : {"orvanto-AbC12.privado", "orvanto-AbC123.privados", "orvanto-AbC123"})
        std::ofstream(tmp / suyo) << "suyo";
    {
        const TFicheroMemoria f("x");
        EXPECT_EQ(Cuantos(), 5u);  // the killed one gone, its own come
    }
    ::close(fd);
    EXPECT_EQ(Cuantos(), 4u);
    EXPECT_TRUE(fs::exists(vivo));
}

}  // namespace
