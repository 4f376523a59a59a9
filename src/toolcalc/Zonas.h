// SPDX-License-Identifier: GPL-3.0-or-later
// The system's tz database through QTimeZone: the zone names a user can choose, the dial clock
// of a zone, and the principal places of zone1970.tab. QtCore only.
#pragma once

#include <string>
#include <vector>

#include "data/Husos.h"

// IANA names known to QTimeZone, sorted; only "Area/Place" names and "UTC".
std::vector<std::string> NombresDeZonas();

// The meridian and hours ahead of a zone (HorarioDesdeDesfases), its offsets taken in
// mid-January and mid-July of a fixed year, so that the answer never depends on the clock;
// the reference place is the zone's row of zone1970.tab, or the zone's own meridian when it has
// none. False for a name QTimeZone does not know.
bool HorarioDeZona(const std::string& zona, THorarioZona& horario);

// Whether the tz database knows the name, as the zone picker and EdZona= take it.
bool EsZonaConocida(const std::string& zona);

struct TParametrosReloj;
// What choosing a zone does to the parameter window's values: the zone's name, its meridian
// and its two hours ahead; false (and p untouched) for a name QTimeZone does not know. An empty
// name clears the zone and keeps the rest.
bool PonZona(TParametrosReloj& p, const std::string& zona);

// The rows of the system's zone1970.tab ($TZDIR or /usr/share/zoneinfo), read once; empty when
// the file is missing.
const std::vector<TCiudadZona>& CiudadesDelMundo();
