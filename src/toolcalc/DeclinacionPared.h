// SPDX-License-Identifier: GPL-3.0-or-later
// The wall's declination from observations of a plumb line's shadow, without any window:
// the clock time read in a time zone, the sun's accurate position, the checks that make an
// observation impossible, and the summary of several observations.
//
// Angles in degrees. The wall's declination is east positive: 90 - beta - mu, where beta is
// the sun's azimuth from the south, positive towards the west, and mu the angle measured in
// the horizontal plane from the wall (the part to the right of the plumb line, looking at the
// wall's face from in front) to the shadow's direction, counter-clockwise seen from above.
// South of the equator (a negative latitude) the wall faces north and its declination is
// counted from due north, east positive.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

inline constexpr const char* ZonaPorDefecto = "Europe/Madrid";

struct TObservacionPared {
    QDate fecha;
    QTime hora;          // wristwatch time in `zona`, to the second
    QString zona;        // an IANA zone name ("Europe/Madrid") or an offset ("+01:00")
    double latitud = 0;  // north positive
    double longitud = 0; // east positive
    double mu = 0;
};

struct TResultadoPared {
    bool aceptada = false;
    std::string motivo;       // why it was refused, for the user
    double declinacion = 0;   // east positive; meaningful when accepted
    double azimut = 0;        // beta: from the south, positive towards the west
    double altura = 0;        // the sun's altitude, no refraction
    bool haySol = false;      // azimut and altura hold the sun's position
    QString zona;             // the zone used: its name, or the offset as typed
    int desfase = 0;          // seconds the zone's clock ran ahead of UTC at that instant
    qint64 instante = 0;      // POSIX seconds (UTC)
};

// An IANA zone name or an offset "+HH:MM", "-HH:MM" (also "+HHMM", "+HH"), up to 14 hours.
// False for anything else.
bool LeeZona(const QString& texto, QTimeZone& zona);

// 90 - beta - mu brought into (-180, 180].
double DeclinacionDeAzimut(double beta, double mu);
// A declination counted from the south (east positive) as counted from the north (east
// positive), as a wall of the southern hemisphere declines: 180 -> 0, 170 -> 10, -170 -> -10.
double DeclinacionDesdeElNorte(double declinacionDesdeElSur);

TResultadoPared CalculaObservacion(const TObservacionPared& o);

struct TResumenPared {
    int aceptadas = 0;
    double media = 0;       // of the accepted declinations
    double dispersion = 0;  // their sample standard deviation; 0 for a single one
};
TResumenPared ResumePared(const std::vector<TResultadoPared>& resultados);

// "36.05 E" / "12.30 O": two decimals, the letter by the sign of what is shown.
std::string FormateaDeclinacion(double declinacion);
// "UTC+02:00", "UTC-03:30".
std::string TextoDesfase(int segundos);

// The longest line an observations file may have, in bytes: ten times an observation's.
inline constexpr std::size_t LineaMaximaPared = 1024;

// The next row of a CSV file of observations, marks or readings, its fields split at the
// commas and trimmed; blank lines and a byte-order mark before the first are skipped, and
// `numero` counts the lines read. False at the end, or with `error` naming the line for one
// longer than LineaMaximaPared (not read to its end, its content not shown).
bool LeeFilaCsv(std::istream& entrada, int& numero, std::vector<std::string>& campos, std::string& error);

// The observations of a CSV text with the header fecha,hora,zona,latitud,longitud,mu.
// Blank lines are skipped. False with a message naming the line at the first malformed one
// (a line longer than LineaMaximaPared among them: it is not read to its end).
bool LeeCsvPared(std::istream& entrada, std::vector<TObservacionPared>& observaciones, std::string& error);
// The same, handing each observation to `cada` as it is read, so that nothing is kept.
bool RecorreCsvPared(std::istream& entrada, const std::function<void(const TObservacionPared&)>& cada,
                     std::string& error);

// The summary of observations taken one at a time (what ResumePared gives, to rounding).
struct TAcumuladoPared {
    long long total = 0;
    void Suma(const TResultadoPared& r);
    TResumenPared Resumen() const;

private:
    int aceptadas = 0;
    double suma = 0, media = 0, cuadrados = 0;
};
