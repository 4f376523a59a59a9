// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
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

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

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
        Caso{"far_outside_coordinates", {200, 100, 200 + 1.6e16, 100 + 0.8e16}, {200, 100, 400, 200}},
        // Near an axis the crossings differ from the ends only by rounding; through a corner
        // they count twice. The inside piece still ends on the border.
        Caso{"near_vertical_down", {100, 100, 100 + 1e-13, 5000}, {100, 100, 100, 300}},
        Caso{"near_vertical_up", {100, 100, 100 + 1e-13, -5000}, {100, 100, 100, 0}},
        Caso{"near_vertical_from_below", {100 + 1e-13, 5000, 100, 100}, {100, 100, 100, 300}},
        Caso{"near_vertical_left_of_centre_down", {100, 100, 100 - 1e-13, 5000}, {100, 100, 100, 300}},
        Caso{"near_horizontal_left", {100, 100, -5000, 100 + 1e-13}, {100, 100, 0, 100}},
        Caso{"near_horizontal_right", {100, 100, 5000, 100 - 1e-13}, {100, 100, 400, 100}},
        Caso{"near_horizontal_from_right", {5000, 100 + 1e-13, 100, 100}, {100, 100, 400, 100}},
        Caso{"out_through_bottom_right_corner", {200, 150, 600, 450}, {200, 150, 400, 300}},
        Caso{"out_through_top_left_corner", {200, 150, -200, -150}, {200, 150, 0, 0}},
        Caso{"out_just_beside_a_corner", {200, 150, 600, 450 + 1e-9}, {200, 150, 400, 300}},
        Caso{"in_through_a_corner", {600, 450, 200, 150}, {200, 150, 400, 300}},
        Caso{"from_the_border_outwards", {100, 0, 100 + 1e-13, -50}, {0, 0, 0, 0}},
        Caso{"a_cut_at_infinity", {300, 40, 300 - 1e3, 40 - 3.9e16}, {300, 40, 300, 0}},
        Caso{"across_near_vertical", {100 + 1e-13, -50, 100, 5000}, {100, 0, 100, 300}},
        Caso{"beside_near_vertical", {-1 + 1e-13, -50, -1, 5000}, {0, 0, 0, 0}},
        Caso{"below_near_horizontal", {-50, 301, 500, 301 + 1e-13}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Whatever goes in with one end inside the frame comes back as the piece inside: the inside
// end kept as it was, the other on the border and on the segment's line.
TEST(ClipSweep, AnEndInsideGivesThePieceUpToTheEdge) {
    const double W = 400, H = 300;
    double peor = 0.0;
    int casos = 0;
    for (int i = 0; i < 2000; ++i) {
        // Inside ends on a grid, directions around the axes and the diagonals to the corners.
        const double px = (i % 7) * W / 6.0, py = (i / 7 % 5) * H / 4.0;
        const double base[] = {0.0, 1.0, -1.0, 1e-13, -1e-13, 1e-7, 0.75, -0.75, 1e13};
        const double dx = (i % 3 - 1) * 5000.0 + base[i / 35 % 9];
        const double dy = (i / 3 % 3 - 1) * 5000.0 + base[i / 315 % 9] * (i % 2 ? 1.0 : -1.0);
        double x1 = px, y1 = py, x2 = px + dx, y2 = py + dy;
        const bool fuera = !(0 <= x2 && x2 <= W && 0 <= y2 && y2 <= H);
        if (!fuera) continue;
        ++casos;
        RecortaSegmento(W, H, x1, y1, x2, y2);
        if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) {
            // Nothing visible: only when the inside end is on the border and the line leaves there.
            EXPECT_TRUE(px == 0 || px == W || py == 0 || py == H) << px << "," << py << " + " << dx << "," << dy;
            continue;
        }
        // The inside end, then the border point, or the other way round.
        const bool primero = x1 == px && y1 == py;
        ASSERT_TRUE(primero || (x2 == px && y2 == py)) << px << "," << py << " + " << dx << "," << dy;
        const double bx = primero ? x2 : x1, by = primero ? y2 : y1;
        EXPECT_TRUE(0 <= bx && bx <= W && 0 <= by && by <= H) << bx << "," << by;
        EXPECT_TRUE(bx == 0 || bx == W || by == 0 || by == H) << "not on the border: " << bx << "," << by;
        // On the line: the cross product over the lengths.
        const double l = std::hypot(dx, dy);
        peor = std::max(peor, std::fabs((bx - px) * dy - (by - py) * dx) / l);
    }
    EXPECT_GT(casos, 1000);
    EXPECT_LT(peor, 1e-6);
}

TEST(ClipNonFinite, NotANumberIsNothingToDraw) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double x1 = 100, y1 = 100, x2 = nan, y2 = 200;
    RecortaSegmento(400.0, 300.0, x1, y1, x2, y2);
    for (double v : {x1, y1, x2, y2}) EXPECT_TRUE(std::isfinite(v));
}
}  // namespace
