// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "data/Datos.h"
#include "data/Geometria.h"
#include "data/SolPreciso.h"
#include "RegistroPrueba.h"
#include "drawing/Modelo3D.h"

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

// The style's angle above the wall, the substyle's angle from the noon line and the style
// length, each measured on the 3-D model of the wall and the polar style.
TEST_F(Formulas, DialCharacteristics) {
    EXPECT_NEAR(RadAGrados(CalculaEstilar(Lat40, 0.0)), 50.0, 1e-12);
    EXPECT_EQ(CalculaSubestilar(Lat40, 0.0), 0.0);
    struct Caso { double latitud, declinacion; } casos[] = {{40, 20}, {40, -20}, {45.4, 0}, {52, 35}, {30, -60}};
    for (const Caso& c : casos) {
        const double fi = GradosARad(c.latitud), D = GradosARad(c.declinacion);
        const TPared pared{fi, D, 1.0, 0.0};
        // The style's elevation over the wall plane.
        const double estilar = std::asin(std::fabs(Punto(pared.Polo(), pared.Normal())));
        EXPECT_NEAR(CalculaEstilar(fi, D), estilar, 1e-12) << c.latitud << " " << c.declinacion;
        // The tip's foot on the wall, from the centre: the substyle; the record counts it
        // positive towards the frame's left, the side the wall turns to.
        const TV punta = pared.Punta();
        const TV pie = punta - Punto(punta, pared.Normal()) * pared.Normal();
        const double subestilar = -std::atan2(Punto(pie, pared.Derecha()), -pie.z);
        EXPECT_NEAR(CalculaSubestilar(fi, D), subestilar, 1e-12) << c.latitud << " " << c.declinacion;
    }
    // The style length: on a south wall, the tip's noon shadow at the summer solstice (23.45)
    // falls the whole height below the centre. The shadow's depth grows with the length.
    for (double latitud : {40.0, 45.4, 60.0}) {
        const TPared unidad{GradosARad(latitud), 0.0, 1.0, 0.0};
        TPunto2 sombra{};
        ASSERT_TRUE(unidad.Sombra(0.0, GradosARad(23.45), sombra));
        EXPECT_NEAR(CalculaGnomon(100, GradosARad(latitud)), 100.0 / sombra.y, 1e-9) << latitud;
    }
}

// The declination and the equation of time are empirical fits of this program, not the sun:
// the four-decimal values below are the fits' own values at those days, recorded from this
// implementation. They pin the curves every golden drawing is made with. How far the fits are
// from the real sun is measured against ERFA in the next tests.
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

// The fits against the sun of ERFA (data/SolPreciso.h), at noon UTC on each day of 2026:
// the day fit runs up to 1.4 degrees from it (a day or two behind in January and February,
// more than a degree after the autumn equinox, 0.35 at the spring one and the winter solstice,
// 0.01 at the summer one); the equation of time stays within 0.75 minutes.
TEST_F(Formulas, TheFitsFollowTheSunOfTheEphemeris) {
    const double enero2026 = 20454.0 * 86400.0;  // 2026-01-01T00:00Z
    auto sol = [&](int dia) {
        TPosicionSol p{};
        EXPECT_TRUE(CalculaSolPreciso(enero2026 + (dia - 1) * 86400.0 + 43200.0, 0.0, 0.0, p));
        return p;
    };
    for (int n = 1; n <= 365; ++n) {
        const TPosicionSol p = sol(n);
        EXPECT_NEAR(DeclinacionDia(n), p.Declinacion, 1.4) << n;
        EXPECT_NEAR(EcuacionTiempo(n), p.EcuacionTiempo, 0.75) << n;
    }
    for (int n : {79, 80, 355}) EXPECT_NEAR(DeclinacionDia(n), sol(n).Declinacion, 0.36) << n;
    EXPECT_NEAR(DeclinacionDia(172), sol(172).Declinacion, 0.01);
}

// The month fit against the closed form of a sun moving 30 degrees of ecliptic longitude a
// month from the spring equinox: sin(declination) = sin(obliquity) sin(longitude).
TEST_F(Formulas, TheMonthFitFollowsTheEcliptic) {
    const double oblicuidad = GradosARad(23.44);
    for (double x = 1.0; x <= 13.0; x += 0.25) {
        const double longitud = GradosARad(30.0 * (x - 1.0));
        const double esperada = RadAGrados(std::asin(std::sin(oblicuidad) * std::sin(longitud)));
        EXPECT_NEAR(DeclinacionMes(x), esperada, 0.45) << x;
    }
}

// The month fit's own values (see above), mirrored after the autumn equinox.
TEST_F(Formulas, SolarDeclinationByMonthIsMirroredAfterTheAutumnEquinox) {
    struct Caso { double mes; double grados; } casos[] = {
        {1, -0.0011}, {7, -0.0011}, {2, 11.3368}, {3, 20.1431}, {4, 23.4725}, {6, 11.1368},
        {8, -11.3368}, {9, -20.1431}, {10, -23.4725}, {12, -11.1368}, {13, 0.0011}};
    for (const auto& c : casos) EXPECT_NEAR(DeclinacionMes(c.mes), c.grados, 5e-5) << c.mes;
}

// The equation-of-time fit's own values (see above) and its extremes over the year.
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

// The hour line of hour t on the 3-D model: where the plane of the style and the sun meets the
// wall, through the centre; its angle from the noon line, afternoon lines in (0, 180) degrees
// and morning ones in (-180, 0), as the program orients them.
double LineaDelModelo(double t, double D, double fi) {
    const TPared pared{fi, D, 1.0, 0.0};
    const TV sol = pared.Sol(GradosARad(15.0 * t), GradosARad(10.0));
    const TV punta = pared.Punta();
    // The line from the tip along the sun, whichever side of the wall the sun is on.
    const TV x = punta + (-Punto(punta, pared.Normal()) / Punto(sol, pared.Normal())) * sol;
    double a = std::atan2(Punto(x, pared.Derecha()), -x.z);
    if (t > 0 && a < 0) a += Pi;
    if (t < 0 && a > 0) a -= Pi;
    return a;
}

TEST_F(Formulas, HourLineAnglesOfADecliningWall) {
    for (double declinacion : {20.0, -35.0}) {
        const double D = GradosARad(declinacion);
        for (double t : {-4.0, -3.0, -1.0, 1.0, 3.0, 4.0, 6.0}) {
            const double esperada = LineaDelModelo(t, D, Lat40);
            EXPECT_NEAR(AnguloHora(t, D, Lat40), esperada, 1e-9) << declinacion << " " << t;
            EXPECT_NEAR(AnguloHoraSolar(t, D, Lat40), esperada, 1e-9) << declinacion << " " << t;
        }
    }
}

TEST_F(Formulas, HourLineAnglesOfASouthWallAreSymmetric) {
    for (double t : {1.0, 3.0, 4.0, 5.5}) {
        // The south wall's closed form: tan(angle) = sin(colatitude) tan(hour angle).
        const double esperada = std::atan(std::cos(Lat40) * std::tan(GradosARad(15.0 * t)));
        EXPECT_NEAR(AnguloHora(t, 0.0, Lat40), esperada, 1e-12) << t;
        EXPECT_NEAR(AnguloHora(-t, 0.0, Lat40), -esperada, 1e-12) << t;
        EXPECT_NEAR(LineaDelModelo(t, 0.0, Lat40), esperada, 1e-9) << t;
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

// The date line of the solstices on the 3-D model of a wall at latitude 40 turned 20 degrees
// east, style 100 long: its vertices are where the tip's shadow crosses the substyle on that
// date, and any shadow of the date lies on the hyperbola through them.
TEST_F(Formulas, DateHyperbolaOfTheSolstices) {
    const double L = 100.0;
    const TPared pared{Lat40, GradosARad(20.0), L, 0.0};
    const TV punta = pared.Punta();
    const TV pie = punta - Punto(punta, pared.Normal()) * pared.Normal();
    const TV eje = (1.0 / Norma(pie)) * pie;  // the substyle, on the wall
    const TV normalEje = TV{eje.y * pared.Normal().z - eje.z * pared.Normal().y,
                            eje.z * pared.Normal().x - eje.x * pared.Normal().z,
                            eje.x * pared.Normal().y - eje.y * pared.Normal().x};
    const double e = std::asin(std::fabs(Punto(pared.Polo(), pared.Normal())));
    // The distance along the substyle where the shadow falls on the date of declination d.
    auto vertice = [&](double d) {
        double cerca = 1e-6 * L, lejos = 100.0 * L;  // the date's declination grows outwards
        for (int i = 0; i < 200; ++i) {
            const double r = 0.5 * (cerca + lejos);
            const TV hacia = punta - r * eje;
            (std::asin(Punto((1.0 / Norma(hacia)) * hacia, pared.Polo())) < d ? cerca : lejos) = r;
        }
        return 0.5 * (cerca + lejos);
    };
    const double verano = GradosARad(23.44), invierno = -verano;
    const double rVerano = vertice(verano), rInvierno = vertice(invierno);
    // The summer branch and the winter one are the two branches of one hyperbola.
    for (double d : {verano, invierno}) {
        const double c = CalculaCentroHiperbola(d, L, e);
        const double b = CalculaSemiejeReal(d, L, e);
        EXPECT_NEAR(c, 0.5 * (rVerano + rInvierno), 1e-9);
        EXPECT_NEAR(c + b, d > 0 ? rVerano : rInvierno, 1e-9);
        // The conjugate semi-axis from shadows of the date at several hours.
        const double a = CalculaSemiejeConjugado(b, d, e);
        for (double h : {-30.0, 0.0, 20.0, 45.0}) {
            TPunto2 p{};
            if (!pared.Sombra(GradosARad(h), d, p)) continue;
            const TV x = pared.EnPared(p);
            const double alo = Punto(x, eje) - c, ancho = Punto(x, normalEje);
            EXPECT_NEAR(alo * alo / (b * b) - ancho * ancho / (a * a), 1.0, 1e-9) << h;
        }
    }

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
