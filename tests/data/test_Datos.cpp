// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "SinPrivilegios.h"
#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/FicheroSol.h"
#include "RegistroPrueba.h"

namespace fs = std::filesystem;

namespace {
class FicheroSol : public ::testing::Test {
protected:
    fs::path carpeta;
    void SetUp() override {
        ReiniciaDatos();
        char plantilla[] = "/tmp/orvanto-sol-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
    }
    void TearDown() override {
        fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(carpeta);
    }
    static std::string Lee(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void Escribe(const fs::path& p, const std::string& bytes) {
        std::ofstream f(p, std::ios::binary);
        f << bytes;
    }
    static std::string BytesDatos() { return {reinterpret_cast<const char*>(&Datos), sizeof Datos}; }
    static std::string BytesAleatorios(std::size_t n, unsigned semilla) {
        std::mt19937 g(semilla);
        std::string s(n, '\0');
        for (auto& c : s) c = static_cast<char>(g() & 0xFF);
        return s;
    }
    std::vector<std::string> Restos() const {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename());
        return r;
    }
};

TEST_F(FicheroSol, StartsAllZero) {
    const std::string cero(504, '\0');
    EXPECT_EQ(BytesDatos(), cero);
}

TEST_F(FicheroSol, WriteAndReadBackEveryByte) {
    // Every byte matters: padding, reserved areas, string tails, drawing state.
    const std::string bytes = BytesAleatorios(504, 7);
    std::memcpy(&Datos, bytes.data(), 504);
    const fs::path f = carpeta / "todo.sol";
    GrabaFicheroSol(f);
    EXPECT_EQ(fs::file_size(f), 504u);
    EXPECT_EQ(Lee(f), bytes);
    ReiniciaDatos();
    LeeFicheroSol(f);
    EXPECT_EQ(BytesDatos(), bytes);
}

TEST_F(FicheroSol, FieldsLandAtTheirOffsets) {
    Datos.Latitud = 0.5;
    Datos.MarcoAlto = 0x01020304;
    PonCadena(Datos.Lugar, "Señal");
    Datos.VeranoOtono = 1;
    const std::string b = BytesDatos();
    double lat;
    std::memcpy(&lat, b.data() + 0x8C, 8);
    EXPECT_EQ(lat, 0.5);
    EXPECT_EQ(static_cast<unsigned char>(b[0x17C]), 0x04);  // little-endian
    EXPECT_EQ(static_cast<unsigned char>(b[0x17F]), 0x01);
    EXPECT_EQ(static_cast<unsigned char>(b[0x1F]), 5);
    EXPECT_EQ(b.substr(0x20, 5), std::string("Se\xF1" "al"));  // Windows-1252
    EXPECT_EQ(b[0x169], 1);
}

TEST_F(FicheroSol, ShortFilesAreRefusedAndTheDesignStaysAsItWas) {
    const std::string antes = BytesAleatorios(504, 3);
    for (std::size_t n : {0u, 10u, 503u}) {
        std::memcpy(&Datos, antes.data(), 504);
        const fs::path f = carpeta / ("corto" + std::to_string(n) + ".sol");
        Escribe(f, std::string(n, '\x55'));
        EXPECT_THROW(LeeFicheroSol(f), EErrorES) << n;
        EXPECT_EQ(BytesDatos(), antes) << n;
    }
    EXPECT_THROW(LeeFicheroSol(carpeta / "no-existe.sol"), EErrorES);
    EXPECT_EQ(BytesDatos(), antes);
    EXPECT_THROW(LeeFicheroSol(carpeta), EErrorES);  // a folder
    EXPECT_EQ(BytesDatos(), antes);
}

TEST_F(FicheroSol, ALongerFileGivesItsFirst504Bytes) {
    const std::string bytes = BytesAleatorios(600, 11);
    const fs::path f = carpeta / "largo.sol";
    Escribe(f, bytes);
    LeeFicheroSol(f);
    EXPECT_EQ(BytesDatos(), bytes.substr(0, 504));
}

TEST_F(FicheroSol, AReadOnlyFileOpens) {
    const std::string bytes = BytesAleatorios(504, 5);
    const fs::path f = carpeta / "solo-lectura.sol";
    Escribe(f, bytes);
    ASSERT_EQ(::chmod(f.c_str(), 0444), 0);
    LeeFicheroSol(f);
    EXPECT_EQ(BytesDatos(), bytes);
}

TEST_F(FicheroSol, SavingReplacesThePreviousFileWhole) {
    const fs::path f = carpeta / "diseno.sol";
    Escribe(f, std::string(504, 'A'));
    ::chmod(f.c_str(), 0640);
    Datos.Latitud = 1.0;
    GrabaFicheroSol(f);
    EXPECT_EQ(Lee(f), BytesDatos());
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Restos(), std::vector<std::string>{"diseno.sol"});
}

TEST_F(FicheroSol, AFailedSaveLeavesThePreviousFileAndNoTemporary) {
    const fs::path f = carpeta / "diseno.sol";
    const std::string previo = BytesAleatorios(504, 9);
    Escribe(f, previo);
    Datos.Latitud = 1.0;

    // A folder and a file nobody may write into, for any user: root is run as nobody, since
    // it writes anyway (a file of the user's own in such a folder is written in place).
    fs::permissions(f, fs::perms(0444));
    fs::permissions(carpeta, fs::perms(0555));
    const int estado = ComoUsuarioCorriente([&] {
        try {
            GrabaFicheroSol(f);
        } catch (const EErrorES& e) {
            return std::string(e.what()).find(f.string()) != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    fs::permissions(carpeta, fs::perms::owner_all);
    fs::permissions(f, fs::perms(0644));
    EXPECT_EQ(estado, 0);
    EXPECT_EQ(Lee(f), previo);
    // A folder where the file should be cannot be replaced.
    fs::create_directory(carpeta / "carpeta.sol");
    try {
        GrabaFicheroSol(carpeta / "carpeta.sol");
        ADD_FAILURE() << "saving over a folder succeeded";
    } catch (const EErrorES& e) {
        EXPECT_NE(std::string(e.what()).find("carpeta.sol"), std::string::npos) << e.what();
    }
    EXPECT_THROW(GrabaFicheroSol(carpeta / "no-hay" / "x.sol"), EErrorES);
    EXPECT_EQ(Lee(f), previo);
    std::vector<std::string> restos = Restos();
    std::sort(restos.begin(), restos.end());
    EXPECT_EQ(restos, (std::vector<std::string>{"carpeta.sol", "diseno.sol"}));
}

TEST_F(FicheroSol, AFullDeviceIsAnErrorNamingIt) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    try {
        GrabaFicheroSol("/dev/full");
        ADD_FAILURE() << "writing to a full device succeeded";
    } catch (const EErrorES& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST(Strings, Windows1252BothWays) {
    TCadena<8> c{};
    PonCadena(c, "€ñ—ü");
    EXPECT_EQ(c.Longitud, 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(c.Texto), 4), "\x80\xF1\x97\xFC");
    EXPECT_EQ(LeeCadena(c), "€ñ—ü");
    // Cut to the capacity, in characters.
    PonCadena(c, "ñññññññññññ");
    EXPECT_EQ(c.Longitud, 8);
    // Characters outside the code page become '?'; a bad UTF-8 byte too.
    PonCadena(c, "a\xE2\x98\x83" "b\xFF");
    EXPECT_EQ(LeeCadena(c), "a?b?");
    // A shorter text leaves the old tail bytes in place.
    PonCadena(c, "12345678");
    PonCadena(c, "ab");
    EXPECT_EQ(c.Texto[2], '3');
    EXPECT_EQ(LeeCadena(c), "ab");
}

TEST(Strings, ALengthByteAboveTheCapacityIsClamped) {
    struct {
        TCadena<8> c;
        char despues[8];
    } r;
    std::memset(&r, 'z', sizeof r);
    r.c.Longitud = 255;
    std::memcpy(r.c.Texto, "abcdefgh", 8);
    EXPECT_EQ(LeeCadena(r.c), "abcdefgh");
}

TEST(Strings, EveryByteSurvivesARoundTrip) {
    TCadena<30> c{};
    for (int b = 1; b < 256; b += 30) {
        std::string bytes;
        for (int k = 0; k < 30 && b + k < 256; ++k) bytes += static_cast<char>(b + k);
        c.Longitud = static_cast<std::uint8_t>(bytes.size());
        std::memcpy(c.Texto, bytes.data(), bytes.size());
        const std::string utf8 = LeeCadena(c);
        TCadena<30> d{};
        PonCadena(d, utf8);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(d.Texto), d.Longitud), bytes) << b;
    }
}
}  // namespace
