// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "data/Datos.h"
#include "data/Geometria.h"
#include "RegistroPrueba.h"

namespace {
const double Lat40 = GradosARad(40.0);

class Formulas : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaDatos();
        CorreccionHoraria = 0.0;
    }
};

TEST_F(Formulas, AngleHelpersKeepTheirGuardValues) {
    EXPECT_DOUBLE_EQ(GradosARad(180.0), Pi);
    EXPECT_DOUBLE_EQ(RadAGrados(Pi / 2), 90.0);
    // cos(pi/2) as a double is not 0: no guard, a huge tangent.
    EXPECT_GT(Tangente(Pi / 2), 1e16);
    EXPECT_LT(Tangente(Pi / 2), 2e16);
    EXPECT_DOUBLE_EQ(Tangente(Pi / 4), std::tan(Pi / 4));
    EXPECT_DOUBLE_EQ(ArcoSeno(-1.0), Pi / 2);
    EXPECT_DOUBLE_EQ(ArcoSeno(1.0), Pi / 2);
    EXPECT_NEAR(ArcoSeno(0.5), Pi / 6, 1e-15);
    EXPECT_NEAR(ArcoSeno(-0.5), -Pi / 6, 1e-15);
    EXPECT_EQ(ArcoCoseno(0.0), 1.5707963267948966);
    EXPECT_NEAR(ArcoCoseno(-0.5), -Pi / 3, 1e-15);
    EXPECT_NEAR(ArcoCoseno(0.5), Pi / 3, 1e-15);
    EXPECT_DOUBLE_EQ(ArcoCoseno(1.5), Pi / 2);
    EXPECT_DOUBLE_EQ(ArcoCoseno(1.0), 0.0);
}

TEST_F(Formulas, TangentOfKnownAngles) {
    // Exact values of the tangent, and the library's own tangent elsewhere.
    const double r3 = std::sqrt(3.0);
    struct Caso { double x, tangente; } casos[] = {
        {0.0, 0.0}, {Pi / 4, 1.0}, {-Pi / 4, -1.0}, {Pi / 3, r3}, {Pi / 6, 1.0 / r3}, {-Pi / 6, -1.0 / r3},
        {3 * Pi / 4, -1.0}, {1.0, std::tan(1.0)}, {-2.0, std::tan(-2.0)}, {4.0, std::tan(4.0)}};
    for (const auto& c : casos) EXPECT_NEAR(Tangente(c.x), c.tangente, 4e-16 * (1.0 + std::fabs(c.tangente))) << c.x;
}

TEST_F(Formulas, DecimalPartOfTypedDigits) {
    struct Caso { double x; double esperado; } casos[] = {
        {0, 0}, {1, 0.1}, {10, 0.1}, {100, 0.1}, {7, 0.7}, {66, 0.66}, {45, 0.45}, {123, 0.123},
        {40, 0.4}, {4, 0.4}, {2147483648.0, 0.2147483648}};
    for (const auto& c : casos) EXPECT_NEAR(ParteDecimal(c.x), c.esperado, 1e-15) << c.x;
}

TEST_F(Formulas, DialCharacteristics) {
    EXPECT_NEAR(RadAGrados(CalculaEstilar(Lat40, 0.0)), 50.0, 1e-12);
    EXPECT_EQ(CalculaSubestilar(Lat40, 0.0), 0.0);
    EXPECT_NEAR(RadAGrados(CalculaEstilar(Lat40, GradosARad(20))), 46.0418, 5e-5);
    EXPECT_NEAR(RadAGrados(CalculaSubestilar(Lat40, GradosARad(20))), 22.1760, 5e-5);
    EXPECT_NEAR(RadAGrados(CalculaSubestilar(Lat40, GradosARad(-20))), -22.1760, 5e-5);
    EXPECT_NEAR(CalculaGnomon(100, Lat40), 31.0497, 5e-5);
    EXPECT_NEAR(CalculaGnomon(100, GradosARad(45.4)), 40.7450, 5e-5);
}

TEST_F(Formulas, SolarDeclinationByDay) {
    struct Caso { int dia; double grados; } casos[] = {
        {79, -0.1897}, {80, -0.0003}, {263, -0.3912}, {264, -0.5156}, {172, 23.4453},
        {171, 23.4489}, {-5, -23.2047}, {0, -23.1146}, {365, -23.1146}};
    for (const auto& c : casos) EXPECT_NEAR(DeclinacionDia(c.dia), c.grados, 5e-5) << c.dia;
    EXPECT_EQ(DeclinacionDia(0), DeclinacionDia(365));
    double maximo = -100, minimo = 100;
    for (int n = -6; n <= 365; ++n) {
        maximo = std::max(maximo, DeclinacionDia(n));
        minimo = std::min(minimo, DeclinacionDia(n));
    }
    EXPECT_NEAR(maximo, 23.4489, 5e-5);
    EXPECT_NEAR(minimo, -23.2047, 5e-5);
}

TEST_F(Formulas, SolarDeclinationByMonthIsMirroredAfterTheAutumnEquinox) {
    struct Caso { double mes; double grados; } casos[] = {
        {1, -0.0011}, {7, -0.0011}, {2, 11.3368}, {3, 20.1431}, {4, 23.4725}, {6, 11.1368},
        {8, -11.3368}, {9, -20.1431}, {10, -23.4725}, {12, -11.1368}, {13, 0.0011}};
    for (const auto& c : casos) EXPECT_NEAR(DeclinacionMes(c.mes), c.grados, 5e-5) << c.mes;
}

TEST_F(Formulas, EquationOfTime) {
    EXPECT_NEAR(EcuacionTiempo(45), -14.1179, 5e-5);
    EXPECT_NEAR(EcuacionTiempo(305), 16.4164, 5e-5);
    EXPECT_NEAR(EcuacionTiempo(1), -3.0335, 5e-5);
    double maximo = -100, minimo = 100;
    for (int n = 1; n <= 365; ++n) {
        maximo = std::max(maximo, EcuacionTiempo(n));
        minimo = std::min(minimo, EcuacionTiempo(n));
        EXPECT_NE(EcuacionTiempo(n), 0.0) << n;
    }
    EXPECT_NEAR(maximo, 16.4164, 5e-5);
    EXPECT_NEAR(minimo, -14.1179, 5e-5);
}

TEST_F(Formulas, HourLineAnglesOfADecliningWall) {
    const double D = GradosARad(20.0);
    struct Caso { double t; double grados; } casos[] = {
        {-4, -45.1374}, {-3, -33.4506}, {-1, -11.6153}, {1, 13.1183},
        {3, 46.7808}, {4, 67.1574}, {6, 106.0129}};
    for (const auto& c : casos) EXPECT_NEAR(RadAGrados(AnguloHora(c.t, D, Lat40)), c.grados, 5e-5) << c.t;
    for (const auto& c : casos)
        EXPECT_NEAR(RadAGrados(AnguloHoraSolar(c.t, D, Lat40)), c.grados, 5e-5) << c.t;
}

TEST_F(Formulas, HourLineAnglesOfASouthWallAreSymmetric) {
    struct Caso { double t; double grados; } casos[] = {{1, 11.5995}, {3, 37.4537}, {4, 52.9955}};
    for (const auto& c : casos) {
        EXPECT_NEAR(RadAGrados(AnguloHora(c.t, 0.0, Lat40)), c.grados, 5e-5);
        EXPECT_NEAR(RadAGrados(AnguloHora(-c.t, 0.0, Lat40)), -c.grados, 5e-5);
    }
    EXPECT_NEAR(std::fabs(RadAGrados(AnguloHora(6, 0.0, Lat40))), 90.0, 1e-6);
    EXPECT_NEAR(std::fabs(RadAGrados(AnguloHora(-6, 0.0, Lat40))), 90.0, 1e-6);
}

TEST_F(Formulas, NoonLineAndTheLongitudeCorrection) {
    EXPECT_EQ(AnguloHora(0, GradosARad(20), Lat40), 0.0);
    CorreccionHoraria = 5.0;
    EXPECT_GT(AnguloHora(0, GradosARad(20), Lat40), 0.0);
    EXPECT_EQ(AnguloHoraSolar(0, GradosARad(20), Lat40), 0.0);
    CorreccionHoraria = -5.0;
    EXPECT_LT(AnguloHora(0, GradosARad(20), Lat40), 0.0);
}

TEST_F(Formulas, DateHyperbolaOfTheSolstices) {
    const double e = GradosARad(46.0418);
    const double verano = GradosARad(23.44);
    const double c = CalculaCentroHiperbola(verano, 100, e);
    const double b = CalculaSemiejeReal(verano, 100, e);
    EXPECT_NEAR(c, 180.5695, 5e-4);
    EXPECT_NEAR(b, 81.1892, 5e-4);
    EXPECT_NEAR(CalculaSemiejeConjugado(b, verano, e), 116.1022, 5e-4);
    EXPECT_NEAR(c + b, 261.7586, 5e-4);

    const double invierno = -verano;
    const double ci = CalculaCentroHiperbola(invierno, 100, e);
    const double bi = CalculaSemiejeReal(invierno, 100, e);
    EXPECT_NEAR(ci, 180.5695, 5e-4);
    EXPECT_NEAR(bi, -81.1892, 5e-4);
    EXPECT_NEAR(CalculaSemiejeConjugado(bi, invierno, e), 116.1022, 5e-4);
    EXPECT_NEAR(ci + bi, 99.3803, 5e-4);

    EXPECT_EQ(CalculaSemiejeReal(0.0, 100, e), 0.0);
    EXPECT_EQ(CalculaSemiejeConjugado(0.0, 0.0, e), 0.0);
}

TEST_F(Formulas, ConjugateSemiAxisExplodesNearTheLowerLatitudeLimit) {
    // Latitude 23.46: the stylar angle is 66.54, its cosine below sin of the solstice.
    const double e = CalculaEstilar(GradosARad(23.46), 1e-8);
    const double delta = GradosARad(DeclinacionMes(4));
    const double b = CalculaSemiejeReal(delta, 100, e);
    EXPECT_GT(CalculaSemiejeConjugado(b, delta, e) / std::fabs(b), 1e15);
}

// Puts a hyperbola in the record and returns its frame-independent parameters.
void PonHiperbola(double delta, double L, double e, double s) {
    Datos.AnguloSubestilar = s;
    Datos.SemiejeReal = CalculaSemiejeReal(delta, L, e);
    Datos.SemiejeConjugado = CalculaSemiejeConjugado(Datos.SemiejeReal, delta, e);
    Datos.CentroHiperbola = CalculaCentroHiperbola(delta, L, e);
}

TEST_F(Formulas, HourLinesMeetTheHyperbolaOnTheLine) {
    const double D = GradosARad(20.0);
    const double e = CalculaEstilar(Lat40, D);
    const double s = CalculaSubestilar(Lat40, D);
    for (double grados : {23.44, 15.0, 5.0, -5.0, -15.0, -23.44}) {
        PonHiperbola(GradosARad(grados), 100, e, s);
        for (double t = -5; t <= 5; t += 0.5) {
            const double theta = AnguloHora(t, D, Lat40);
            Datos.PuntoCorteX = Datos.PuntoCorteY = 12345;
            CortaHiperbola(theta);
            const double x = Datos.PuntoCorteX, y = Datos.PuntoCorteY;
            if (x == 0 && y == 0) continue;
            const double a = Datos.SemiejeConjugado, b = Datos.SemiejeReal, c = Datos.CentroHiperbola;
            EXPECT_NEAR(y * y / (b * b) - x * x / (a * a), 1.0, 1e-9) << grados << " " << t;
            const double psi = s + theta;
            EXPECT_NEAR(x * std::cos(psi), (y + c) * std::sin(psi), 1e-7) << grados << " " << t;
            // The shadow branch: same side of the centre as the vertex (0, b).
            EXPECT_GT(y * b, 0.0);
            // The point is on the downward half of the hour line in frame terms.
            double fx = x, fy = y;
            Datos.CentroX = 0;
            TransformaPunto(fx, fy);
            EXPECT_NEAR(fx * std::cos(theta), fy * std::sin(theta), 1e-7);
        }
    }
}

TEST_F(Formulas, AnHourLineBeyondTheAsymptotesMissesASummerHyperbola) {
    const double D = 1e-8;
    const double e = CalculaEstilar(Lat40, D);
    PonHiperbola(GradosARad(23.44), 100, e, CalculaSubestilar(Lat40, D));
    CortaHiperbola(GradosARad(85.0));
    EXPECT_EQ(Datos.PuntoCorteX, 0.0);
    EXPECT_EQ(Datos.PuntoCorteY, 0.0);
    CortaHiperbola(GradosARad(10.0));
    EXPECT_NE(Datos.PuntoCorteY, 0.0);
}

TEST_F(Formulas, ALineAlongTheAxisKeepsThePreviousPoint) {
    PonHiperbola(GradosARad(10.0), 100, GradosARad(50), 0.0);
    Datos.PuntoCorteX = 7;
    Datos.PuntoCorteY = 8;
    CortaHiperbola(0.0);
    EXPECT_EQ(Datos.PuntoCorteX, 7.0);
    EXPECT_EQ(Datos.PuntoCorteY, 8.0);
}

TEST_F(Formulas, TheEquinoxLineHasNoIntersection) {
    PonHiperbola(0.0, 100, GradosARad(50), 0.1);
    CortaHiperbola(0.3);
    EXPECT_EQ(Datos.PuntoCorteX, 0.0);
    EXPECT_EQ(Datos.PuntoCorteY, 0.0);
}

TEST_F(Formulas, EquationOfTimeStepUsesTheShiftedHourLine) {
    const double D = GradosARad(20.0);
    Datos.Latitud = Lat40;
    Datos.Declinacion = D;
    const double e = CalculaEstilar(Lat40, D);
    PonHiperbola(GradosARad(10.0), 100, e, CalculaSubestilar(Lat40, D));
    const double paso = DesplazamientoHora(1.0, -14.0);
    CortaHiperbola(AnguloHora(1.0, D, Lat40));
    EXPECT_EQ(Datos.PuntoHoraX, Datos.PuntoCorteX);
    CortaHiperbola(AnguloHora(1.0 - 14.0 / 60.0, D, Lat40));
    EXPECT_EQ(Datos.PuntoDesplazadoX, Datos.PuntoCorteX);
    EXPECT_EQ(Datos.PuntoDesplazadoY, Datos.PuntoCorteY);
    // Both points lie on the date hyperbola; 14 minutes earlier the sun is east of the hour,
    // so the shifted point lies towards smaller x in the hyperbola's axes (its x grows with
    // the hour). How far the curves move in all is checked against a model of the dial in
    // tests/drawing/test_Geometria.cpp.
    const double a = Datos.SemiejeConjugado, b = Datos.SemiejeReal;
    for (double x : {Datos.PuntoHoraX, Datos.PuntoDesplazadoX}) {
        const double y = x == Datos.PuntoHoraX ? Datos.PuntoHoraY : Datos.PuntoDesplazadoY;
        EXPECT_NEAR(y * y / (b * b) - x * x / (a * a), 1.0, 1e-9);
    }
    EXPECT_LT(Datos.PuntoDesplazadoX, Datos.PuntoHoraX);
    EXPECT_GT(paso, 0.0);
    EXPECT_EQ(DesplazamientoHora(1.0, 0.0), 0.0);
}

TEST_F(Formulas, TangentIsPerpendicularToTheGradient) {
    PonHiperbola(GradosARad(15.0), 100, GradosARad(50), 0.2);
    const double a = Datos.SemiejeConjugado, b = Datos.SemiejeReal;
    const double x = 30.0, y = b * std::sqrt(1 + x * x / (a * a));
    TangenteHiperbola(x, y);
    // gradient of y^2/b^2 - x^2/a^2 is (-2x/a^2, 2y/b^2); along the branch x grows with t
    EXPECT_NEAR(Datos.TangenteX * (-x / (a * a)) + Datos.TangenteY * (y / (b * b)), 0.0, 1e-12);
    EXPECT_GT(Datos.TangenteX, 0.0);
    // The direction of (a cosh u, b sinh u), the derivative of the branch at x = a sinh u.
    const double u = std::asinh(x / a);
    EXPECT_NEAR(Datos.TangenteY / Datos.TangenteX, (b * std::sinh(u)) / (a * std::cosh(u)), 1e-12);
}

TEST_F(Formulas, TransformMapsTheDialCentreToTheFrameTop) {
    Datos.AnguloSubestilar = 0.4;
    Datos.CentroHiperbola = 150.0;
    Datos.CentroX = 200.0;
    double x = 0, y = -150.0;
    TransformaPunto(x, y);
    EXPECT_NEAR(x, 200.0, 1e-12);
    EXPECT_NEAR(y, 0.0, 1e-12);
    // Down the substyle: a positive substylar angle turns it towards smaller x.
    x = 0;
    y = 0;
    TransformaPunto(x, y);
    EXPECT_NEAR(x, 200.0 - std::sin(0.4) * 150.0, 1e-12);
    EXPECT_NEAR(y, std::cos(0.4) * 150.0, 1e-12);
}
}  // namespace
