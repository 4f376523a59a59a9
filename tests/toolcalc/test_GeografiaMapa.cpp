// SPDX-License-Identifier: GPL-3.0-or-later
// The map's mapping, its cities and the positions it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/Calculo.h"
#include "toolcalc/GeografiaMapa.h"

TEST(GeografiaMapa, CornersAndBeyond) {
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
    int X = 0, Y = 0;
    PosicionAPixel(b, 40.4168, -3.7038, 400, 286, X, Y);
    EXPECT_EQ(X, 174);  // (11.2 - 3.7038) / 17.2 * 400 = 174.3
    EXPECT_EQ(Y, 130);  // (44.5 - 40.4168) / 9 * 286 = 129.8
}

TEST(GeografiaMapa, EachCityFallsOnItsPixelAndBack) {
    const TLimitesMapa b;
    for (const TCiudadMapa& c : CiudadesMapa) {
        SCOPED_TRACE(c.Nombre);
        int X = 0, Y = 0;
        PosicionAPixel(b, c.Latitud, c.Longitud, 400, 286, X, Y);
        EXPECT_GE(X, 0);
        EXPECT_LT(X, 400);
        EXPECT_GE(Y, 0);
        EXPECT_LT(Y, 286);
        double la = 0, lo = 0;
        PixelAPosicion(b, X, Y, 400, 286, la, lo);
        // Half a pixel: 0.0215° of longitude, 0.0157° of latitude.
        EXPECT_NEAR(lo, c.Longitud, 0.0216);
        EXPECT_NEAR(la, c.Latitud, 0.0158);
    }
}

TEST(GeografiaMapa, WhatIsShownIsWhatIsRead) {
    struct {
        double v;
        const char* texto;
    } casos[] = {{44.5, "   44.50"}, {-11.2, "  -11.20"}, {-7.975, "   -7.97"}, {-3.546, "   -3.55"}, {2.1686, "    2.17"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::string t = FormateaPosicion(c.v);
        EXPECT_EQ(t, c.texto);
        double leido = 0;
        ASSERT_TRUE(LeePosicion(t, leido));
        // What is copied from the shown text splits back into the same two decimals.
        const TGradosPartidos p = PartePosicion(leido);
        char esperado[32];
        std::snprintf(esperado, sizeof esperado, "%.2f", std::fabs(leido));
        const std::string e = esperado;
        EXPECT_EQ(p.Unidades, e.substr(0, e.find('.')));
        const std::string dec = e.substr(e.find('.') + 1);
        EXPECT_EQ(p.Decimales, dec[1] == '0' ? dec.substr(0, 1) : dec);
        // and reads back, as the parameter window reads it, as the hundredth shown
        double f = 0;
        ASSERT_TRUE(LeeDecimales(p.Decimales, f));
        EXPECT_NEAR(std::stoi(p.Unidades) + f, std::fabs(leido), 1e-9);
    }
    double v = 0;
    EXPECT_TRUE(LeePosicion(" 40,47 ", v));
    EXPECT_DOUBLE_EQ(v, 40.47);
    for (const char* malo : {"", "abc", "40.4.7", "4O", "nan"}) EXPECT_FALSE(LeePosicion(malo, v)) << malo;
}

TEST(GeografiaMapa, SplitPositionForTheParameterWindow) {
    const struct {
        const char* nombre;
        double grados;
        const char *uni, *dec;
    } casos[] = {
        {"latitud de Madrid", 40.4168, "40", "42"}, {"longitud de Madrid", -3.7038, "3", "7"},
        {"una décima entera", 44.5, "44", "5"},    {"grados enteros", -11.0, "11", "0"},
        {"redondea al grado", 39.996, "40", "0"},  {"0.03, con su cero", 38.03, "38", "03"},
        {"0.07, con su cero", 38.07, "38", "07"}, {"mostrado -7.97", -7.97, "7", "97"},
        {"41.05 a la centésima", 41.049, "41", "05"}, {"0.005 redondea a 0.00", 2.004, "2", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TGradosPartidos p = PartePosicion(c.grados);
        EXPECT_EQ(p.Unidades, c.uni);
        EXPECT_EQ(p.Decimales, c.dec);
    }
}
