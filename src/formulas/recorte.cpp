// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas/formulas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The cut as the program has always made it; right wherever its crossings are clear, fragile
// for segments near an axis or through a corner (RecortaSegmento checks its result).
void RecortaPorCruces(double W, double H, double& X1, double& Y1, double& X2, double& Y2) {
    auto dentroX = [W](double x) { return 0.0 <= x && x <= W; };
    auto dentroY = [H](double y) { return 0.0 <= y && y <= H; };
    auto anula = [&] { X1 = Y1 = X2 = Y2 = 0.0; };

    // A point at no finite place cannot be drawn; none of the cases below would catch it.
    if (!std::isfinite(X1) || !std::isfinite(Y1) || !std::isfinite(X2) || !std::isfinite(Y2)) {
        anula();
        return;
    }

    if (Y1 == Y2 && dentroY(Y1)) {
        const bool in1 = dentroX(X1);
        const bool in2 = dentroX(X2);
        if (in1 && !in2) X2 = (X2 > X1) ? W : 0.0;
        if (in2 && !in1) {
            if (X1 > X2) {
                X1 = X2;
                X2 = W;
            } else {
                X1 = 0.0;
            }
        }
        if (in1 || in2) return;
        if ((X1 > W && X2 < 0.0) || (X1 < 0.0 && X2 > W)) {
            X1 = 0.0;
            X2 = W;
        }
        return;
    }

    if (X1 == X2 && Y1 > H && Y2 > H) {
        anula();
        return;
    }

    if (X1 == X2 && dentroX(X1)) {
        const bool in1 = dentroY(Y1);
        const bool in2 = dentroY(Y2);
        if (in1 && !in2) Y2 = (Y2 > Y1) ? H : 0.0;
        if (in2 && !in1) {
            if (Y1 > Y2) {
                Y1 = Y2;
                Y2 = H;
            } else {
                Y1 = Y2;
                Y2 = 0.0;
            }
        }
        if (in1 || in2) return;
        if ((Y1 > H && Y2 < 0.0) || (Y1 < 0.0 && Y2 > H)) {
            Y1 = 0.0;
            Y2 = H;
        }
        return;
    }

    // A segment parallel to an axis that got here lies beside the frame: nothing to see.
    if (Y1 == Y2 || X1 == X2) {
        anula();
        return;
    }

    double Ax = 0.0, Ay = 0.0, Bx = 0.0, By = 0.0;
    int cortes = 0;
    auto anota = [&](double x, double y) {
        if (cortes == 0) {
            Ax = x;
            Ay = y;
        } else {
            Bx = x;
            By = y;
        }
        ++cortes;
    };

    if (X1 > X2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    const double m = (X2 - X1) / (Y2 - Y1);
    const double xt = X1 + (0.0 - Y1) * m;
    if (dentroX(xt) && X1 < xt && xt < X2) anota(xt, 0.0);
    const double xb = X1 + (H - Y1) * m;
    if (dentroX(xb) && X1 < xb && xb < X2) anota(xb, H);

    if (Y1 > Y2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    const double k = (Y2 - Y1) / (X2 - X1);
    const double yr = Y1 + (W - X1) * k;
    if (dentroY(yr) && Y1 < yr && yr < Y2) anota(W, yr);
    const double yl = Y1 + (0.0 - X1) * k;
    if (dentroY(yl) && Y1 < yl && yl < Y2) anota(0.0, yl);

    const bool primeroDentro = dentroX(X1) && dentroY(Y1);
    switch (cortes) {
        case 0:
            if (!primeroDentro) anula();
            return;
        case 1:
            if (!primeroDentro) {
                X1 = X2;
                Y1 = Y2;
            }
            X2 = Ax;
            Y2 = Ay;
            return;
        case 2:
            X1 = Ax;
            Y1 = Ay;
            X2 = Bx;
            Y2 = By;
            return;
        default:
            return;
    }
}

// The piece of the segment inside the frame, its ends exactly on the border where they leave
// it (Liang-Barsky); false when the segment misses the frame.
bool TramoDentro(double W, double H, double& x1, double& y1, double& x2, double& y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1, W - x1, y1, H - y1};
    const double borde[4] = {0.0, W, 0.0, H};
    double t0 = 0.0, t1 = 1.0;
    int lado0 = -1, lado1 = -1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t0) {
                t0 = r;
                lado0 = i;
            }
        } else if (r < t1) {
            t1 = r;
            lado1 = i;
        }
    }
    if (t0 > t1) return false;
    auto punto = [&](double t, int lado, double& x, double& y) {
        x = std::clamp(x1 + t * dx, 0.0, W);
        y = std::clamp(y1 + t * dy, 0.0, H);
        if (lado == 0 || lado == 1) x = borde[lado];
        if (lado == 2 || lado == 3) y = borde[lado];
    };
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (lado0 >= 0) punto(t0, lado0, ax, ay);
    if (lado1 >= 0) punto(t1, lado1, bx, by);
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    return true;
}
}  // namespace

void RecortaSegmento(double W, double H, double& X1, double& Y1, double& X2, double& Y2) {
    auto dentro = [W, H](double x, double y) { return 0.0 <= x && x <= W && 0.0 <= y && y <= H; };
    const double x1 = X1, y1 = Y1, x2 = X2, y2 = Y2;
    RecortaPorCruces(W, H, X1, Y1, X2, Y2);
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const bool in1 = dentro(x1, y1), in2 = dentro(x2, y2);
    const bool paralelo = (y1 == y2 && 0.0 <= y1 && y1 <= H) || (x1 == x2 && 0.0 <= x1 && x1 <= W);
    // Both ends inside: nothing to cut. A segment along an axis, and one that the crossings
    // see through a corner, come back as they always have (never from the program's calls).
    if (in1 && in2) return;
    if (!in1 && !in2 && paralelo) return;
    double a = x1, b = y1, c = x2, d = y2;
    const bool hay = TramoDentro(W, H, a, b, c, d);
    const double tolerancia = 1e-9 * (1.0 + W + H);
    auto cerca = [tolerancia](double x, double y, double u, double v) {
        return std::fabs(x - u) <= tolerancia && std::fabs(y - v) <= tolerancia;
    };
    const bool dentroR = dentro(X1, Y1) && dentro(X2, Y2);
    if (in1 || in2) {
        // The inside end and where the segment leaves the frame, in either order.
        const double px = in1 ? x1 : x2, py = in1 ? y1 : y2;
        const double sx = in1 ? c : a, sy = in1 ? d : b;
        const bool bien = dentroR && ((X1 == px && Y1 == py && cerca(X2, Y2, sx, sy)) ||
                                      (X2 == px && Y2 == py && cerca(X1, Y1, sx, sy)));
        // Only a point of the border is inside: "nothing visible" says as much.
        const bool nada = sx == px && sy == py && X1 == 0.0 && Y1 == 0.0 && X2 == 0.0 && Y2 == 0.0;
        if (bien || nada) return;
        X1 = px;
        Y1 = py;
        X2 = sx;
        Y2 = sy;
        return;
    }
    const bool visible = hay && !(a == c && b == d);
    if (!visible) {
        X1 = Y1 = X2 = Y2 = 0.0;
        return;
    }
    const bool igual = (X1 != x1 || Y1 != y1 || X2 != x2 || Y2 != y2) && dentroR &&
                       ((cerca(X1, Y1, a, b) && cerca(X2, Y2, c, d)) || (cerca(X1, Y1, c, d) && cerca(X2, Y2, a, b)));
    if (igual) return;
    // Unchanged by the crossings: through a corner, as it always was.
    if (X1 == x1 && Y1 == y1 && X2 == x2 && Y2 == y2) return;
    if (X1 == x2 && Y1 == y2 && X2 == x1 && Y2 == y1) return;
    X1 = a;
    Y1 = b;
    X2 = c;
    Y2 = d;
}
