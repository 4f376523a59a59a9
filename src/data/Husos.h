// SPDX-License-Identifier: GPL-3.0-or-later
// Time zones without a clock: the rows of the tz database's zone1970.tab, their ISO 6709
// positions, and the reference meridian and hours ahead that a zone's offsets give a dial.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// One row of zone1970.tab: the zone and the position of its principal place.
struct TCiudadZona {
    std::string Zona;     // IANA name, "America/Argentina/Buenos_Aires"
    std::string Nombre;   // the place as a user reads it, "Buenos Aires"
    std::string Paises;   // ISO 3166 codes, "AR"
    double Latitud = 0;   // degrees, north positive
    double Longitud = 0;  // degrees, east positive
};

// An ISO 6709 position as zone1970.tab writes it: +-DDMM+-DDDMM or +-DDMMSS+-DDDMMSS.
// False for anything else (the values are then untouched).
bool LeeIso6709(const std::string& texto, double& latitud, double& longitud);

// The rows of a zone1970.tab text; comment lines and malformed rows are skipped.
std::vector<TCiudadZona> LeeTablaZonas(std::istream& entrada);

// The place name of a zone: its last part, underscores as blanks ("Buenos Aires").
std::string NombreDeZona(const std::string& zona);

// The rows whose place or zone name contains `texto`, ignoring case and accents of the Latin
// letters (ASCII names in the table; the user may type "Sao Paulo" or "são"), in table order;
// every row for an empty text.
std::vector<std::size_t> BuscaCiudades(const std::vector<TCiudadZona>& ciudades, const std::string& texto);

// A dial's clock for a zone: the dial shows the mean time of `Meridiano`, and the legal time
// runs `AdelantoInvierno` (standard time) or `AdelantoVerano` (daylight time) minutes ahead of it.
struct THorarioZona {
    double Meridiano = 0.0;     // degrees to the hundredth, east positive, -180..180
    int AdelantoInvierno = 60;  // minutes, -720..840
    int AdelantoVerano = 120;
};

// From the zone's offsets from UTC in seconds (standard and daylight time; equal without
// daylight time) and the longitude of its principal place: the meridian of whole hours of the
// zone nearest that place, so that its places pass the check |longitude - meridian| <= 15.
// A zone whose offset is not a whole number of hours gets its own meridian (82.5 for UTC+5:30),
// so that meridian and hours ahead give the zone's clock to the minute.
THorarioZona HorarioDesdeDesfases(int segundosInvierno, int segundosVerano, double longitudReferencia);

// lon - meridian brought into (-180, 180], so that the date line does not split a zone.
double DiferenciaDeLongitud(double longitud, double meridiano);
