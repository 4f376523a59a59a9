#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "formulas/formulas.h"

namespace {
struct Segmento {
    double x1, y1, x2, y2;
};

struct Caso {
    const char* nombre;
    Segmento entra;
    Segmento sale;
};

class Recorte : public ::testing::TestWithParam<Caso> {};

TEST_P(Recorte, CutsToTheFrame) {
    const Caso& c = GetParam();
    double x1 = c.entra.x1, y1 = c.entra.y1, x2 = c.entra.x2, y2 = c.entra.y2;
    RecortaSegmento(400.0, 300.0, x1, y1, x2, y2);
    EXPECT_NEAR(x1, c.sale.x1, 1e-9);
    EXPECT_NEAR(y1, c.sale.y1, 1e-9);
    EXPECT_NEAR(x2, c.sale.x2, 1e-9);
    EXPECT_NEAR(y2, c.sale.y2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Marco400x300, Recorte,
    ::testing::Values(
        Caso{"horizontal_past_right", {100, 50, 500, 50}, {100, 50, 400, 50}},
        Caso{"horizontal_past_left", {100, 50, -20, 50}, {100, 50, 0, 50}},
        Caso{"horizontal_from_right", {500, 50, 100, 50}, {100, 50, 400, 50}},
        Caso{"horizontal_from_left", {-20, 50, 100, 50}, {0, 50, 100, 50}},
        Caso{"horizontal_spanning", {-50, 50, 450, 50}, {0, 50, 400, 50}},
        Caso{"horizontal_beyond_one_side", {450, 50, 500, 50}, {450, 50, 500, 50}},
        Caso{"vertical_below", {100, 350, 100, 400}, {0, 0, 0, 0}},
        Caso{"vertical_past_bottom", {100, 100, 100, 400}, {100, 100, 100, 300}},
        Caso{"vertical_from_bottom", {100, 400, 100, 100}, {100, 100, 100, 300}},
        Caso{"vertical_from_top", {100, -50, 100, 100}, {100, 100, 100, 0}},
        Caso{"vertical_spanning", {100, -50, 100, 350}, {100, 0, 100, 300}},
        Caso{"one_crossing_right", {200, 150, 600, 350}, {200, 150, 400, 250}},
        Caso{"one_crossing_swapped", {600, 350, 200, 150}, {200, 150, 400, 250}},
        Caso{"two_crossings", {-100, 50, 500, 200}, {400, 175, 0, 75}},
        Caso{"through_a_corner", {-100, 50, 500, 350}, {-100, 50, 500, 350}},
        Caso{"through_top_left_corner", {-100, -100, 500, 500}, {-100, -100, 500, 500}},
        Caso{"wholly_outside", {500, 100, 600, 200}, {0, 0, 0, 0}},
        Caso{"wholly_inside", {100, 100, 200, 200}, {100, 100, 200, 200}},
        Caso{"above_and_level", {100, -10, 300, -10}, {0, 0, 0, 0}},
        Caso{"left_and_upright", {-10, 10, -10, 200}, {0, 0, 0, 0}},
        Caso{"single_point_outside", {-10, -10, -10, -10}, {0, 0, 0, 0}},
        Caso{"far_outside_coordinates", {200, 100, 200 + 1.6e16, 100 + 0.8e16}, {200, 100, 400, 200}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST(RecorteNoFinito, NotANumberIsNothingToDraw) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double x1 = 100, y1 = 100, x2 = nan, y2 = 200;
    RecortaSegmento(400.0, 300.0, x1, y1, x2, y2);
    for (double v : {x1, y1, x2, y2}) EXPECT_TRUE(std::isfinite(v));
}
}  // namespace
