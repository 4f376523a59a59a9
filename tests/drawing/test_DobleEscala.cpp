// SPDX-License-Identifier: GPL-3.0-or-later
// Both legal times on one dial: each hour line carries its winter number at its winter end and
// its summer number at its summer end, on the screen, the page and the template alike; off, the
// chosen one at both ends as always.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Ayuda.h"
#include "data/Calculo.h"
#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "drawing/Dibujo.h"
#include "drawing/Lienzo.h"

namespace {
struct TRotulo {
    std::string texto;
    int x, y;
};

// The hour numbers that a drawing on `destino` writes on the noon line itself, top to bottom.
std::vector<TRotulo> RotulosDelMediodia(const char* destino, bool unaHoraMas) {
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.unaHoraMas = unaHoraMas;
    EXPECT_TRUE(DibujaReloj(destino, d));
    const double x0 = std::string(destino) == "impresora" || std::string(destino) == "pantalla"
                          ? Datos.MarcoIzquierda + Datos.CentroX
                          : Datos.CentroX;
    std::vector<TRotulo> r;
    for (const TTrazo& t : g.De(ETrazo::Texto)) {
        if (t.texto.empty() || t.texto.find_first_not_of("0123456789") != std::string::npos) continue;
        if (std::fabs(t.x1 - x0) <= 2.0) r.push_back({t.texto, t.x1, t.y1});
    }
    std::sort(r.begin(), r.end(), [](const TRotulo& a, const TRotulo& b) { return a.y < b.y; });
    return r;
}

TEST(DobleEscala, WinterNumberAtTheWinterEndSummerAtTheSummer) {
    const struct {
        const char* nombre;
        bool sur;
        int invierno, verano;  // minutes ahead
        bool doble, unaHoraMas;
        const char* arriba;  // the number at the end nearer the centre (the winter end)
        const char* abajo;
    } casos[] = {
        {"Madrid, both", false, 60, 120, true, false, "1", "2"},
        {"Madrid, both, the radio on winter", false, 60, 120, true, true, "1", "2"},
        {"Madrid, summer only, as always", false, 60, 120, false, false, "2", "2"},
        {"Madrid, winter only, as always", false, 60, 120, false, true, "1", "1"},
        {"Sydney, both", true, 0, 60, true, false, "12", "1"},
        {"Lord Howe, half an hour in summer", true, 0, 30, true, false, "12", "1"},
    };
    for (const auto& c : casos) {
        TParametrosReloj p;
        p.S = c.sur;
        p.N = !c.sur;
        p.EdLatitudUni = "33";
        p.EdLongitudUni = "0";
        p.EdLongitudDec = "0";
        p.EdAdelantoInvierno = c.invierno;
        p.EdAdelantoVerano = c.verano;
        p.CheckDobleEscala = c.doble;
        PreparaDiseno(p);
        ASSERT_EQ(DatosMundo.DobleEscala, c.doble);
        for (const char* destino : {"pantalla", "impresora"}) {
            const std::vector<TRotulo> r = RotulosDelMediodia(destino, c.unaHoraMas);
            ASSERT_EQ(r.size(), 2u) << c.nombre << " " << destino;
            EXPECT_EQ(r[0].texto, c.arriba) << c.nombre << " " << destino;
            EXPECT_EQ(r[1].texto, c.abajo) << c.nombre << " " << destino;
        }
    }
}
}  // namespace

namespace {
// The screen's hour lines, as recorded.
std::vector<TTrazo> LineasDePantalla(bool unaHoraMas) {
    TLienzoGrabador g;
    TDispositivos d;
    d.lienzo = &g;
    d.unaHoraMas = unaHoraMas;
    EXPECT_TRUE(DibujaReloj("pantalla", d));
    return g.De(ETrazo::Linea);
}

bool Iguales(const std::vector<TTrazo>& a, const std::vector<TTrazo>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2) return false;
    return true;
}

// Half an hour ahead in summer only: the mean-time curves of the two choices are half an hour
// apart, and the hour lines kept for the screen tell the choices apart.
TEST(DobleEscala, HalfAnHourAheadMovesTheMeanTimeCurves) {
    TParametrosReloj p;
    p.S = true;
    p.N = false;
    p.EdLatitudUni = "31";
    p.EdLatitudDec = "55";
    p.E = true;
    p.W = false;
    p.EdLongitudUni = "159";
    p.EdLongitudDec = "8";
    p.EdMeridiano = 157.5;
    p.EdAdelantoInvierno = 0;
    p.EdAdelantoVerano = 30;
    PreparaDiseno(p);
    const std::vector<TTrazo> verano = LineasDePantalla(false);
    const std::vector<TTrazo> invierno = LineasDePantalla(true);
    EXPECT_FALSE(Iguales(verano, invierno));
    EXPECT_TRUE(Iguales(LineasDePantalla(false), verano));
    // Whole hours ahead move nothing: the curves of +1 and +2 are the same curves.
    PreparaDiseno(TParametrosReloj{});
    EXPECT_TRUE(Iguales(LineasDePantalla(false), LineasDePantalla(true)));
}
}  // namespace
