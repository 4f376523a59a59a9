// SPDX-License-Identifier: GPL-3.0-or-later
// What the shadow reads on the Italian, Babylonian and temporary hour lines at an instant: the
// accurate sun over the design's place, sunrise and sunset on the geometric horizon. No windows.
#pragma once

#include <string>

#include "data/DatosMundo.h"

// The counts (hours since sunset, since sunrise, twelfths of the day) of the systems the
// design draws; each is NaN where the design does not draw it, or on a day without sunrise.
struct TLecturaHoras {
    double italica, babilonica, temporaria;
};
// latitud, longitud: degrees, the real place (south and west negative). False while the sun is
// below the horizon, or for an instant or place the ephemeris refuses.
bool LeeHorasSistemas(const TDatosMundo& m, double latitud, double longitud, double segundosUnix, TLecturaHoras& l);
