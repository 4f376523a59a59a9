// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-point numbers: the digits must be those of the exact binary value, rounded halves to
// even, for every value the result boxes, the legend and the DXF file can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "data/Formato.h"
#include "data/Mensajes.h"

namespace {

// The C library's own exact formatting, as an independent reference.
std::string Referencia(double v, int decimales, int ancho) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%*.*f", ancho, decimales, v);
    return buf;
}

TEST(Formato, KnownCases) {
    struct {
        double v;
        int decimales, ancho;
        const char* esperado;
    } casos[] = {
        {0.0, 4, 12, "      0.0000"},
        {-0.0, 4, 0, "-0.0000"},
        {-0.00001, 4, 0, "-0.0000"},
        {0.03125, 4, 0, "0.0312"},     // an exact half: to the even digit
        {0.09375, 4, 0, "0.0938"},
        {2.5, 0, 0, "2"},
        {3.5, 0, 0, "4"},
        {0.125, 2, 0, "0.12"},
        {0.375, 2, 0, "0.38"},
        {0.015, 2, 0, "0.01"},          // just below the half in binary
        {9.99995, 4, 0, "10.0000"},     // just above, with the carry
        {0.99999, 4, 10, "    1.0000"},  // the carry into the units
        {-123456.78125, 4, 12, "-123456.7812"},
        {1280.0, 4, 12, "   1280.0000"},
        {44.6, 4, 10, "   44.6000"},
        {1e15, 4, 0, "1000000000000000.0000"},
        {5e-324, 4, 0, "0.0000"},
        {1.0, 5, 0, "1.00000"},
        {NAN, 4, 12, "         NAN"},
        {-INFINITY, 2, 0, "-INF"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormateaFijo(c.v, c.decimales, c.ancho), c.esperado) << c.v;
        std::string anadido = "x";
        AnadeFijo(anadido, c.v, c.decimales, c.ancho);
        EXPECT_EQ(anadido, std::string("x") + c.esperado) << c.v;
    }
}

TEST(Formato, AsTheCLibrary) {
    std::mt19937_64 azar(20261224);
    std::uniform_int_distribution<long> enteros(-40000000, 40000000);
    std::uniform_int_distribution<int> exponentes(-60, 40);
    for (int i = 0; i < 200000; ++i) {
        double v;
        switch (i % 3) {
            case 0: v = (static_cast<double>(enteros(azar)) + 0.5) / 10000.0; break;  // near halves
            case 1: v = std::ldexp(static_cast<double>(enteros(azar)), exponentes(azar)); break;
            default: v = std::nextafter(static_cast<double>(enteros(azar)) / 20000.0, (i & 4) ? 1e9 : -1e9);
        }
        for (int d = 0; d <= 4; ++d) ASSERT_EQ(FormateaFijo(v, d, 12), Referencia(v, d, 12)) << v << " " << d;
    }
}

}  // namespace

// Texts from a file, fit to be shown: every control character escaped, the rest untouched.
TEST(TextoVisible, EscapesControlCharactersAndKeepsTheRest) {
    struct Caso {
        std::string entrada, esperado;
    } casos[] = {
        {"Sídney, 24/12/2026", "Sídney, 24/12/2026"},
        {"\x1b]0;PWNED\x07\x1b[2J", "\\x1b]0;PWNED\\x07\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b" "2J \xc2\x85", "c1 \\xc2\\x9b2J \\xc2\\x85"},
        {"\xc2\xa0no-break \xc2\xbf", "\xc2\xa0no-break \xc2\xbf"},
        {"\xc2", "\xc2"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoVisible(c.entrada), c.esperado) << c.esperado;
}
