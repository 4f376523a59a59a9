// SPDX-License-Identifier: GPL-3.0-or-later
// A design file read while another program rewrites it in place, half a record at a time:
// every read gives one whole version, or says that the file changed while it was read.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "data/Diseno.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"

namespace fs = std::filesystem;

TEST(LecturaSol, AFileRewrittenInPlaceMeanwhileIsNeverReadMixed) {
    char plantilla[] = "/tmp/orvanto-lectura-XXXXXX";
    const fs::path carpeta = ::mkdtemp(plantilla);
    const fs::path f = carpeta / "d.sol";
    const std::string a(sizeof(TDatosReloj), 'a'), b(sizeof(TDatosReloj), 'b');
    {
        const int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_EQ(::write(fd, a.data(), a.size()), static_cast<ssize_t>(a.size()));
        ::close(fd);
    }
    const pid_t escritor = ::fork();
    if (escritor == 0) {
        // Another program: no lock, no temporary, half a record, a pause, the other half.
        const int fd = ::open(f.c_str(), O_WRONLY);
        for (unsigned vuelta = 0;; ++vuelta) {
            const std::string& v = vuelta % 2 ? b : a;
            const std::size_t mitad = v.size() / 2;
            if (::pwrite(fd, v.data(), mitad, 0) < 0 || ::usleep(200) != 0 ||
                ::pwrite(fd, v.data() + mitad, v.size() - mitad, static_cast<off_t>(mitad)) < 0)
                ::_exit(1);
            ::usleep(vuelta % 3 ? 300 : 40000);  // now and then it rests
        }
    }
    const TFuncionMensaje previa = EstableceFuncionMensaje([](const std::string&) {});
    int enteras = 0, cambiadas = 0, mezcladas = 0;
    // For a second and a half, while the writer works and now and then rests.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < fin) {
        TDiseno d;
        try {
            LeeFicheroSol(f.string(), d);
        } catch (const EErrorES& e) {
            EXPECT_NE(std::string(e.what()).find("el fichero ha cambiado mientras se leía"), std::string::npos) << e.what();
            ++cambiadas;
            continue;
        }
        const std::string leido(reinterpret_cast<const char*>(&d.reloj), sizeof d.reloj);
        if (leido == a || leido == b)
            ++enteras;
        else
            ++mezcladas;
    }
    EstableceFuncionMensaje(previa);
    // the writer was at work all along
    EXPECT_EQ(::waitpid(escritor, nullptr, WNOHANG), 0);
    ::kill(escritor, SIGKILL);
    ::waitpid(escritor, nullptr, 0);
    fs::remove_all(carpeta);
    EXPECT_EQ(mezcladas, 0) << enteras << " whole, " << cambiadas << " refused";
    EXPECT_GT(enteras, 10);
    std::printf("%d whole, %d refused\n", enteras, cambiadas);
}
