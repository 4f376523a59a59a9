// SPDX-License-Identifier: GPL-3.0-or-later
// The block after the 504-byte record: written only for designs beyond today's, read back
// whole, and a damaged one ignored with a message while the design opens from its record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "data/FicheroSol.h"
#include "data/Mensajes.h"
#include "RegistroPrueba.h"

#include <zlib.h>

namespace fs = std::filesystem;

namespace {
class Mensajes {
public:
    Mensajes() { previa_ = EstableceFuncionMensaje([this](const std::string& t) { textos.push_back(t); }); }
    ~Mensajes() { EstableceFuncionMensaje(previa_); }
    std::vector<std::string> textos;

private:
    TFuncionMensaje previa_;
};

TDatosMundo Sydney() {
    TDatosMundo m;
    m.Sur = true;
    m.Meridiano = 150;
    m.AdelantoInvierno = 0;
    m.AdelantoVerano = 1;
    m.Zona = "Australia/Sydney";
    return m;
}

class WorldBlock : public ::testing::Test {
protected:
    fs::path carpeta;
    void SetUp() override {
        ReiniciaDatos();
        char plantilla[] = "/tmp/orvanto-mundo-XXXXXX";
        carpeta = ::mkdtemp(plantilla);
    }
    void TearDown() override { fs::remove_all(carpeta); }
    static std::string Lee(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void Escribe(const fs::path& p, const std::string& b) {
        std::ofstream f(p, std::ios::binary);
        f << b;
    }
    // A record with recognisable bytes everywhere.
    static std::string Registro(unsigned semilla) {
        std::mt19937 g(semilla);
        std::string s(504, '\0');
        for (auto& c : s) c = static_cast<char>(g() & 0xFF);
        return s;
    }
    static std::string BytesDatos() { return {reinterpret_cast<const char*>(&Datos), sizeof Datos}; }
};

TEST_F(WorldBlock, TodaysDesignWritesThePlainRecord) {
    const std::string r = Registro(1);
    std::memcpy(&Datos, r.data(), 504);
    GrabaFicheroSol(carpeta / "hoy.sol");
    EXPECT_EQ(Lee(carpeta / "hoy.sol"), r);
    EXPECT_TRUE(CodificaBloqueMundo(TDatosMundo{}).empty());
}

TEST_F(WorldBlock, LayoutOfTheBlock) {
    const std::string b = CodificaBloqueMundo(Sydney());
    const std::string zona = "Australia/Sydney";
    ASSERT_EQ(b.size(), 8u + 6u + zona.size() + 4u);
    EXPECT_EQ(b.substr(0, 4), "OVMU");
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(b[5], 0);
    EXPECT_EQ(static_cast<unsigned char>(b[6]), 6 + zona.size());
    EXPECT_EQ(b[7], 0);
    EXPECT_EQ(b[8], 1);                                 // south
    EXPECT_EQ(static_cast<unsigned char>(b[9]), 150);   // meridian, little-endian
    EXPECT_EQ(b[10], 0);
    EXPECT_EQ(b[11], 0);                                // winter
    EXPECT_EQ(b[12], 1);                                // summer
    EXPECT_EQ(static_cast<unsigned char>(b[13]), zona.size());
    EXPECT_EQ(b.substr(14, zona.size()), zona);
    // A west meridian and a negative offset are two's complement.
    TDatosMundo m;
    m.Meridiano = -75;
    m.AdelantoInvierno = -1;
    const std::string w = CodificaBloqueMundo(m);
    EXPECT_EQ(static_cast<unsigned char>(w[9]), 0xB5);
    EXPECT_EQ(static_cast<unsigned char>(w[10]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(w[11]), 0xFF);
}

TEST_F(WorldBlock, RoundTripThroughAFile) {
    const TDatosMundo casos[] = {
        Sydney(),
        [] { TDatosMundo m; m.Meridiano = -75; m.AdelantoInvierno = 0; m.AdelantoVerano = 1;
             m.Zona = "America/New_York"; return m; }(),
        [] { TDatosMundo m; m.Sur = true; return m; }(),
        [] { TDatosMundo m; m.Meridiano = 180; m.AdelantoInvierno = -12; m.AdelantoVerano = 14; return m; }(),
        [] { TDatosMundo m; m.Meridiano = -180; m.Zona = "Etc/GMT+12"; return m; }(),
    };
    int i = 0;
    for (const TDatosMundo& m : casos) {
        const std::string r = Registro(10 + i);
        std::memcpy(&Datos, r.data(), 504);
        DatosMundo = m;
        const fs::path p = carpeta / ("d" + std::to_string(i++) + ".sol");
        GrabaFicheroSol(p);
        ReiniciaDatos();
        Mensajes msg;
        LeeFicheroSol(p);
        EXPECT_TRUE(msg.textos.empty());
        EXPECT_EQ(BytesDatos(), r);
        EXPECT_EQ(DatosMundo, m) << m.Zona;
    }
}

TEST_F(WorldBlock, AFileWithoutTheBlockReadsAsToday) {
    // Whatever the previous design held, a plain record is a northern design at Greenwich.
    DatosMundo = Sydney();
    const std::string r = Registro(3);
    Escribe(carpeta / "a.sol", r);
    Mensajes msg;
    LeeFicheroSol(carpeta / "a.sol");
    EXPECT_EQ(BytesDatos(), r);
    EXPECT_TRUE(DatosMundo.PorDefecto());
    EXPECT_TRUE(msg.textos.empty());
    // Bytes after the record that are not the block are ignored, as before.
    DatosMundo = Sydney();
    Escribe(carpeta / "b.sol", r + std::string(96, 'x'));
    LeeFicheroSol(carpeta / "b.sol");
    EXPECT_EQ(BytesDatos(), r);
    EXPECT_TRUE(DatosMundo.PorDefecto());
    EXPECT_TRUE(msg.textos.empty());
}

TEST_F(WorldBlock, ADamagedBlockIsIgnoredWithAMessage) {
    const std::string r = Registro(4);
    const std::string b = CodificaBloqueMundo(Sydney());
    struct TCaso {
        const char* nombre;
        std::string bloque;
    };
    auto cambia = [&](std::size_t i, char c) {
        std::string s = b;
        s[i] = c;
        return s;
    };
    const TCaso casos[] = {
        {"cut in its header", b.substr(0, 6)},
        {"cut before its checksum", b.substr(0, b.size() - 2)},
        {"one bit of the zone name flipped", cambia(16, static_cast<char>(b[16] ^ 0x01))},
        {"hemisphere byte 2", cambia(8, 2)},
        {"length beyond the file", cambia(6, 100)},
        {"version 0", cambia(4, 0)},
    };
    for (const TCaso& c : casos) {
        ReiniciaDatos();
        DatosMundo = Sydney();
        Escribe(carpeta / "x.sol", r + c.bloque);
        Mensajes msg;
        ASSERT_NO_THROW(LeeFicheroSol(carpeta / "x.sol")) << c.nombre;
        EXPECT_EQ(BytesDatos(), r) << c.nombre;
        EXPECT_TRUE(DatosMundo.PorDefecto()) << c.nombre;
        ASSERT_EQ(msg.textos.size(), 1u) << c.nombre;
        EXPECT_EQ(msg.textos[0], Mensaje::BloqueDanado) << c.nombre;
    }
}

// The block's bytes with a fresh checksum, as another program could write them.
std::string ConCrc(std::string sinCrc) {
    const auto c = static_cast<std::uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(sinCrc.data()), static_cast<uInt>(sinCrc.size())));
    for (int k = 0; k < 4; ++k) sinCrc += static_cast<char>((c >> (8 * k)) & 0xFF);
    return sinCrc;
}

TBloqueMundo Decodifica(const std::string& b, TDatosMundo& m) {
    return DecodificaBloqueMundo(reinterpret_cast<const unsigned char*>(b.data()), b.size(), m);
}

TEST_F(WorldBlock, OutOfRangeFieldsWithAGoodChecksumAreDamage) {
    const std::string b = CodificaBloqueMundo(Sydney());
    const std::string sinCrc = b.substr(0, b.size() - 4);
    ASSERT_EQ(ConCrc(sinCrc), b);  // the forging rule is the writer's
    struct TCaso {
        const char* nombre;
        std::size_t byte;
        char valor;
    };
    const TCaso casos[] = {
        {"meridian 200", 9, static_cast<char>(200)},
        {"summer 20 hours ahead", 12, 20},
        {"winter -13 hours", 11, static_cast<char>(-13)},
        {"a blank in the zone name", 20, ' '},
        {"zone name longer than its fields", 13, 40},
    };
    for (const TCaso& c : casos) {
        std::string x = sinCrc;
        x[c.byte] = c.valor;
        TDatosMundo m = TDatosMundo{};
        EXPECT_EQ(Decodifica(ConCrc(x), m), TBloqueMundo::Danado) << c.nombre;
        EXPECT_TRUE(m.PorDefecto()) << c.nombre;
    }
    // The writer never produces such a block.
    TDatosMundo x = Sydney();
    x.Meridiano = 181;
    EXPECT_FALSE(DatosMundoValidos(x));
    EXPECT_TRUE(CodificaBloqueMundo(x).empty());
}

TEST_F(WorldBlock, ALaterVersionWithMoreFieldsIsRead) {
    std::string b = CodificaBloqueMundo(Sydney());
    b.resize(b.size() - 4);
    b[4] = 2;
    b[6] = static_cast<char>(b[6] + 3);
    b += "abc";
    TDatosMundo m;
    EXPECT_EQ(Decodifica(ConCrc(b), m), TBloqueMundo::Leido);
    EXPECT_EQ(m, Sydney());
    // The same block without its checksum is damage.
    EXPECT_EQ(Decodifica(b + "\0\0\0\0", m), TBloqueMundo::Danado);
}

TEST_F(WorldBlock, LeeRegistroSolTakesTheBlockToo) {
    const std::string r = Registro(7);
    const std::string todo = r + CodificaBloqueMundo(Sydney());
    LeeRegistroSol(todo.data(), todo.size());
    EXPECT_EQ(DatosMundo, Sydney());
    EXPECT_EQ(BytesDatos(), r);
}
}  // namespace
