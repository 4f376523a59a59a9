// SPDX-License-Identifier: GPL-3.0-or-later
// The equation-of-time chart held against the accurate sun and its own labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "data/SolPreciso.h"
#include "toolcalc/GraficaTiempo.h"

TEST(GraficaTiempo, TheCurveFollowsTheTrueEquationOfTime) {
    // Day d of 2026 at noon UTC from the full solar theory: the chart's fit stays within a
    // minute all year, and its extremes fall where the sun's do.
    double peor = 0;
    int diaMinimo = 0, diaMaximo = 0;
    double minimo = 1e9, maximo = -1e9;
    for (int d = 1; d <= 365; ++d) {
        TPosicionSol p{};
        ASSERT_TRUE(CalculaSolPreciso(1767225600.0 + (d - 1) * 86400.0 + 43200.0, 0.0, 0.0, p));  // 2026-01-01
        peor = std::max(peor, std::fabs(EcuacionTiempoDia(d) - p.EcuacionTiempo));
        if (p.EcuacionTiempo < minimo) minimo = p.EcuacionTiempo, diaMinimo = d;
        if (p.EcuacionTiempo > maximo) maximo = p.EcuacionTiempo, diaMaximo = d;
    }
    EXPECT_LT(peor, 1.0);
    // The almanac: about -14.2 minutes near 11 February and +16.4 near 3 November.
    EXPECT_NEAR(minimo, -14.2, 0.1);
    EXPECT_NEAR(maximo, 16.4, 0.1);
    EXPECT_NEAR(diaMinimo, 42, 2);
    EXPECT_NEAR(diaMaximo, 307, 2);
    EXPECT_NEAR(EcuacionTiempoDia(diaMinimo), minimo, 0.3);
    EXPECT_NEAR(EcuacionTiempoDia(diaMaximo), maximo, 0.3);
}

TEST(GraficaTiempo, LabelsCarryTheCurvesSignAtItsHeight) {
    // Wherever the curve passes a labelled line, the label's sign is the value's sign.
    int comprobadas = 0;
    for (int d = 1; d <= 365; ++d) {
        const double v = EcuacionTiempoDia(d);
        for (const TEtiquetaMinutos& e : EtiquetasMinutos) {
            if (std::abs(YDeMinutos(v) - e.Y) > 2 || std::fabs(v) < 1.0) continue;
            ++comprobadas;
            EXPECT_EQ(e.Texto[0], v > 0 ? '+' : '-') << "day " << d << " value " << v << " label " << e.Texto;
            EXPECT_NEAR(std::atof(e.Texto), v, 1.0);
        }
    }
    EXPECT_GT(comprobadas, 20);
    EXPECT_NE(std::strstr(ConvenioTiempo, "+ el reloj de sol adelanta"), nullptr);
}

TEST(GraficaTiempo, TheCurveDoesNotRunAlongTheAxis) {
    // It starts at the left edge at its own height: no segment runs up the left axis.
    const auto p = PuntosCurvaTiempo();
    ASSERT_EQ(p.size(), 366u);
    EXPECT_EQ(p.front().first, 30);
    EXPECT_EQ(p.front().second, YDeMinutos(EcuacionTiempoDia(0)));
    EXPECT_EQ(p.back().first, 450);
    for (size_t i = 1; i < p.size(); ++i) {
        EXPECT_LE(std::abs(p[i].second - p[i - 1].second), 3) << "a jump at vertex " << i;
        EXPECT_GT(p[i].first, p[i - 1].first - 0) << "x goes back at vertex " << i;
    }
}

TEST(GraficaTiempo, ReadingWithItsDate) {
    const struct {
        const char* nombre;
        int X, Y;
        bool visible;
        int dia;
        const char* fecha;
    } casos[] = {
        {"mediados de febrero", 81, 100, true, 44, "13 feb"},
        {"borde izquierdo aceptado", 28, 100, true, -2, "29 dic"},
        {"último día", 450, 100, true, 365, "31 dic"},
        {"1 de marzo, año común", 30 + 69, 100, true, 60, "1 mar"},
        {"a la izquierda de la rejilla", 27, 100, false, 0, ""},
        {"debajo de la rejilla", 200, 258, false, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const TLectura l = LeeGrafica(c.X, c.Y);
        EXPECT_EQ(l.Visible, c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(l.Dia, c.dia);
        EXPECT_EQ(FechaDeDia(l.Dia), c.fecha);
        // The readout sits at the curve's height.
        EXPECT_NEAR(l.Arriba + 10, YDeMinutos(l.Valor), 3);
    }
    EXPECT_EQ(FechaDeDia(1), "1 ene");
    EXPECT_EQ(FechaDeDia(59), "28 feb");
    EXPECT_EQ(FechaDeDia(0), "31 dic");
}
