#include "formulas/formulas.h"

#include <cmath>
#include <utility>

void RecortaSegmento(double W, double H, double& X1, double& Y1, double& X2, double& Y2) {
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
