// SPDX-License-Identifier: GPL-3.0-or-later
// The old ways of counting the day's hours: Italian hours (equal hours since the previous
// sunset), Babylonian hours (equal hours since sunrise) and temporary hours (the day from
// sunrise to sunset in twelve equal parts). Sunrise and sunset are those of the geometric
// horizon: the sun's centre at altitude 0, no refraction, no dip. Pure: standard library only.
//
// Angles in radians. fi: latitude (either hemisphere, as long as delta is on the same side's
// sign convention), delta: the sun's declination, h: the sun's apparent hour angle from that
// day's noon, afternoon positive.
#pragma once

enum class ESistemaHorario { Italico, Babilonico, Temporario };

// The hour angle of sunset, [0, pi] (sunrise at minus it); false on a day the sun neither
// rises nor sets (polar day or night).
bool AnguloOcaso(double fi, double delta, double& H0);

// The hour angle at which the count of system s reads k: an Italian k hours after the sunset
// before that day's noon (k = 24 at its own sunset), a Babylonian k hours after sunrise, a
// temporary k twelfths of the day after sunrise. False without sunrise and sunset.
bool AnguloDeHoraSistema(ESistemaHorario s, double k, double fi, double delta, double& h);

// The count of system s at hour angle h (the inverse of AnguloDeHoraSistema): while the sun is
// up, Italian hours lie in (24 - day length, 24), Babylonian in (0, day length), temporary in
// (0, 12). False without sunrise and sunset.
bool HoraDelSistema(ESistemaHorario s, double h, double fi, double delta, double& k);
