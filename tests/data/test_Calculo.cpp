// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/Mensajes.h"
#include "data/Geometria.h"
#include "formulas/formulas.h"
#include "RegistroPrueba.h"

namespace {
class Calculo : public ::testing::Test {
protected:
    std::vector<std::string> mensajes;
    TFuncionMensaje previa;
    void SetUp() override {
        ReiniciaDatos();
        CorreccionHoraria = 0.0;
        previa = EstableceFuncionMensaje([this](const std::string& t) { mensajes.push_back(t); });
    }
    void TearDown() override { EstableceFuncionMensaje(previa); }
    std::string Bytes() const { return {reinterpret_cast<const char*>(&Datos), sizeof Datos}; }
};

TEST(LeeEntero, TheWholeNumberParse) {
    struct Caso { const char* texto; bool vale; int valor; } casos[] = {
        {"45", true, 45}, {"  45", true, 45}, {"+7", true, 7}, {"-45", true, -45}, {"05", true, 5},
        {"$1F", true, 31}, {"x10", true, 16}, {"X10", true, 16}, {"0x10", true, 16}, {"0XfF", true, 255},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"$7FFFFFFF", true, 2147483647},
        {"", false, 0}, {"   ", false, 0}, {"45 ", false, 0}, {"4 5", false, 0}, {"10.5", false, 0},
        {"1e3", false, 0}, {"+", false, 0}, {"-", false, 0}, {"$", false, 0}, {"0x", false, 0},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"$FFFFFFFF", false, 0},
        {"99999999999999999999999999", false, 0}, {"--1", false, 0}, {"-$10", false, 0},
        {"\t5", false, 0}, {"5\n", false, 0}, {"\xC3\xB1", false, 0}};
    for (const auto& c : casos) {
        int v = -999;
        EXPECT_EQ(LeeEntero(c.texto, v), c.vale) << '"' << c.texto << '"';
        if (c.vale) EXPECT_EQ(v, c.valor) << c.texto;
    }
}

TEST(LeeDecimales, TheDigitsAsTyped) {
    struct Caso { const char* texto; bool vale; double fraccion; } casos[] = {
        {"05", true, 0.05}, {"5", true, 0.5}, {"50", true, 0.5}, {"005", true, 0.005}, {"0", true, 0.0},
        {"00", true, 0.0}, {"45", true, 0.45}, {"7038", true, 0.7038}, {"  05", true, 0.05},
        {"-05", true, 0.05}, {"+05", true, 0.05},
        // a hexadecimal number keeps the reading of its value's digits
        {"$1F", true, 0.31}, {"0x10", true, 0.16},
        {"", false, 0}, {"0,5", false, 0}, {"5 ", false, 0}, {"1e3", false, 0}};
    for (const auto& c : casos) {
        double f = -1;
        EXPECT_EQ(LeeDecimales(c.texto, f), c.vale) << '"' << c.texto << '"';
        if (c.vale) EXPECT_DOUBLE_EQ(f, c.fraccion) << c.texto;
    }
    // Without a leading zero the reading is the same number, bit for bit: today's designs keep
    // their results.
    for (const char* t : {"4", "45", "40", "4168", "7038", "999999999", "12", "1"}) {
        double nuevo = 0, antiguo = 0;
        ASSERT_TRUE(LeeDecimales(t, nuevo));
        ASSERT_TRUE(LeeDecimalesAntiguos(t, antiguo));
        EXPECT_EQ(nuevo, antiguo) << t;
    }
}

TEST_F(Calculo, DecimalsWithALeadingZeroAreHundredths) {
    TParametrosReloj p;
    p.EdLatitudUni = "40";
    p.EdLatitudDec = "05";
    p.EdLongitudUni = "3";
    p.EdLongitudDec = "005";
    p.EdDeclinacionUni = "12";
    p.EdDeclinacionDec = "09";
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_NEAR(RadAGrados(Datos.Latitud), 40.05, 1e-12);
    EXPECT_NEAR(Datos.Longitud, -3.005, 1e-12);
    EXPECT_NEAR(RadAGrados(Datos.Declinacion), 12.09, 1e-12);
    // The place the tools read is the same.
    double la = 0, lo = 0;
    ASSERT_TRUE(LeeLugar(p, la, lo));
    EXPECT_NEAR(la, 40.05, 1e-12);
    EXPECT_NEAR(lo, -3.005, 1e-12);
}

TEST(DecimalesCambiados, SaidWithBothValuesOnlyWhereTheRecordHoldsTheOldReading) {
    // A design computed when "05" was read as 0.5: its record holds 40.5 with the text "05".
    TParametrosReloj p;
    p.EdLatitudUni = "40";
    p.EdLatitudDec = "5";
    p.EdLongitudUni = "3";
    p.EdLongitudDec = "70";
    p.EdDeclinacionUni = "8";
    p.EdDeclinacionDec = "5";
    p.WD = true;
    p.ED = false;
    const TCalculo c = CalculaDiseno(p, TDiseno{});
    ASSERT_TRUE(c.aceptado);
    TDiseno viejo = c.diseno;
    PonCadena(viejo.reloj.LatitudDec, "05");
    PonCadena(viejo.reloj.DeclinacionDec, "005");
    const auto cambios = DecimalesCambiados(viejo);
    ASSERT_EQ(cambios.size(), 2u);
    EXPECT_EQ(cambios[0].campo, "Latitud");
    EXPECT_DOUBLE_EQ(cambios[0].antes, 40.5);
    EXPECT_DOUBLE_EQ(cambios[0].ahora, 40.05);
    EXPECT_EQ(cambios[1].campo, "Declinacion");
    EXPECT_DOUBLE_EQ(cambios[1].antes, 8.5);
    EXPECT_DOUBLE_EQ(cambios[1].ahora, 8.005);
    const std::string aviso = AvisoDecimales(cambios);
    EXPECT_NE(aviso.find("\nLatitud: decimales \"05\", antes 40.5°, ahora 40.05°"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("\nDeclinación: decimales \"005\", antes 8.5°, ahora 8.005°"), std::string::npos) << aviso;
    EXPECT_EQ(aviso.find("Longitud"), std::string::npos);
    // Computed (and saved) with the new reading, it says nothing; nor does a design never
    // computed, whose record holds no reading at all.
    p.EdLatitudDec = "05";
    p.EdDeclinacionDec = "005";
    const TCalculo nuevo = CalculaDiseno(p, TDiseno{});
    ASSERT_TRUE(nuevo.aceptado);
    EXPECT_TRUE(DecimalesCambiados(nuevo.diseno).empty());
    TDiseno nunca;
    PonCadena(nunca.reloj.LatitudDec, "05");
    EXPECT_TRUE(DecimalesCambiados(nunca).empty());
    EXPECT_TRUE(AvisoDecimales({}).empty());
}

TEST_F(Calculo, DefaultsGiveTheKnownDial) {
    TParametrosReloj p;
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_EQ(p.EdEstilar, "   44.6000");
    EXPECT_EQ(p.EdSubestilar, "    0.0000");
    EXPECT_EQ(p.EdGnomon, "   40.7450");
    EXPECT_TRUE(mensajes.empty());
    EXPECT_NEAR(Datos.Latitud, GradosARad(45.4), 1e-15);
    EXPECT_EQ(Datos.Longitud, -7.66);
    EXPECT_EQ(CorreccionHoraria, -7.66);
    EXPECT_EQ(Datos.Declinacion, 1e-8);
    EXPECT_EQ(Datos.LongitudEste, 0);
    EXPECT_EQ(Datos.DeclinacionEste, 1);
    EXPECT_EQ(Datos.Altura, 100.0);
    EXPECT_EQ(Datos.Anchura, 140.0);
    EXPECT_EQ(Datos.HoraInicio, -5);
    EXPECT_EQ(Datos.HoraFinal, 7);
    EXPECT_EQ(Datos.Separaciones, 3);
    EXPECT_EQ(Datos.Precision, 3);
    EXPECT_EQ(Datos.SeparacionMes, 3);
    EXPECT_EQ(Datos.Hiperbolas, 1);
    EXPECT_EQ(Datos.VeranoOtono, 1);
    EXPECT_EQ(Datos.InviernoPrimavera, 1);
    EXPECT_EQ(Datos.LineasCompletas, 0);
    EXPECT_EQ(LeeCadena(Datos.Lugar), "<LUGAR>");
    EXPECT_EQ(LeeCadena(Datos.Fecha), "<FECHA>");
    EXPECT_EQ(LeeCadena(Datos.Autor), "<AUTOR>");
    EXPECT_EQ(LeeCadena(Datos.Comentario), "");
    EXPECT_EQ(LeeCadena(Datos.LatitudUni), "45");
    EXPECT_EQ(LeeCadena(Datos.LongitudDec), "66");
    EXPECT_NEAR(Datos.LongitudGnomon, 40.7450, 5e-5);
    // The stored angles are the shown degrees converted back.
    EXPECT_EQ(Datos.AnguloEstilar, GradosARad(RadAGrados(CalculaEstilar(GradosARad(45.4), 1e-8))));
}

TEST_F(Calculo, DecliningWestWall) {
    TParametrosReloj p;
    p.EdLatitudUni = "40";
    p.EdLatitudDec = "0";
    p.EdDeclinacionUni = "20";
    p.WD = true;
    p.ED = false;
    p.EdAltura = "100";
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_EQ(p.EdEstilar, "   46.0418");
    EXPECT_EQ(p.EdSubestilar, "  -22.1760");
    EXPECT_EQ(p.EdGnomon, "   31.0497");
    EXPECT_EQ(Datos.DeclinacionEste, 0);
    EXPECT_NEAR(Datos.Declinacion, -GradosARad(20), 1e-15);
}

struct CasoAngulo {
    const char* uni;
    const char* dec;
    double grados;
};

TEST_F(Calculo, LatitudeDigitsAfterTheComma) {
    const CasoAngulo casos[] = {{"45", "40", 45.4}, {"45", "4", 45.4}, {"45", "04", 45.04},
                                {"45", "1", 45.1},  {"45", "10", 45.1}, {"-45", "40", 45.4},
                                {"80", "0", 80.0},  {" 30", "-5", 30.5}, {"$1E", "0", 30.0}};
    for (const auto& c : casos) {
        TParametrosReloj p;
        p.EdLatitudUni = c.uni;
        p.EdLatitudDec = c.dec;
        ASSERT_TRUE(CalculaReloj(p)) << c.uni << "," << c.dec;
        EXPECT_NEAR(Datos.Latitud, GradosARad(c.grados), 1e-12) << c.uni << "," << c.dec;
    }
}

TEST_F(Calculo, ZeroDeclinationIsStoredAsATinyAngleWithItsSide) {
    TParametrosReloj p;
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_EQ(Datos.Declinacion, 1e-8);
    p.WD = true;
    p.ED = false;
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_EQ(Datos.Declinacion, -1e-8);
}

// Each row changes the defaults and names the message that must come, or none.
struct CasoError {
    const char* nombre;
    std::vector<std::pair<std::string TParametrosReloj::*, const char*>> cambios;
    const char* mensaje;  // nullptr: accepted
};

TEST_F(Calculo, ChecksInTheirFixedOrder) {
    using P = TParametrosReloj;
    const std::vector<CasoError> casos = {
        {"latitude above 80", {{&P::EdLatitudUni, "81"}}, Mensaje::Latitud},
        {"latitude 80,1", {{&P::EdLatitudUni, "80"}, {&P::EdLatitudDec, "1"}}, Mensaje::Latitud},
        {"latitude in the tropics, on the general plane", {{&P::EdLatitudUni, "23"}, {&P::EdLatitudDec, "44"}}, nullptr},
        {"latitude 0, the equator", {{&P::EdLatitudUni, "0"}, {&P::EdLatitudDec, "0"}}, nullptr},
        {"latitude empty decimals", {{&P::EdLatitudDec, ""}}, Mensaje::Latitud},
        {"latitude not a number", {{&P::EdLatitudUni, "abc"}}, Mensaje::Latitud},
        {"latitude beyond 32 bits", {{&P::EdLatitudUni, "4294967296"}}, Mensaje::Latitud},
        {"latitude 23,45 divides the gnomon by zero", {{&P::EdLatitudUni, "23"}, {&P::EdLatitudDec, "45"}}, Mensaje::Generico},
        {"longitude 15,1", {{&P::EdLongitudUni, "15"}, {&P::EdLongitudDec, "1"}}, Mensaje::LongitudMeridiano},
        {"longitude 90 with a zone", {{&P::EdLongitudUni, "90"}, {&P::EdZona, "Europe/Madrid"}}, nullptr},
        {"longitude 180,1 with a zone", {{&P::EdLongitudUni, "180"}, {&P::EdLongitudDec, "1"}, {&P::EdZona, "Europe/Madrid"}},
         Mensaje::Longitud},
        {"longitude 15,0", {{&P::EdLongitudUni, "15"}, {&P::EdLongitudDec, "0"}}, nullptr},
        {"longitude not a number", {{&P::EdLongitudDec, "6,6"}}, Mensaje::Longitud},
        {"declination 88,5, a wall facing nearly east", {{&P::EdDeclinacionUni, "88"}, {&P::EdDeclinacionDec, "5"}}, nullptr},
        {"declination 180,1", {{&P::EdDeclinacionUni, "180"}, {&P::EdDeclinacionDec, "1"}}, Mensaje::DeclinacionPlano},
        {"declination 88,0", {{&P::EdDeclinacionUni, "88"}}, nullptr},
        {"declination empty", {{&P::EdDeclinacionUni, ""}}, Mensaje::Declinacion},
        {"height with a decimal point", {{&P::EdAltura, "10.5"}}, Mensaje::Altura},
        {"width not a number", {{&P::EdAnchura, "ancho"}}, Mensaje::Anchura},
        {"width 0", {{&P::EdAnchura, "0"}}, Mensaje::Generico},
        {"height 0", {{&P::EdAltura, "0"}}, Mensaje::Generico},
        {"height and width 0", {{&P::EdAltura, "0"}, {&P::EdAnchura, "0"}}, Mensaje::Generico},
        {"ratio exactly 10", {{&P::EdAnchura, "10"}}, nullptr},
        {"width 9 for height 100", {{&P::EdAnchura, "9"}}, Mensaje::Dimension},
        {"height 9 for width 100", {{&P::EdAltura, "9"}, {&P::EdAnchura, "100"}}, Mensaje::Dimension},
        {"negative height", {{&P::EdAltura, "-100"}}, Mensaje::Generico},
        {"negative width", {{&P::EdAnchura, "-1"}}, Mensaje::Generico},
        {"both negative, their ratio fine", {{&P::EdAltura, "-100"}, {&P::EdAnchura, "-140"}}, Mensaje::Generico},
        {"the most negative height", {{&P::EdAltura, "-2147483648"}}, Mensaje::Generico},
        {"latitude checked before longitude", {{&P::EdLatitudUni, "90"}, {&P::EdLongitudUni, "90"}}, Mensaje::Latitud},
        {"longitude before declination", {{&P::EdLongitudUni, "90"}, {&P::EdDeclinacionUni, "90"}}, Mensaje::LongitudMeridiano},
        {"declination before height", {{&P::EdDeclinacionUni, "181"}, {&P::EdAltura, "x"}}, Mensaje::DeclinacionPlano},
        {"a wall facing east", {{&P::EdDeclinacionUni, "90"}}, nullptr},
        {"inclination before height", {{&P::EdInclinacion, "-61"}, {&P::EdAltura, "x"}}, Mensaje::Inclinacion},
        {"inclination above 90", {{&P::EdInclinacion, "90.01"}}, Mensaje::Inclinacion},
        {"inclination not a number", {{&P::EdInclinacion, "3o"}}, Mensaje::Inclinacion},
        {"inclination with a comma", {{&P::EdInclinacion, "12,5"}}, nullptr},
        {"a horizontal dial", {{&P::EdInclinacion, "90"}}, nullptr},
        {"height before width", {{&P::EdAltura, "x"}, {&P::EdAnchura, "y"}}, Mensaje::Altura},
        {"width before proportions", {{&P::EdAltura, "1"}, {&P::EdAnchura, "y"}}, Mensaje::Anchura},
    };
    for (const auto& c : casos) {
        ReiniciaDatos();
        mensajes.clear();
        TParametrosReloj p;
        for (const auto& [campo, valor] : c.cambios) p.*campo = valor;
        const bool acepta = CalculaReloj(p);
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(acepta) << c.nombre;
            EXPECT_TRUE(mensajes.empty()) << c.nombre;
        } else {
            EXPECT_FALSE(acepta) << c.nombre;
            ASSERT_EQ(mensajes.size(), 1u) << c.nombre;
            EXPECT_EQ(mensajes[0], c.mensaje) << c.nombre;
            EXPECT_EQ(Datos.Latitud, 0.0) << c.nombre;
            EXPECT_TRUE(p.EdEstilar.empty()) << c.nombre;
        }
    }
}

// The computation itself shows nothing and touches nothing but its result: the refusal names
// its field with its message, the base design stays as it was, and the same values on the same
// base give the same design, byte for byte.
TEST_F(Calculo, TheComputationIsAFunctionOfItsInputs) {
    using P = TParametrosReloj;
    struct Caso {
        std::string P::*campo;
        const char* valor;
        ECampoRechazado rechazado;
        const char* mensaje;
    } casos[] = {{&P::EdLatitudUni, "81", ECampoRechazado::Latitud, Mensaje::Latitud},
                 {&P::EdLongitudUni, "16", ECampoRechazado::Meridiano, Mensaje::LongitudMeridiano},
                 {&P::EdLongitudUni, "x", ECampoRechazado::Longitud, Mensaje::Longitud},
                 {&P::EdDeclinacionUni, "", ECampoRechazado::Declinacion, Mensaje::Declinacion},
                 {&P::EdDeclinacionUni, "181", ECampoRechazado::DeclinacionPlano, Mensaje::DeclinacionPlano},
                 {&P::EdInclinacion, "-61", ECampoRechazado::Inclinacion, Mensaje::Inclinacion},
                 {&P::EdAltura, "alto", ECampoRechazado::Altura, Mensaje::Altura},
                 {&P::EdAnchura, "ancho", ECampoRechazado::Anchura, Mensaje::Anchura},
                 {&P::EdAnchura, "9", ECampoRechazado::Dimension, Mensaje::Dimension},
                 {&P::EdAnchura, "0", ECampoRechazado::Generico, Mensaje::Generico}};
    TDiseno base;
    base.reloj.MarcoAncho = 640;  // what the window does not hold comes from the base
    PonCadena(base.reloj.Lugar, "un sitio con un nombre largo");
    const TDiseno copia = base;
    const TCalculo aceptado = CalculaDiseno(TParametrosReloj{}, base);
    ASSERT_TRUE(aceptado.aceptado);
    EXPECT_EQ(aceptado.diseno.reloj.MarcoAncho, 640);
    EXPECT_TRUE(CalculaDiseno(TParametrosReloj{}, base).diseno == aceptado.diseno);
    EXPECT_EQ(aceptado.estilar, "   44.6000");
    for (const Caso& c : casos) {
        TParametrosReloj p;
        p.*c.campo = c.valor;
        const TCalculo r = CalculaDiseno(p, base);
        EXPECT_FALSE(r.aceptado) << c.valor;
        EXPECT_EQ(r.rechazo.campo, c.rechazado) << c.valor;
        EXPECT_EQ(r.rechazo.mensaje, c.mensaje) << c.valor;
        EXPECT_EQ(r.estilar, p.EdEstilar) << c.valor;
    }
    EXPECT_TRUE(mensajes.empty());
    EXPECT_TRUE(base == copia);
}

TEST_F(Calculo, ARejectionKeepsTheRecordButTheEarlyWrites) {
    TParametrosReloj p;
    ASSERT_TRUE(CalculaReloj(p));
    const std::string antes = Bytes();
    const std::string estilar = p.EdEstilar;

    p.EdLongitudUni = "3";
    p.EdLongitudDec = "5";
    p.W = false;
    p.E = true;
    p.EdDeclinacionUni = "181";
    EXPECT_FALSE(CalculaReloj(p));
    EXPECT_EQ(CorreccionHoraria, 3.5);
    EXPECT_EQ(Datos.LongitudEste, 1);
    EXPECT_EQ(Datos.Longitud, -7.66);
    std::string despues = Bytes();
    despues[0xD2] = antes[0xD2];
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(p.EdEstilar, estilar);

    // A later rejected height: the declination side is written too.
    p.EdDeclinacionUni = "10";
    p.WD = true;
    p.ED = false;
    p.EdAltura = "alto";
    EXPECT_FALSE(CalculaReloj(p));
    EXPECT_EQ(Datos.DeclinacionEste, 0);
    EXPECT_EQ(Datos.Declinacion, 1e-8);
}

TEST_F(Calculo, TextsAreCutToTheirFields) {
    TParametrosReloj p;
    p.EdLugar = std::string(100, 'L');
    p.EdAutor = "Ana María Núñez de la Peña y Villanueva";
    p.EdComentario = std::string(50, 'c');
    p.EdFecha = std::string(30, 'f');
    p.EdLatitudUni = "0000000045";
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_EQ(LeeCadena(Datos.Lugar), std::string(30, 'L'));
    EXPECT_EQ(LeeCadena(Datos.Autor), "Ana María Núñez de la Peña y V");
    EXPECT_EQ(LeeCadena(Datos.Comentario), std::string(40, 'c'));
    EXPECT_EQ(LeeCadena(Datos.Fecha), std::string(25, 'f'));
    EXPECT_EQ(LeeCadena(Datos.LatitudUni), "00000000");
}

TEST_F(Calculo, OptionsAndHoursReachTheRecord) {
    TParametrosReloj p;
    p.EdHoraInicio = 4;
    p.EdHoraFinal = 9;
    p.EdPrecision2 = 9;
    p.EdSeparaciones2 = 0;
    p.EdMes = 4;
    p.CheckHiperbolas = false;
    p.Veranootono2 = false;
    p.CheckLineasCompletas = true;
    ASSERT_TRUE(CalculaReloj(p));
    EXPECT_EQ(Datos.HoraInicio, -8);
    EXPECT_EQ(Datos.HoraFinal, 9);
    EXPECT_EQ(Datos.Precision, 1);
    EXPECT_EQ(Datos.Separaciones, 0);
    EXPECT_EQ(Datos.SeparacionMes, 4);
    EXPECT_EQ(Datos.Hiperbolas, 0);
    EXPECT_EQ(Datos.VeranoOtono, 0);
    EXPECT_EQ(Datos.InviernoPrimavera, 1);
    EXPECT_EQ(Datos.LineasCompletas, 1);
}

TEST_F(Calculo, CopyingBackRefillsTheFieldsAsTyped) {
    TParametrosReloj p;
    p.EdLatitudUni = "40";
    p.EdLatitudDec = "05";
    p.EdLongitudUni = "3";
    p.E = true;
    p.W = false;
    p.EdDeclinacionUni = "12";
    p.WD = true;
    p.ED = false;
    p.EdAltura = "120";
    p.EdAnchura = "80";
    p.EdHoraInicio = 6;
    p.EdHoraFinal = 8;
    p.EdPrecision2 = 8;
    p.EdSeparaciones2 = 1;
    p.EdMes = 2;
    p.CheckHiperbolas = false;
    p.EdLugar = "Ávila";
    p.UnaHoraMas = true;
    p.DosHorasMas = false;
    ASSERT_TRUE(CalculaReloj(p));

    TParametrosReloj q;
    q.UnaHoraMas = true;
    q.DosHorasMas = false;
    q.EdEstilar = "x";
    CopiaDatosAParametros(q);
    TParametrosReloj esperado = p;
    esperado.EdEstilar.clear();
    esperado.EdSubestilar.clear();
    esperado.EdGnomon.clear();
    EXPECT_EQ(q.EdLatitudDec, "05");
    EXPECT_EQ(q.EdLugar, "Ávila");
    EXPECT_EQ(q.EdAltura, "120");
    EXPECT_EQ(q.EdAnchura, "80");
    EXPECT_TRUE(q.E);
    EXPECT_FALSE(q.W);
    EXPECT_TRUE(q.WD);
    EXPECT_FALSE(q.ED);
    EXPECT_EQ(q.EdHoraInicio, 6);
    EXPECT_EQ(q.EdHoraFinal, 8);
    EXPECT_EQ(q.EdPrecision2, 8);
    EXPECT_EQ(q.EdSeparaciones2, 1);
    EXPECT_EQ(q.EdMes, 2);
    EXPECT_FALSE(q.CheckHiperbolas);
    EXPECT_TRUE(q.UnaHoraMas);  // not in the record: left as it was
    EXPECT_TRUE(q.EdEstilar.empty());

    // Computing the copy gives the same record.
    const std::string antes = Bytes();
    ASSERT_TRUE(CalculaReloj(q));
    EXPECT_EQ(Bytes(), antes);
}

TEST_F(Calculo, CopyingBackAHostileRecordStaysInTheControlsRanges) {
    std::memset(&Datos, 0xFF, sizeof Datos);
    Datos.HoraInicio = -2147483647 - 1;
    Datos.Precision = -2147483647 - 1;
    Datos.Altura = 10.5;
    Datos.Anchura = std::nan("");
    TParametrosReloj q;
    CopiaDatosAParametros(q);
    EXPECT_EQ(q.EdHoraInicio, 4);
    EXPECT_EQ(q.EdPrecision2, 9);
    EXPECT_EQ(q.EdSeparaciones2, 0);
    EXPECT_EQ(q.EdHoraFinal, 0);
    EXPECT_EQ(q.EdAltura, "10.5");
    EXPECT_EQ(q.EdLugar.size() > 0, true);
    EXPECT_TRUE(q.E);
    // The next computation rejects what the program would never have written.
    EXPECT_FALSE(CalculaReloj(q));
    ASSERT_EQ(mensajes.size(), 1u);
}
}  // namespace
