// SPDX-License-Identifier: GPL-3.0-or-later
// orvanto-cli --sombra: the line it prints, the frame it is measured in, the picture it marks.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Ejecuta.h"
#include "cli/Orden.h"
#include "data/Datos.h"
#include "data/SolPreciso.h"
#include "data/SombraGnomon.h"
#include "data/Geometria.h"
#include "RegistroPruebaDibujo.h"

namespace fs = std::filesystem;

namespace {
// "sombra X Y" read back.
bool LeeSombra(const std::string& l, double& x, double& y) {
    char cola = 0;
    return std::sscanf(l.c_str(), "sombra %lf %lf%c", &x, &y, &cola) == 2;
}

class OrdenSombra : public ConCarpeta {
protected:
    OrdenSombra() : ConCarpeta("orvanto-sombra") {}
};

TEST_F(OrdenSombra, PrintsTheShadowAfterTheResultBoxes) {
    const Resultado r = Ejecuta({"--sombra", "2026-06-21T15:00"});
    ASSERT_EQ(r.estado, 0) << r.errores;
    const auto l = r.Lineas();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "   44.6000");
    double x = 0, y = 0;
    ASSERT_TRUE(LeeSombra(l[3], x, y)) << l[3];
    // Two decimals, and the frame units of the default screen drawing the run made for it.
    EXPECT_EQ(l[3].size() - l[3].find('.', l[3].rfind(' ')), 3u);
    EXPECT_LE(Datos.MarcoArriba + Datos.MarcoAlto, 800);
    EXPECT_GT(Datos.MarcoAlto, 600);
    const double esperado = SegundosUnixLegal(TInstanteLegal{2026, 6, 21, 15, 0}, 2);
    const TSombraPunta s = SombraEnInstante(Datos, GeometriaSombra(Datos), esperado);
    ASSERT_TRUE(s.HaySol());
    EXPECT_NEAR(x, s.x, 0.005);
    EXPECT_NEAR(y, s.y, 0.005);
    // Early afternoon of the summer solstice, by the sun: just east of the noon line, on the face.
    EXPECT_GT(x, Datos.CentroX);
    EXPECT_LT(x, Datos.CentroX + 0.2 * Datos.MarcoAncho);
    EXPECT_GT(y, 0.5 * Datos.MarcoAlto);
    EXPECT_LT(y, Datos.MarcoAlto);
}

TEST_F(OrdenSombra, FrameUnitsOfTheLastDrawing) {
    double xa = 0, ya = 0, xb = 0, yb = 0, xc = 0, yc = 0;
    const std::string t = "2026-03-20T13:00";
    const Resultado a = Ejecuta({"--sombra", t});
    ASSERT_TRUE(LeeSombra(a.Lineas().back(), xa, ya)) << a.salida;
    const double altoA = Datos.MarcoAlto;
    const Resultado b = Ejecuta({"--lienzo", "640x400", "--sombra", t});
    ASSERT_TRUE(LeeSombra(b.Lineas().back(), xb, yb)) << b.salida;
    const double altoB = Datos.MarcoAlto;
    const Resultado c = Ejecuta({"--png", (carpeta / "a.png").string(), "--pdf", (carpeta / "a.pdf").string(), "--sombra", t});
    ASSERT_TRUE(LeeSombra(c.Lineas().back(), xc, yc)) << c.salida;
    const double altoC = Datos.MarcoAlto;
    // The same point of the face in three frames: the scale follows the frame's height.
    EXPECT_NEAR(xb / altoB, xa / altoA, 2.0 / altoB);
    EXPECT_NEAR(yb / altoB, ya / altoA, 2.0 / altoB);
    EXPECT_GT(altoC, 1200);  // the page, drawn last, in printer dots
    EXPECT_NEAR(yc / altoC, ya / altoA, 2.0 / altoA);
}

TEST_F(OrdenSombra, LegalTimeFollowsTheHoursAhead) {
    const Resultado dos = Ejecuta({"--sombra", "2026-10-05T15:20"});
    const Resultado una = Ejecuta({"UnaHoraMas=1", "--sombra", "2026-10-05T14:20"});
    ASSERT_EQ(dos.estado, 0);
    ASSERT_EQ(una.estado, 0);
    EXPECT_EQ(dos.Lineas().back(), una.Lineas().back());
    const Resultado otra = Ejecuta({"UnaHoraMas=1", "--sombra", "2026-10-05T15:20"});
    EXPECT_NE(otra.Lineas().back(), dos.Lineas().back());
}

TEST_F(OrdenSombra, NoSunAtNightOrBehindTheWall) {
    struct TCaso {
        std::vector<std::string> args;
    };
    const TCaso casos[] = {
        {{"--sombra", "2026-01-10T03:00"}},
        {{"--sombra", "2026-06-21T07:30"}},  // the summer sun rises behind a south wall
        {{"EdDeclinacionUni=70", "WD=1", "--sombra", "2026-04-01T10:00"}},
    };
    for (const TCaso& c : casos) {
        const Resultado r = Ejecuta(c.args);
        ASSERT_EQ(r.estado, 0) << r.errores;
        EXPECT_EQ(r.Lineas().back(), "sin sol") << c.args[c.args.size() - 1];
    }
}

TEST_F(OrdenSombra, AnOutputOnStandardOutputKeepsTheLineOut) {
    const Resultado r = Ejecuta({"--png", "-", "--sombra", "2026-06-21T15:00"});
    ASSERT_EQ(r.estado, 0) << r.errores;
    EXPECT_EQ(r.salida.substr(1, 3), "PNG");
    EXPECT_EQ(r.salida.find("sombra"), std::string::npos);
    EXPECT_EQ(r.salida.find("sin sol"), std::string::npos);
}

TEST_F(OrdenSombra, MalformedTimesAreRefusedBeforeAnything) {
    for (const char* v : {"2026-06-21", "2026-06-31T10:00", "21/06/2026 10:00", "2026-06-21T10:00:00", ""}) {
        const Resultado r = Ejecuta({"--sombra", v, "--png", (carpeta / "x.png").string()});
        EXPECT_EQ(r.estado, 64) << v;
        EXPECT_EQ(r.salida, "") << v;
        EXPECT_NE(r.errores.find("--sombra"), std::string::npos) << v;
    }
    EXPECT_EQ(Ejecuta({"--sombra"}).estado, 64);
    EXPECT_FALSE(fs::exists(carpeta / "x.png"));
}

// The picture carries the shadow: a dark band from the dial centre to an orange dot at the
// printed point; without sun, the words in the frame's corner; elsewhere the dial as always.
TEST_F(OrdenSombra, ThePictureShowsTheShadow) {
    const fs::path sin = carpeta / "sin.png", con = carpeta / "con.png", noche = carpeta / "noche.png";
    ASSERT_EQ(Ejecuta({"--png", sin.string()}).estado, 0);
    const Resultado r = Ejecuta({"--png", con.string(), "--sombra", "2026-05-02T16:00"});
    ASSERT_EQ(r.estado, 0);
    double x = 0, y = 0;
    ASSERT_TRUE(LeeSombra(r.Lineas().back(), x, y));
    const int px = static_cast<int>(std::lround(Datos.MarcoIzquierda + x)), py = static_cast<int>(std::lround(Datos.MarcoArriba + y));
    const double cx = Datos.MarcoIzquierda + Datos.CentroX, cy = Datos.MarcoArriba;
    ASSERT_EQ(Ejecuta({"--png", noche.string(), "--sombra", "2026-05-02T23:00"}).estado, 0);
    const QImage a(QString::fromStdString(sin.string())), b(QString::fromStdString(con.string())),
        n(QString::fromStdString(noche.string()));
    ASSERT_EQ(a.size(), b.size());
    const QColor punto = b.pixelColor(px, py);
    EXPECT_GT(punto.red(), 200);
    EXPECT_LT(punto.blue(), 80);
    // Halfway along the band the picture is dark.
    const QColor medio = b.pixelColor(static_cast<int>((cx + px) / 2), static_cast<int>((cy + py) / 2));
    EXPECT_LT(medio.lightness(), 110);
    // Every changed pixel is near the band or the dot.
    long cambiados = 0, lejos = 0;
    const double dx = px - cx, dy = py - cy, largo = std::hypot(dx, dy);
    for (int j = 0; j < a.height(); ++j)
        for (int i = 0; i < a.width(); ++i) {
            if (a.pixel(i, j) == b.pixel(i, j)) continue;
            ++cambiados;
            const double t = std::clamp(((i - cx) * dx + (j - cy) * dy) / (largo * largo), 0.0, 1.0);
            if (std::hypot(i - cx - t * dx, j - cy - t * dy) > 12.0) ++lejos;
        }
    EXPECT_GT(cambiados, 300);
    EXPECT_EQ(lejos, 0);
    // At night only the corner of the frame changes.
    long cambiadosNoche = 0, fueraEsquina = 0;
    for (int j = 0; j < a.height(); ++j)
        for (int i = 0; i < a.width(); ++i) {
            if (a.pixel(i, j) == n.pixel(i, j)) continue;
            ++cambiadosNoche;
            if (i > Datos.MarcoIzquierda + 200 || j > Datos.MarcoArriba + 100) ++fueraEsquina;
        }
    EXPECT_GT(cambiadosNoche, 100);
    EXPECT_EQ(fueraEsquina, 0);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// An analemmatic dial: the end of the rod's shadow, then where the rod stands that day. The
// shadow runs from the rod to the hour point of the legal time (the sundial's apparent time:
// the equation of time, about -1.7 minutes on 21 June, is not in the numbers), as long as the
// rod's height over the sun's altitude; at night only the rod, on the mark of the same day.
TEST_F(OrdenSombra, AnAnalemmaticDialsRodAndTheEndOfItsShadow) {
    const std::vector<std::string> diseno = {"EdTipo=1", "EdLatitudUni=40", "EdLatitudDec=0", "EdLongitudUni=0",
                                             "EdLongitudDec=0", "EdAnchura=400", "EdAltura=300"};
    auto con = [&](std::vector<std::string> mas) {
        std::vector<std::string> a = diseno;
        a.insert(a.end(), mas.begin(), mas.end());
        return a;
    };
    const Resultado r = Ejecuta(con({"--sombra", "2026-06-21T11:00"}));
    ASSERT_EQ(r.estado, 0) << r.errores;
    const auto l = r.Lineas();
    ASSERT_EQ(l.size(), 5u);
    double x = 0, y = 0, px = 0, py = 0;
    ASSERT_TRUE(LeeSombra(l[3], x, y)) << l[3];
    char cola = 0;
    ASSERT_EQ(std::sscanf(l[4].c_str(), "varilla %lf %lf%c", &px, &py, &cola), 2) << l[4];
    const double M = std::stod(l[0]), h = std::stod(l[2]);
    const double escala = Datos.MarcoAncho / 400.0;
    // The rod on the June solstice's mark, north of the centre.
    EXPECT_NEAR(px, Datos.MarcoAncho / 2.0, 1e-9);
    EXPECT_NEAR(py, Datos.MarcoAlto / 2.0 - M * std::tan(23.44 * Pi / 180.0) * std::cos(40.0 * Pi / 180.0) * escala, 0.3);
    TPosicionSol sol{};
    ASSERT_TRUE(CalculaSolPreciso(SegundosUnixLegal(TInstanteLegal{2026, 6, 21, 11, 0}, 2), 40.0, 0.0, sol));
    // 11:00, two hours ahead of Greenwich: 3 h before noon, moved by the equation of time.
    const double H = (-45.0 + sol.EcuacionTiempo / 4.0) * Pi / 180.0;
    const double hx = Datos.MarcoAncho / 2.0 + M * std::sin(H) * escala;
    const double hy = Datos.MarcoAlto / 2.0 - M * std::sin(40.0 * Pi / 180.0) * std::cos(H) * escala;
    const double haciaHora = std::atan2(hy - py, hx - px), haciaSombra = std::atan2(y - py, x - px);
    EXPECT_NEAR(haciaSombra, haciaHora, 0.3 * Pi / 180.0);
    EXPECT_NEAR(std::hypot(x - px, y - py), h / std::tan(sol.Altura * Pi / 180.0) * escala, 0.05);
    // At night: no sun, the rod still on its mark.
    const auto noche = Ejecuta(con({"--sombra", "2026-06-21T23:30"})).Lineas();
    ASSERT_EQ(noche.size(), 5u);
    EXPECT_EQ(noche[3], "sin sol");
    EXPECT_EQ(noche[4], l[4]);
}
