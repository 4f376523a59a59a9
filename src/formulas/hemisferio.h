// SPDX-License-Identifier: GPL-3.0-or-later
// Dials of the southern hemisphere. Reflecting the sky in the plane of the equator turns the
// sky of latitude -phi into that of latitude phi: the hour angles stay, the sun's declination
// changes sign, east stays east, and a wall facing north, turned D towards the east, becomes a
// wall facing south turned D towards the east. Seen from in front, the reflection swaps left
// and right. So a southern dial is the northern dial of the same latitude and declination, for
// the opposite solar declination, mirrored about its noon line: the morning on the right.
#pragma once

namespace Hemisferio {
// The solar declination (any unit) at which the northern twin of the dial is traced.
inline double DeclinacionGemela(double declinacion, bool sur) { return sur ? -declinacion : declinacion; }

// A frame x (origin at the frame's left edge, `ancho` its width) on the dial's own face.
inline double XEnCara(double x, double ancho, bool sur) { return sur ? ancho - x : x; }

// The days of the half years that the record names as a user lives them: winter-spring runs
// from the December solstice in the north, from the June solstice in the south.
struct TMedioAno {
    int primero, ultimo;
};
inline TMedioAno InviernoPrimavera(bool sur) { return sur ? TMedioAno{171, 360} : TMedioAno{-6, 171}; }
inline TMedioAno VeranoOtono(bool sur) { return sur ? TMedioAno{-6, 171} : TMedioAno{171, 360}; }
}  // namespace Hemisferio
