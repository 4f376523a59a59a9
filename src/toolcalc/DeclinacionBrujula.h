// SPDX-License-Identifier: GPL-3.0-or-later
// The wall's declination from a compass: the bearing of the direction the wall's face looks
// to (square out of the face), read on a compass, corrected by the magnetic declination of the
// place and date from the World Magnetic Model 2025 (NOAA's coefficients, public domain, read
// with GeographicLib's magnetic model).
//
// Degrees. The bearing is magnetic, clockwise from magnetic north (0..360). The magnetic
// declination is east positive: true north lies that far west of magnetic north. The wall's
// declination is counted as the wall tool counts it (from the south, east positive; south of
// the equator from the north).
#pragma once

#include <QDate>
#include <QString>

#include <iosfwd>
#include <string>
#include <vector>

struct TLecturaBrujula {
    QDate fecha;
    QString zona;        // the date is the zone's (an IANA name or an offset)
    double latitud = 0;  // north positive
    double longitud = 0; // east positive
    double rumbo = 0;    // magnetic bearing of the face's direction
};

struct TResultadoBrujula {
    bool aceptada = false;
    std::string motivo;
    double declinacion = 0;  // of the wall
    double magnetica = 0;    // the magnetic declination applied
};

// The model's years: its coefficients hold from 2025.0 until 2030.0.
inline constexpr double AnioMagneticoInicial = 2025.0, AnioMagneticoFinal = 2030.0;

// The magnetic declination at a place (at sea level) in a decimal year; false, with the reason,
// outside the model's years or when its files cannot be read.
bool DeclinacionMagnetica(double anio, double latitud, double longitud, double& declinacion, std::string& motivo);
// The decimal year of a date's noon in a zone, as the model counts years.
double AnioDecimal(const QDate& fecha, const QString& zona);
// The folder the model's files are read from (the first that holds them), for messages.
std::string CarpetaModeloMagnetico();

TResultadoBrujula CalculaLectura(const TLecturaBrujula& l);

struct TResumenBrujula {
    int aceptadas = 0;
    double media = 0, dispersion = 0;
};
TResumenBrujula ResumeBrujula(const std::vector<TResultadoBrujula>& resultados);

// The readings of a CSV text with the header fecha,zona,latitud,longitud,rumbo.
bool LeeCsvBrujula(std::istream& entrada, std::vector<TLecturaBrujula>& lecturas, std::string& error);
