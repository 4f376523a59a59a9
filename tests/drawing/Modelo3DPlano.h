// SPDX-License-Identifier: GPL-3.0-or-later
// An independent model of a dial on any plane, at a real latitude of either hemisphere: a
// vertical south wall turned by rotations (tilted about its horizontal line, then turned
// about the vertical), the style along the Earth's axis, the sun, and the tip's shadow.
#pragma once

#include <cmath>

#include "Modelo3D.h"

inline TV Cruzado(TV a, TV b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct TPlanoModelo {
    // Degrees: latitude (south negative), the face's turn from south towards east, its tilt
    // back from the vertical. Frame units: the foot of the tip and the tip's height.
    double latitud, declinacion, inclinacion;
    double pieX, pieY, altura;

    static TV Gira(TV v, double D) {  // about the vertical, south towards east
        return {v.x * std::cos(D) - v.y * std::sin(D), v.x * std::sin(D) + v.y * std::cos(D), v.z};
    }
    double Rad(double g) const { return g * Pi / 180.0; }
    TV Normal() const {
        const double i = Rad(inclinacion);
        return Gira({0.0, -std::cos(i), std::sin(i)}, Rad(declinacion));
    }
    TV Derecha() const { return Gira({1.0, 0.0, 0.0}, Rad(declinacion)); }
    // Down the face: the wall's downward vertical tilted with it.
    TV Abajo() const {
        const double i = Rad(inclinacion);
        return Gira({0.0, -std::sin(i), -std::cos(i)}, Rad(declinacion));
    }
    TV Polo() const { return {0.0, std::cos(Rad(latitud)), std::sin(Rad(latitud))}; }
    TV Punta() const { return altura * Normal(); }  // the foot at the origin
    TV Sol(double h, double d) const {
        const double fi = Rad(latitud);
        return {-std::cos(d) * std::sin(h), std::sin(d) * std::cos(fi) - std::cos(d) * std::cos(h) * std::sin(fi),
                std::sin(d) * std::sin(fi) + std::cos(d) * std::cos(h) * std::cos(fi)};
    }
    // The tip's shadow in frame coordinates while the sun is up and lights the face.
    bool Sombra(TV s, TPunto2& p) const {
        const double sn = Punto(s, Normal());
        if (s.z <= 0.0 || sn <= 1e-9) return false;
        const TV x = Punta() - (Punto(Punta(), Normal()) / sn) * s;
        p = {pieX + Punto(x, Derecha()), pieY + Punto(x, Abajo())};
        return true;
    }
    bool Sombra(double h, double d, TPunto2& p) const { return Sombra(Sol(h, d), p); }
    TV EnPlano(TPunto2 p) const { return (p.x - pieX) * Derecha() + (p.y - pieY) * Abajo(); }
    TV SolDe(TPunto2 p) const { return (1.0 / Norma(Punta() - EnPlano(p))) * (Punta() - EnPlano(p)); }
    double HoraDe(TPunto2 p) const {
        const TV s = SolDe(p);
        const double fi = Rad(latitud);
        return std::atan2(-s.x, s.z * std::cos(fi) - s.y * std::sin(fi));
    }
    double DeclinacionDe(TPunto2 p) const { return std::asin(Punto(SolDe(p), Polo())); }
    // The angle between the style and the plane, degrees.
    double Estilar() const { return std::asin(std::fabs(Punto(Polo(), Normal()))) * 180.0 / Pi; }
};
