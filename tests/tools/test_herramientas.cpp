// The side tools' computations, without windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formulas/formulas.h"
#include "tools/Mapa.h"
#include "tools/pared.h"
#include "tools/tiempo.h"

namespace {

// --- wall declination -----------------------------------------------------------------------

struct CasoObservacion {
    const char* nombre;
    int hora, minuto;
    double H, beta, delta;   // expected, degrees, with mu = 15
};

TEST(DeclinacionPared, ExampleObservationsAtMadridLatitude) {
    const CasoObservacion casos[] = {
        {"afternoon 16:00", 16, 0, 38.1081, 38.9539, 36.0461},
        {"morning 11:30", 11, 30, -29.3919, -30.9739, 105.9739},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int dia = 30;
        const double H = AnguloHorarioObservacion(dia, c.hora, c.minuto, -3.7);
        EXPECT_NEAR(H, c.H, 5e-4);
        EXPECT_NEAR(DeclinacionDia(dia), -18.5858, 5e-4);
        double beta = 0.0;
        ASSERT_TRUE(AzimutSol(GradosARad(40.0), H, DeclinacionDia(dia), beta));
        EXPECT_NEAR(beta, c.beta, 5e-5);
        EXPECT_NEAR(DeclinacionPared(beta, 15.0), c.delta, 5e-5);
    }
}

TEST(DeclinacionPared, MeridianPassageOfTheExample) {
    // At the clock time of the meridian passage the hour angle is zero.
    const double T0 = 12.0 - EcuacionTiempo(30) / 60.0 + 3.7 / 15.0 + 1.0;
    EXPECT_NEAR(T0, 13.4595, 5e-5);
}

TEST(DeclinacionPared, LegalTimeOffsetSwitchesAtDays91And273) {
    const struct {
        int dia, adelanto;
    } casos[] = {{1, 1}, {90, 1}, {91, 2}, {180, 2}, {272, 2}, {273, 1}, {365, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia);
        EXPECT_EQ(AdelantoLegal(c.dia), c.adelanto);
        // The offset moves the hour angle by 15 degrees per hour ahead.
        const double conUna = 15.0 * (12.0 - (12.0 - EcuacionTiempo(c.dia) / 60.0 + 1.0));
        EXPECT_NEAR(AnguloHorarioObservacion(c.dia, 12, 0, 0.0), conUna - 15.0 * (c.adelanto - 1), 1e-9);
    }
}

TEST(DeclinacionPared, SunOnThePrimeVerticalIsRefusedNotDivided) {
    // On the equator with the sun on the equator the denominator is exactly zero.
    double beta = 123.0;
    EXPECT_FALSE(AzimutSol(0.0, 30.0, 0.0, beta));
    EXPECT_EQ(beta, 123.0);
    EXPECT_TRUE(AzimutSol(0.0, 30.0, 1.0, beta));
    EXPECT_TRUE(std::isfinite(beta));
}

TEST(DeclinacionPared, SignOfTheAzimuthFollowsTheSun) {
    double manana = 0.0, tarde = 0.0;
    ASSERT_TRUE(AzimutSol(GradosARad(40.0), -20.0, 10.0, manana));
    ASSERT_TRUE(AzimutSol(GradosARad(40.0), 20.0, 10.0, tarde));
    EXPECT_LT(manana, 0.0);
    EXPECT_GT(tarde, 0.0);
    EXPECT_NEAR(manana, -tarde, 1e-12);
}

TEST(DeclinacionPared, DayNumbersFromTheCalendarIgnoreLeapYears) {
    const struct {
        const char* nombre;
        int mes, dia, numero;
    } casos[] = {
        {"1 January", 1, 1, 1},      {"31 January", 1, 31, 31},   {"1 February", 2, 1, 32},
        {"28 February", 2, 28, 59},  {"1 March", 3, 1, 60},      {"1 April", 4, 1, 91},
        {"30 September", 9, 30, 273}, {"31 December", 12, 31, 365},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(DiaDelAno(c.mes, c.dia), c.numero);
    }
}

TEST(DeclinacionPared, NumbersReadAndWritten) {
    double v = 0.0;
    EXPECT_TRUE(LeeNumero("15", v));
    EXPECT_EQ(v, 15.0);
    EXPECT_TRUE(LeeNumero(" 12.5 ", v));
    EXPECT_EQ(v, 12.5);
    v = 7.0;
    for (const char* malo : {"", "abc", "1,2,3", "15x", "nan", "inf"}) {
        SCOPED_TRACE(malo);
        EXPECT_FALSE(LeeNumero(malo, v));
        EXPECT_EQ(v, 7.0);
    }
    EXPECT_EQ(FormateaGeneral(36.5), "36.5");
    EXPECT_EQ(FormateaGeneral(-30.973912345678912), "-30.9739123456789");
    EXPECT_EQ(FormateaGeneral(12345.0), "12345");
}

// --- equation-of-time chart ------------------------------------------------------------------

TEST(GraficaTiempo, OwnFactorStaysWithinAFewTenThousandthsOfTheDialFormula) {
    double peor = 0.0;
    for (int d = 1; d <= 365; ++d) peor = std::max(peor, std::fabs(EcuacionTiempoDia(d) - EcuacionTiempo(d)));
    EXPECT_LT(peor, 2e-4);
    EXPECT_GT(peor, 0.0);
    EXPECT_NEAR(EcuacionTiempoDia(45), -14.12, 5e-3);
    EXPECT_NEAR(EcuacionTiempoDia(305), 16.42, 5e-3);
}

TEST(GraficaTiempo, ScaleOfThePicture) {
    EXPECT_EQ(XDeDia(1), 31);
    EXPECT_EQ(XDeDia(365), 450);
    EXPECT_EQ(YDeMinutos(0.0), 140);
    EXPECT_EQ(YDeMinutos(EcuacionTiempoDia(1)), 122);
    EXPECT_EQ(YDeMinutos(-20.0), 20);
    EXPECT_EQ(YDeMinutos(20.0), 260);
}

TEST(GraficaTiempo, ReadoutAtPointerPositions) {
    const struct {
        const char* nombre;
        int X, Y;
        bool visible;
        int dia;
        double valor;
    } casos[] = {
        {"X = 81, mid February", 81, 100, true, 44, -14.12},
        {"X = 28, left edge of the accepted range", 28, 100, true, -2, -1.68},
        {"X = 450, last day", 450, 100, true, 365, -2.48},
        {"X = 27, left of the grid", 27, 100, false, 0, 0},
        {"X = 451, right of the grid", 451, 100, false, 0, 0},
        {"Y = 17, above the grid", 200, 17, false, 0, 0},
        {"Y = 258, below the grid", 200, 258, false, 0, 0},
        {"Y = 257, lowest accepted", 200, 257, true, 148, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TLectura l = LeeGrafica(c.X, c.Y);
        EXPECT_EQ(l.Visible, c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(l.Izquierda, c.X);
        if (c.valor != 0) {
            EXPECT_EQ(l.Dia, c.dia);
            EXPECT_NEAR(l.Valor, c.valor, 5e-3);
        }
        EXPECT_EQ(l.Arriba, 140 + 6 * static_cast<int>(std::nearbyint(l.Valor)) - 10);
    }
    EXPECT_EQ(LeeGrafica(81, 100).Arriba, 140 - 6 * 14 - 10);
}

// --- location map ----------------------------------------------------------------------------

TEST(Mapa, CitiesAtTheirStoredPixels) {
    const struct {
        const char* nombre;
        double latitud, longitud;
    } esperado[NumeroCiudades] = {
        {"Albacete", 39.0245, -1.6540}, {"Alicante", 38.3951, -0.1920}, {"Barcelona", 41.4476, 2.3450},
        {"Bilbao", 43.1783, -2.7720},   {"Granada", 37.2308, -3.4600},  {"Lisboa", 38.9301, -9.1790},
        {"La Coruña", 43.3986, -7.9750}, {"Madrid", 40.4720, -3.5460},  {"Sevilla", 37.5140, -5.9970},
        {"Valencia", 39.4965, -0.1060}, {"Valladolid", 41.6049, -4.4920}, {"Vigo", 42.2972, -8.3620},
        {"Zaragoza", 41.6364, -0.6650},
    };
    const TLimitesMapa b;
    for (int i = 0; i < NumeroCiudades; ++i) {
        SCOPED_TRACE(esperado[i].nombre);
        EXPECT_EQ(std::string(CiudadesMapa[i].Nombre), esperado[i].nombre);
        double la = 0, lo = 0;
        PixelAPosicion(b, CiudadesMapa[i].X, CiudadesMapa[i].Y, 400, 286, la, lo);
        EXPECT_NEAR(la, esperado[i].latitud, 5e-5);
        EXPECT_NEAR(lo, esperado[i].longitud, 5e-5);
    }
}

TEST(Mapa, CornersAndBeyond) {
    const TLimitesMapa b;
    double la = 0, lo = 0;
    PixelAPosicion(b, 0, 0, 400, 286, la, lo);
    EXPECT_DOUBLE_EQ(la, 44.5);
    EXPECT_DOUBLE_EQ(lo, -11.2);
    PixelAPosicion(b, 400, 286, 400, 286, la, lo);
    EXPECT_DOUBLE_EQ(la, 35.5);
    EXPECT_DOUBLE_EQ(lo, 6.0);
    PixelAPosicion(b, -40, 0, 400, 286, la, lo);
    EXPECT_NEAR(lo, -12.92, 1e-12);
}

TEST(Mapa, PositionTexts) {
    EXPECT_EQ(FormateaPosicion(44.5), "   44.50");
    EXPECT_EQ(FormateaPosicion(-11.2), "  -11.20");
    EXPECT_EQ(FormateaPosicion(-3.546), "   -3.55");
}

TEST(Mapa, PositionSplitForTheParameterWindow) {
    const struct {
        const char* nombre;
        double grados;
        const char *uni, *dec;
    } casos[] = {
        {"Madrid latitude", 40.472, "40", "47"},   {"Madrid longitude", -3.546, "3", "55"},
        {"Barcelona longitude", 2.345, "2", "35"}, {"a whole tenth", 44.5, "44", "5"},
        {"whole degrees", -11.0, "11", "0"},       {"rounds up to a whole", 39.996, "40", "0"},
        {"0.03: nearest tenth is 0", 38.03, "38", "0"}, {"0.07: nearest tenth is 0.1", 38.07, "38", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TGradosPartidos p = PartePosicion(c.grados);
        EXPECT_EQ(p.Unidades, c.uni);
        EXPECT_EQ(p.Decimales, c.dec);
    }
}

}  // namespace
