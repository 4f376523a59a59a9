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
    m.AdelantoInviernoMin = 0;
    m.AdelantoVeranoMin = 60;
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
    // A record of recognisable bytes with the world block m, saved to p and opened again:
    // quietly, both whole.
    void GuardaYAbre(const TDatosMundo& m, unsigned semilla, const fs::path& p) {
        const std::string r = Registro(semilla);
        std::memcpy(&Datos, r.data(), 504);
        DatosMundo = m;
        GrabaFicheroSol(p);
        ReiniciaDatos();
        Mensajes msg;
        LeeFicheroSol(p);
        EXPECT_TRUE(msg.textos.empty());
        EXPECT_EQ(BytesDatos(), r);
        EXPECT_EQ(DatosMundo, m);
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
    m.AdelantoInviernoMin = -60;
    const std::string w = CodificaBloqueMundo(m);
    EXPECT_EQ(static_cast<unsigned char>(w[9]), 0xB5);
    EXPECT_EQ(static_cast<unsigned char>(w[10]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(w[11]), 0xFF);
}

TEST_F(WorldBlock, RoundTripThroughAFile) {
    const TDatosMundo casos[] = {
        Sydney(),
        [] { TDatosMundo m; m.Meridiano = -75; m.AdelantoInviernoMin = 0; m.AdelantoVeranoMin = 60;
             m.Zona = "America/New_York"; return m; }(),
        [] { TDatosMundo m; m.Sur = true; return m; }(),
        [] { TDatosMundo m; m.Meridiano = 180; m.AdelantoInviernoMin = -720; m.AdelantoVeranoMin = 840; return m; }(),
        [] { TDatosMundo m; m.Meridiano = -180; m.Zona = "Etc/GMT+12"; return m; }(),
    };
    int i = 0;
    for (const TDatosMundo& m : casos) {
        SCOPED_TRACE(m.Zona);
        GuardaYAbre(m, 10 + i, carpeta / ("d" + std::to_string(i) + ".sol"));
        ++i;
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

// A design of version 2: a half-hour zone, minutes ahead and every option.
TDatosMundo Kolkata() {
    TDatosMundo m;
    m.Meridiano = 82.5;
    m.AdelantoInviernoMin = 0;
    m.AdelantoVeranoMin = 30;
    m.Zona = "Asia/Kolkata";
    m.SolPreciso = true;
    m.Anio = 2026;
    m.DobleEscala = true;
    m.Rotulos = true;
    m.Inclinacion = -12.34;
    return m;
}

// The reading of today's version 1, as it was written: the first fields, the rest skipped.
bool LeeComoVersion1(const std::string& b, bool& sur, int& meridiano, int& invierno, int& verano, std::string& zona) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    if (b.size() < 8 || b.compare(0, 4, "OVMU") != 0) return false;
    const unsigned version = p[4] | (p[5] << 8);
    const std::size_t L = p[6] | (p[7] << 8);
    if (version < 1 || L < 6 || b.size() < 8 + L + 4) return false;
    const std::uint32_t crc = p[8 + L] | (p[9 + L] << 8) | (p[10 + L] << 16) | (std::uint32_t{p[11 + L]} << 24);
    if (crc != crc32(crc32(0L, Z_NULL, 0), p, static_cast<uInt>(8 + L))) return false;
    const unsigned char* c = p + 8;
    if (c[0] > 1 || 6u + c[5] > L) return false;
    sur = c[0] == 1;
    meridiano = static_cast<std::int16_t>(c[1] | (c[2] << 8));
    invierno = static_cast<std::int8_t>(c[3]);
    verano = static_cast<std::int8_t>(c[4]);
    zona.assign(reinterpret_cast<const char*>(c + 6), c[5]);
    return meridiano >= -180 && meridiano <= 180 && invierno >= -12 && invierno <= 14 && verano >= -12 && verano <= 14;
}

TEST_F(WorldBlock, Version2LayoutAndWhatAVersion1ReaderKeeps) {
    const std::string b = CodificaBloqueMundo(Kolkata());
    const std::string zona = "Asia/Kolkata";
    ASSERT_EQ(b.size(), 8u + 6u + zona.size() + 15u + 4u);
    EXPECT_EQ(b[4], 2);
    const auto* v2 = reinterpret_cast<const unsigned char*>(b.data()) + 8 + 6 + zona.size();
    EXPECT_EQ(v2[0] | (v2[1] << 8) | (v2[2] << 16) | (v2[3] << 24), 8250);  // hundredths
    EXPECT_EQ(v2[4] | (v2[5] << 8), 0);
    EXPECT_EQ(v2[6] | (v2[7] << 8), 30);
    EXPECT_EQ(v2[8], 0x07);
    EXPECT_EQ(v2[9] | (v2[10] << 8), 2026);
    EXPECT_EQ(static_cast<std::int32_t>(v2[11] | (v2[12] << 8) | (v2[13] << 16) | (std::uint32_t{v2[14]} << 24)), -1234);
    bool sur = true;
    int meridiano = 0, invierno = 9, verano = 9;
    std::string z;
    ASSERT_TRUE(LeeComoVersion1(b, sur, meridiano, invierno, verano, z));
    EXPECT_FALSE(sur);
    EXPECT_EQ(meridiano, 82);  // 82.5 to even
    EXPECT_EQ(invierno, 0);
    EXPECT_EQ(verano, 0);      // half an hour to even
    EXPECT_EQ(z, zona);
    // St John's, west and behind: the whole fields are the nearest ones, signed.
    TDatosMundo w;
    w.Meridiano = -52.5;
    w.AdelantoInviernoMin = 0;
    w.AdelantoVeranoMin = 60;
    ASSERT_TRUE(LeeComoVersion1(CodificaBloqueMundo(w), sur, meridiano, invierno, verano, z));
    EXPECT_EQ(meridiano, -52);
    EXPECT_EQ(verano, 1);
    // What version 1 can say is still written as version 1, byte for byte as before.
    EXPECT_EQ(CodificaBloqueMundo(Sydney())[4], 1);
}

TEST_F(WorldBlock, EveryNewFieldSurvivesSaveAndOpen) {
    const TDatosMundo casos[] = {
        Kolkata(),
        [] { TDatosMundo m; m.Meridiano = 86.25; m.AdelantoInviernoMin = 0; m.AdelantoVeranoMin = 0;
             m.Zona = "Asia/Kathmandu"; return m; }(),
        [] { TDatosMundo m; m.Sur = true; m.Meridiano = 157.5; m.AdelantoInviernoMin = 0; m.AdelantoVeranoMin = 30;
             m.Zona = "Australia/Lord_Howe"; return m; }(),
        [] { TDatosMundo m; m.Meridiano = -52.5; m.AdelantoInviernoMin = 0; m.AdelantoVeranoMin = 60; return m; }(),
        [] { TDatosMundo m; m.SolPreciso = true; return m; }(),
        [] { TDatosMundo m; m.DobleEscala = true; return m; }(),
        [] { TDatosMundo m; m.Rotulos = true; return m; }(),
        [] { TDatosMundo m; m.Inclinacion = 90.0; return m; }(),
        [] { TDatosMundo m; m.Anio = 1000; m.AdelantoInviernoMin = -720; m.AdelantoVeranoMin = 840;
             m.Meridiano = -180.0; return m; }(),
    };
    int i = 0;
    for (const TDatosMundo& m : casos) {
        SCOPED_TRACE(i);
        GuardaYAbre(m, 40 + i, carpeta / ("v2-" + std::to_string(i) + ".sol"));
        EXPECT_TRUE(DatosMundo.Resto.Vacio());
        ++i;
    }
}

// The kind of dial: version 3 appends one byte; a polar design still writes what it wrote,
// a version-2 reader keeps the byte as a later version's, and an unknown kind is damage.
TEST_F(WorldBlock, Version3HoldsTheKindOfDial) {
    TDatosMundo a = Kolkata();
    a.Tipo = TipoReloj::Analematico;
    const std::string b = CodificaBloqueMundo(a);
    const std::size_t v3 = 8 + 6 + a.Zona.size() + 15;
    ASSERT_EQ(b.size(), v3 + 1 + 4);
    EXPECT_EQ(b[4], 3);
    EXPECT_EQ(b[v3], 1);
    EXPECT_EQ(b.substr(8 + 6, v3 - 14), CodificaBloqueMundo(Kolkata()).substr(8 + 6, v3 - 14));
    // Only the kind set: the version-2 fields at their defaults come along.
    TDatosMundo solo;
    solo.Tipo = TipoReloj::Analematico;
    EXPECT_EQ(CodificaBloqueMundo(solo)[4], 3);
    EXPECT_FALSE(solo.PorDefecto());
    EXPECT_EQ(CodificaBloqueMundo(Kolkata())[4], 2);
    GuardaYAbre(a, 77, carpeta / "v3.sol");
    GuardaYAbre(solo, 78, carpeta / "v3-solo.sol");
    // What a version-2 reader makes of it: its own fields, the rest kept.
    std::string v2 = b.substr(0, b.size() - 4);
    v2[4] = 2;
    TDatosMundo m;
    ASSERT_EQ(Decodifica(ConCrc(v2), m), TBloqueMundo::Leido);
    EXPECT_EQ(m.Tipo, TipoReloj::Polar);
    EXPECT_FALSE(m.Resto.Vacio());
    // A kind no version knows, and a version-3 block cut before its kind.
    std::string otro = b.substr(0, b.size() - 4);
    otro[v3] = 2;
    EXPECT_EQ(Decodifica(ConCrc(otro), m), TBloqueMundo::Danado);
    std::string corto = b.substr(0, v3);
    corto[6] = static_cast<char>(corto[6] - 1);
    EXPECT_EQ(Decodifica(ConCrc(corto), m), TBloqueMundo::Danado);
    EXPECT_FALSE(DatosMundoValidos([] { TDatosMundo x; x.Tipo = 2; return x; }()));
}

// The lines dialists add: version 4 appends their flags and the chosen dates; a design
// without them writes what it wrote before, and a block that says more than it may is damage.
TEST_F(WorldBlock, Version4HoldsTheLinesAndTheChosenDates) {
    TDatosMundo a = Kolkata();
    a.Italicas = a.Temporarias = a.CorreccionLongitud = true;
    a.Fechas = {{15, 3}, {29, 2}, {31, 12}};
    const std::string b = CodificaBloqueMundo(a);
    const std::size_t v4 = 8 + 6 + a.Zona.size() + 15 + 1;
    ASSERT_EQ(b.size(), v4 + 2 + 6 + 4);
    EXPECT_EQ(b[4], 4);
    EXPECT_EQ(b[v4 - 1], 0);  // a polar dial
    EXPECT_EQ(b.substr(v4, 8), std::string("\x15\x03\x0F\x03\x1D\x02\x1F\x0C", 8));
    EXPECT_EQ(CodificaBloqueMundo(Kolkata())[4], 2);
    // Each alone, on a design that had no block: a block of version 4 comes along.
    const TDatosMundo solos[] = {
        [] { TDatosMundo m; m.CorreccionLongitud = true; return m; }(),
        [] { TDatosMundo m; m.Mediodia = true; return m; }(),
        [] { TDatosMundo m; m.Babilonicas = true; return m; }(),
        [] { TDatosMundo m; m.Fechas = {{4, 7}}; return m; }(),
    };
    int i = 0;
    for (const TDatosMundo& m : solos) {
        SCOPED_TRACE(i);
        ASSERT_EQ(CodificaBloqueMundo(m)[4], 4);
        // A drawing's choice, not the clock: the legend's clock line stays empty.
        EXPECT_EQ(TextoRelojMundo(m), "");
        GuardaYAbre(m, 90 + i, carpeta / ("v4-" + std::to_string(i) + ".sol"));
        ++i;
    }
    GuardaYAbre(a, 99, carpeta / "v4.sol");
    // Damage: an unknown flag, seven dates, a date that is no day, dates cut short.
    const std::string sin = b.substr(0, b.size() - 4);
    const auto con = [&](std::size_t i, char v) { std::string x = sin; x[i] = v; return ConCrc(x); };
    TDatosMundo m;
    EXPECT_EQ(Decodifica(con(v4, 0x20), m), TBloqueMundo::Danado);
    EXPECT_EQ(Decodifica(con(v4 + 1, 7), m), TBloqueMundo::Danado);
    EXPECT_EQ(Decodifica(con(v4 + 2, 32), m), TBloqueMundo::Danado);
    EXPECT_EQ(Decodifica(con(v4 + 5, 13), m), TBloqueMundo::Danado);
    EXPECT_EQ(Decodifica(con(v4 + 4, 30), m), TBloqueMundo::Danado);  // 30 February
    EXPECT_EQ(Decodifica(con(v4 + 1, 4), m), TBloqueMundo::Danado);   // four said, three there
    // What a version-3 reader makes of it: its own fields, the rest kept.
    std::string v3 = sin;
    v3[4] = 3;
    ASSERT_EQ(Decodifica(ConCrc(v3), m), TBloqueMundo::Leido);
    EXPECT_FALSE(m.Italicas);
    EXPECT_TRUE(m.Fechas.empty());
    EXPECT_FALSE(m.Resto.Vacio());
}

TEST(FechasPropias, ReadAsTyped) {
    const struct {
        const char* texto;
        bool valido;
        const char* leido;  // as written back
    } casos[] = {
        {"", true, ""},
        {"   ", true, ""},
        {"15-03", true, "15-03"},
        {"15-03,04-07", true, "15-03,04-07"},
        {" 1-1 , 4-7 ", true, "01-01,04-07"},
        {"29-02", true, "29-02"},
        {"31-12,01-01,02-02,03-03,04-04,05-05", true, "31-12,01-01,02-02,03-03,04-04,05-05"},
        {"31-12,01-01,02-02,03-03,04-04,05-05,06-06", false, ""},
        {"30-02", false, ""},
        {"31-04", false, ""},
        {"00-05", false, ""},
        {"15-13", false, ""},
        {"15/03", false, ""},
        {"15-03,", false, ""},
        {",15-03", false, ""},
        {"15-03;04-07", false, ""},
        {"150-3", false, ""},
        {"15-003", false, ""},
        {"1a-03", false, ""},
        {"-03", false, ""},
    };
    for (const auto& c : casos) {
        std::vector<TFechaPropia> f = {{9, 9}};
        EXPECT_EQ(LeeFechasPropias(c.texto, f), c.valido) << '"' << c.texto << '"';
        if (c.valido) EXPECT_EQ(TextoFechasPropias(f), c.leido) << c.texto;
        else EXPECT_EQ(f.size(), 1u) << "left untouched: " << c.texto;
    }
}

TEST_F(WorldBlock, ADamagedVersion2BlockOpensAsAPlainRecord) {
    const std::string b = CodificaBloqueMundo(Kolkata());
    const std::string sinCrc = b.substr(0, b.size() - 4);
    const std::size_t v2 = 8 + 6 + 12;
    auto cambia = [&](std::size_t i, char c) {
        std::string x = sinCrc;
        x[i] = c;
        return ConCrc(x);
    };
    auto corto = [&] {  // version 2 with only version 1's fields, a good checksum
        std::string x = sinCrc.substr(0, v2);
        x[6] = static_cast<char>(v2 - 8);
        return ConCrc(x);
    };
    const struct {
        const char* nombre;
        std::string bloque;
    } casos[] = {
        {"version 2 without its fields", corto()},
        {"meridian 180.01", [&] { std::string x = sinCrc; x[v2] = static_cast<char>(0x51); x[v2 + 1] = 0x46; return ConCrc(x); }()},
        {"winter 14:01 ahead", [&] { std::string x = sinCrc; x[v2 + 4] = static_cast<char>(0x49); x[v2 + 5] = 0x03; return ConCrc(x); }()},
        {"an unknown flag", cambia(v2 + 8, 0x0F)},
        {"year 999", [&] { std::string x = sinCrc; x[v2 + 9] = static_cast<char>(0xE7); x[v2 + 10] = 0x03; return ConCrc(x); }()},
        {"a bit flipped under the checksum", [&] { std::string x = b; x[v2 + 2] ^= 0x10; return x; }()},
    };
    const std::string r = Registro(5);
    for (const auto& c : casos) {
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

// A block of a later version 6: version 3's fields (a polar dial), version 4's (no lines
// chosen), version 5's (the workshop's defaults), then "abc" this version does not know.
std::string Version5() {
    std::string b = CodificaBloqueMundo(Kolkata());
    b.resize(b.size() - 4);
    b[4] = 6;
    b[6] = static_cast<char>(b[6] + 1 + 2 + 13 + 3);
    return ConCrc(b + std::string(1 + 2 + 13, '\0') + "abc");
}

// A design of version 5: the workshop's sizes and outlines on top of version 2's fields.
TDatosMundo Taller() {
    TDatosMundo m = Kolkata();
    m.AlturaTexto = 12.5;
    m.Contornos = true;
    m.Grosor = 3.0;
    m.GrosorPlaca = 4.25;
    return m;
}

TEST_F(WorldBlock, Version5LayoutAndWhatAnEarlierReaderKeeps) {
    const std::string b = CodificaBloqueMundo(Taller());
    const std::string zona = "Asia/Kolkata";
    ASSERT_EQ(b.size(), 8u + 6u + zona.size() + 15u + 1u + 2u + 13u + 4u);
    EXPECT_EQ(b[4], 5);
    const std::size_t c5 = 8 + 6 + zona.size() + 15 + 1 + 2;
    EXPECT_EQ(b.substr(c5 - 3, 3), std::string(3, '\0'));  // a polar dial, no lines chosen
    const auto* v5 = reinterpret_cast<const unsigned char*>(b.data()) + c5;
    auto lee32 = [](const unsigned char* q) { return static_cast<std::int32_t>(q[0] | (q[1] << 8) | (q[2] << 16) | (std::uint32_t{q[3]} << 24)); };
    EXPECT_EQ(lee32(v5), 1250);
    EXPECT_EQ(v5[4], 0x01);
    EXPECT_EQ(lee32(v5 + 5), 300);
    EXPECT_EQ(lee32(v5 + 9), 425);
    // Its version-2 fields are version 2's, byte for byte: an earlier reader takes them.
    const std::string v2 = CodificaBloqueMundo(Kolkata());
    EXPECT_EQ(b.substr(8, v2.size() - 12), v2.substr(8, v2.size() - 12));
    // Any one workshop field asks for version 5; none keeps the earlier versions.
    for (auto pon : std::initializer_list<void (*)(TDatosMundo&)>{
             [](TDatosMundo& m) { m.AlturaTexto = 8; }, [](TDatosMundo& m) { m.Contornos = true; },
             [](TDatosMundo& m) { m.Grosor = 0.5; }, [](TDatosMundo& m) { m.GrosorPlaca = 200; }}) {
        TDatosMundo m;
        pon(m);
        EXPECT_EQ(CodificaBloqueMundo(m)[4], 5);
        EXPECT_TRUE(m.PorDefecto());  // a drawing choice: the legend's clock is today's
    }
    EXPECT_EQ(CodificaBloqueMundo(Kolkata())[4], 2);
    EXPECT_EQ(CodificaBloqueMundo(Sydney())[4], 1);
    GuardaYAbre(Taller(), 77, carpeta / "v5.sol");
    EXPECT_TRUE(DatosMundo.Resto.Vacio());
    // Out of range, with a good checksum: damage, as in the earlier versions.
    const std::string sinCrc = b.substr(0, b.size() - 4);
    for (auto [i, v] : std::initializer_list<std::pair<std::size_t, char>>{
             {c5 + 4, 0x02}, {c5 + 3, static_cast<char>(0x80)}, {c5 + 7, 0x10}, {c5 + 0, 0x10}}) {
        std::string x = sinCrc;
        x[i] = v;
        if (i == c5 + 0) x[c5 + 1] = x[c5 + 2] = 0;  // 16 hundredths: under the least height
        TDatosMundo m;
        EXPECT_EQ(Decodifica(ConCrc(x), m), TBloqueMundo::Danado) << i;
    }
}

TEST_F(WorldBlock, ALaterVersionWithMoreFieldsIsRead) {
    TDatosMundo m;
    const std::string b = Version5();
    EXPECT_EQ(Decodifica(b, m), TBloqueMundo::Leido);
    EXPECT_TRUE(m.MismosCampos(Kolkata()));
    EXPECT_EQ(m.Resto.bytes, b);
    // The same block without its checksum is damage.
    std::string sin = b;
    sin.replace(sin.size() - 4, 4, std::string(4, '\0'));
    EXPECT_EQ(Decodifica(sin, m), TBloqueMundo::Danado);
}

TEST_F(WorldBlock, WhatALaterVersionWroteIsKeptWhileTheDesignIsUnchanged) {
    const std::string r = Registro(8);
    const struct {
        const char* nombre;
        std::string resto;
    } casos[] = {
        {"fields of a later version", Version5()},
        {"bytes after the checksum", CodificaBloqueMundo(Sydney()) + "TAIL\x01\x02"},
        {"both", Version5() + std::string(3000, 'z')},
    };
    for (const auto& c : casos) {
        const fs::path p = carpeta / "nuevo.sol";
        Escribe(p, r + c.resto);
        ReiniciaDatos();
        Mensajes msg;
        LeeFicheroSol(p);
        EXPECT_TRUE(msg.textos.empty()) << c.nombre;
        EXPECT_FALSE(PierdeDatosNuevos()) << c.nombre;
        // Opened and saved again: the very same bytes.
        GrabaFicheroSol(carpeta / "otra.sol");
        EXPECT_EQ(Lee(carpeta / "otra.sol"), r + c.resto) << c.nombre;
        // The drawing state is not a change of the design.
        Datos.MarcoAncho += 7;
        Datos.PuntoCorteX = 1.5;
        EXPECT_FALSE(PierdeDatosNuevos()) << c.nombre;
        // A change of the design: this version writes what it knows, and says so first.
        const TDatosMundo antes = DatosMundo;
        DatosMundo.DobleEscala = !DatosMundo.DobleEscala;
        EXPECT_TRUE(PierdeDatosNuevos()) << c.nombre;
        const std::string escrito = BytesFicheroSol().substr(504);
        TDatosMundo esperado = antes;
        esperado.Resto = {};
        esperado.DobleEscala = !esperado.DobleEscala;
        EXPECT_EQ(escrito, CodificaBloqueMundo(esperado)) << c.nombre;
        DatosMundo = antes;
        PonCadena(Datos.Lugar, "Otro sitio");
        EXPECT_TRUE(PierdeDatosNuevos()) << c.nombre;
    }
    // A plain record followed by bytes that are no block stays as today: nothing kept.
    Escribe(carpeta / "b.sol", r + std::string(20, 'x'));
    LeeFicheroSol(carpeta / "b.sol");
    EXPECT_TRUE(DatosMundo.Resto.Vacio());
    EXPECT_FALSE(PierdeDatosNuevos());
}

TEST(TextoMundo, HoursAndMinutesAheadBothWays) {
    const struct {
        int minutos;
        const char* texto;
    } casos[] = {{60, "+1"}, {0, "0"}, {-180, "-3"}, {330, "+5:30"}, {-210, "-3:30"}, {30, "+0:30"}, {-45, "-0:45"},
                 {840, "+14"}, {-720, "-12"}, {345, "+5:45"}};
    for (const auto& c : casos) {
        EXPECT_EQ(TextoAdelanto(c.minutos), c.texto);
        int v = 9999;
        ASSERT_TRUE(LeeAdelanto(c.texto, v)) << c.texto;
        EXPECT_EQ(v, c.minutos) << c.texto;
    }
    int v = 0;
    for (const char* malo : {"", "+", "5:3", "5:60", "5:300", "1.5", "a", "5:", ":30", "123", "+-1", "1 "})
        EXPECT_FALSE(LeeAdelanto(malo, v)) << malo;
    EXPECT_TRUE(LeeAdelanto("05:30", v));
    EXPECT_EQ(v, 330);
    EXPECT_EQ(TextoRelojMundo(Kolkata()), "Zona: Asia/Kolkata - Meridiano 82.5º E, 0 h / +0:30 h - Sol verdadero de 2026 - "
                                          "Horas de invierno y de verano");
    TDatosMundo w;
    w.Meridiano = -86.25;
    EXPECT_EQ(TextoRelojMundo(w), "Meridiano 86.25º O, +1 h / +2 h");
}

TEST_F(WorldBlock, LeeRegistroSolTakesTheBlockToo) {
    const std::string r = Registro(7);
    const std::string todo = r + CodificaBloqueMundo(Sydney());
    LeeRegistroSol(todo.data(), todo.size());
    EXPECT_EQ(DatosMundo, Sydney());
    EXPECT_EQ(BytesDatos(), r);
}
}  // namespace
