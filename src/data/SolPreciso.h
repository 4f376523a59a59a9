// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's apparent position for an instant and a place, accurate to a few arcseconds over
// many centuries (IAU SOFA routines through ERFA). Pure: no global state, no Qt.
//
// Conventions, all angles in degrees:
// - instant: UTC, as POSIX seconds since 1970-01-01T00:00:00Z (no leap seconds counted) or as
//   a Julian date in UTC; UT1 is taken equal to UTC (under a second of difference, 0.004°
//   of hour angle);
// - place: latitude north positive (-90..90), longitude east positive (-180..180), on the
//   ground (height 0); the topocentric parallax (under 9 arcseconds) is left out;
// - the position is apparent (aberration, precession and nutation) and geometric: no
//   atmospheric refraction, so the altitude is that of the sun's centre above the true
//   horizon.
#pragma once

struct TPosicionSol {
    double Declinacion;     // of the true equator of date, north positive, -23.45..23.45
    double AnguloHorario;   // local apparent hour angle, (-180, 180], positive after noon (west)
    double EcuacionTiempo;  // minutes, apparent minus mean solar time (the sundial is ahead
                            // of the clock when positive), about -14.3..16.5
    double Azimut;          // counted from the south, positive towards the west, (-180, 180];
                            // the azimuth from the north, clockwise, is Azimut + 180
    double Altura;          // above the horizon, -90..90
};

// Julian date of a POSIX time (UTC).
double DiaJulianoUnix(double segundosUnix);

// False, and p untouched, for an instant ERFA cannot take (a date before -4799) or a place
// outside the ranges above.
bool CalculaSolPreciso(double segundosUnix, double latitud, double longitud, TPosicionSol& p);
bool CalculaSolPrecisoJuliano(double diaJuliano, double latitud, double longitud, TPosicionSol& p);

// Whether a Gregorian year has 29 February.
bool Bisiesto(int anio);

// The accurate sun over one year, as the dial's date lines and mean-time curves need it:
// declination and equation of time sampled at 0 h UT of every day and interpolated between,
// each within a second of arc of CalculaSolPreciso's there (0.00028°, 0.0011 minutes).
// Year 0 is the mean of the leap cycle 2024-2027 (each value the mean of the four years at the
// same day and hour). Days count from 1 = 1 January; 0 and below fall in the December before,
// above the year's length in the January after (from -10 to 376).
class TSolDelAnio {
public:
    explicit TSolDelAnio(int anio);
    int Anio() const { return anio_; }
    int DiasDelAnio() const { return dias_; }
    // `dia` plus the fraction of the day in UT, e.g. 172.5 is 21 June at 12 h UT.
    double Declinacion(double dia) const;     // degrees
    double EcuacionTiempo(double dia) const;  // minutes, apparent minus mean
    // The true obliquity of the ecliptic in the middle of the year (mean obliquity, IAU 2006,
    // plus the nutation in obliquity), degrees.
    double Oblicuidad() const { return oblicuidad_; }
    // The declination of the sun when its apparent ecliptic longitude is `longitud` degrees.
    double DeclinacionEnLongitud(double longitud) const;
    // The one of the given year, computed the first time it is asked for and kept.
    static const TSolDelAnio& DelAnio(int anio);
    // Forgets the years kept (benchmarks of a first use); references from DelAnio go with them.
    static void OlvidaAnios();
    static constexpr int MedioDesde = 2024, MedioHasta = 2027;

private:
    static constexpr int Primero = -10, Ultimo = 376;
    void CalculaAnio(int anio);
    int anio_ = 0, dias_ = 365;
    double oblicuidad_ = 23.44;
    double declinacion_[Ultimo - Primero + 1];
    double ecuacion_[Ultimo - Primero + 1];
    double Interpola(const double* v, double dia) const;
};
