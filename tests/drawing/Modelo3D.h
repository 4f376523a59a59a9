// SPDX-License-Identifier: GPL-3.0-or-later
// An independent model of the dial: plain 3-D vectors for the wall, the style and the sun, and
// the shadow of the style's tip on the wall.
#pragma once

#include <cmath>

#include "Punto2.h"

struct TV {
    double x, y, z;  // east, north, up
};
inline TV operator+(TV a, TV b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline TV operator-(TV a, TV b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline TV operator*(double k, TV a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Punto(TV a, TV b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double Norma(TV a) { return std::sqrt(Punto(a, a)); }

// A vertical wall whose face turns `D` from south towards east, at latitude `fi`; the style
// leaves the dial centre (the origin) towards the south celestial pole.
struct TPared {
    double fi, D, largo, centroX;
    TV Normal() const { return {std::sin(D), -std::cos(D), 0.0}; }
    TV Derecha() const { return {std::cos(D), std::sin(D), 0.0}; }  // frame x, seen from outside
    TV Polo() const { return {0.0, std::cos(fi), std::sin(fi)}; }
    TV Punta() const { return -largo * Polo(); }
    // Towards the sun at hour angle h (afternoon positive) and declination d.
    TV Sol(double h, double d) const {
        return {-std::cos(d) * std::sin(h), std::sin(d) * std::cos(fi) - std::cos(d) * std::cos(h) * std::sin(fi),
                std::sin(d) * std::sin(fi) + std::cos(d) * std::cos(h) * std::cos(fi)};
    }
    // Where the tip's shadow falls, in frame coordinates; false when the sun is below the
    // horizon or behind the wall.
    bool Sombra(double h, double d, TPunto2& p) const {
        const TV s = Sol(h, d);
        const double sn = Punto(s, Normal());
        if (sn <= 1e-9 || s.z <= 0.0) return false;
        const TV x = Punta() - (Punto(Punta(), Normal()) / sn) * s;
        p = {centroX + Punto(x, Derecha()), -x.z};
        return true;
    }
    TV EnPared(TPunto2 p) const { return (p.x - centroX) * Derecha() + TV{0.0, 0.0, -p.y}; }
    // Towards the sun that casts the tip's shadow on the wall point p.
    TV SolDe(TPunto2 p) const { return (1.0 / Norma(Punta() - EnPared(p))) * (Punta() - EnPared(p)); }
    // The hour angle under which the sun casts the tip's shadow on the wall point p.
    double HoraDe(TPunto2 p) const {
        const TV s = SolDe(p);
        return std::atan2(-s.x, s.z * std::cos(fi) - s.y * std::sin(fi));
    }
    // The sun's declination on the day the tip's shadow passes through p.
    double DeclinacionDe(TPunto2 p) const { return std::asin(Punto(SolDe(p), Polo())); }
};
