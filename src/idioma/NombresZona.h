// SPDX-License-Identifier: GPL-3.0-or-later
// The names a zone's clocks go by, as its people read them on a watch: abbreviations and
// offsets from universal time, for the legend, the status bar and the hours-ahead page.
#pragma once

#include <QString>

#include <string>

struct TNombresZona {
    bool conocida = false;
    bool conVerano = false;  // the zone keeps a summer time
    QString estandar;        // "GMT UTC+0", "ACST UTC+9:30", "CST UTC-6"
    QString verano;          // "BST UTC+1"; the standard one again without summer time
};

// Taken from the lowest and highest offset the zone keeps in the year `anio` (0: the current
// year), the lower being its standard time (southern zones included), as the zone picker fills
// the hours ahead.
TNombresZona NombresDeZona(const std::string& zona, int anio = 0);

// "GMT UTC+0 / BST UTC+1", or "CST UTC-6" without summer time; empty for an unknown zone.
QString TextoNombresZona(const std::string& zona);
