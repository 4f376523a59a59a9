// SPDX-License-Identifier: GPL-3.0-or-later
// The location map's geography without the window: the linear mapping between the picture's
// pixels and latitude/longitude, the cities, and positions as the boxes show and hold them.
// Degrees; west longitudes negative.
#pragma once

#include <string>

// The picture's extent; linear in both axes.
struct TLimitesMapa {
    double LatitudSuperior = 44.5;     // y = 0
    double LatitudInferior = 35.5;     // y = picture height
    double LongitudIzquierda = -11.2;  // x = 0
    double LongitudDerecha = 6.0;      // x = picture width
};

// Position of pixel (X, Y) of a picture ancho x alto; pixels outside extrapolate.
void PixelAPosicion(const TLimitesMapa& b, int X, int Y, int ancho, int alto, double& latitud,
                    double& longitud);
// The pixel where a position lies (nearest, halves to even).
void PosicionAPixel(const TLimitesMapa& b, double latitud, double longitud, int ancho, int alto, int& X, int& Y);

// The cities with their real positions (the centre of each city).
struct TCiudadMapa {
    const char* Nombre;  // UTF-8
    double Latitud;
    double Longitud;
};
inline constexpr int NumeroCiudades = 13;
extern const TCiudadMapa CiudadesMapa[NumeroCiudades];

// A position as the two boxes show it: two decimals, right-aligned in 8 characters.
std::string FormateaPosicion(double grados);
// What a box shows, read back: a number with "." or "," as decimal point; false if none.
bool LeePosicion(const std::string& texto, double& grados);

// A position as the parameter window's boxes hold it: whole degrees of |grados| and the
// digits of its fraction to the hundredth, as typed (0.05 -> "05", 0.5 -> "5", 0.47 -> "47").
struct TGradosPartidos {
    std::string Unidades;
    std::string Decimales;
};
TGradosPartidos PartePosicion(double grados);
