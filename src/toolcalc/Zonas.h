// SPDX-License-Identifier: GPL-3.0-or-later
// The system's tz database through QTimeZone: the zone names a user can choose, the dial clock
// of a zone, and the principal places of zone1970.tab. QtCore only.
#pragma once

#include <string>
#include <vector>

#include "data/DatosMundo.h"
#include "data/Husos.h"
#include "data/SombraGnomon.h"

// IANA names known to QTimeZone, sorted; only "Area/Place" names and "UTC".
std::vector<std::string> NombresDeZonas();

// The meridian and hours ahead of a zone (HorarioDesdeDesfases): its winter and summer
// offsets are the lowest and highest its clocks keep in the year `anio` (0: the current year),
// as the tz database has them, since a dial is read in the years after it is made and zones
// change their rules; the reference place is the zone's row of zone1970.tab, or the zone's own
// meridian when it has none. False for a name QTimeZone does not know.
struct TParametrosReloj;
bool HorarioDeZona(const std::string& zona, THorarioZona& horario, int anio = 0);

// How many years after the one it is made for a dial is taken to be read in, for the warning below.
inline constexpr int AniosDeUnReloj = 5;
// Empty while the zone keeps the same two offsets from `anio` (0: the current year) through
// the following AniosDeUnReloj years; else the message that says in which year they change
// and to what (Mensaje::CambioDeHorario).
std::string CambioDeHorarioDeZona(const std::string& zona, int anio = 0);

// The year a design's zone is read for: the true sun's year when the design has one, else the
// current year (0).
int AnioDeLaZona(const TParametrosReloj& p);

// Whether the tz database knows the name, as the zone picker and EdZona= take it.
bool EsZonaConocida(const std::string& zona);

struct TParametrosReloj;
// What choosing a zone does to the parameter window's values: the zone's name, its meridian
// and its two hours ahead, and the radio of its standard time; false (and p untouched) for a name QTimeZone does not know. An empty
// name clears the zone and keeps the rest.
bool PonZona(TParametrosReloj& p, const std::string& zona);

// The rows of the system's zone1970.tab ($TZDIR or /usr/share/zoneinfo), read once; empty when
// the file is missing.
const std::vector<TCiudadZona>& CiudadesDelMundo();

// A legal time turned into universal time, for the shadow simulator and --sombra.
struct THoraUniversal {
    enum class TCaso { Fija, Zona, Repetida, Saltada };
    TCaso caso = TCaso::Fija;
    double segundosUnix = 0.0;  // not meaningful when Saltada
    int desfase = 0;            // seconds ahead of universal time that were used
    std::string aviso;          // for Repetida and Saltada: what to tell the user
    bool Valida() const { return caso != TCaso::Saltada; }
};

// The design's legal time i as universal time. With a zone, through the zone's own calendar
// (its summer-time dates of that year): a time the clocks skip is Saltada with a message; a
// time they repeat takes the first of the two (summer time) and says so. Without a zone, or
// with a zone QTimeZone does not know, the fixed offset of the design's meridian and its
// winter (`invierno`) or summer minutes ahead (SegundosSobreUT).
THoraUniversal HoraUniversal(const TDatosMundo& m, bool invierno, const TInstanteLegal& i);
// The design's legal time of a POSIX instant, the same way.
TInstanteLegal HoraLegal(const TDatosMundo& m, bool invierno, double segundosUnix);

// "UT + 2 h", "UT + 5:30 h", "UT - 3:30 h": an offset in seconds as the simulator shows it.
std::string TextoDesfaseUT(int segundos);

namespace Mensaje {
// %1 the zone, %2 the year the dial is made for, %3 its offsets, %4 the year of the change, %5 the new offsets
inline constexpr const char* CambioDeHorario =
    "La zona %1 cambia de horario: en %2 sus relojes van a %3, desde %4 a %5. El reloj se numera con la hora de %2.";
// %1 the legal time, %2 the zone
inline constexpr const char* HoraSaltada = "La hora %1 no existe en la zona %2: los relojes se adelantan a esa hora.";
// %1 the legal time, %2 the zone, %3 the offset taken
inline constexpr const char* HoraRepetida = "La hora %1 se repite en la zona %2: se toma la primera (%3).";
}  // namespace Mensaje
