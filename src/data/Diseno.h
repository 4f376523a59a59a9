// SPDX-License-Identifier: GPL-3.0-or-later
// One design as a value: the 504-byte record, the fields beyond it, the hour correction the
// computation derived and the legal-time choice. Held, copied and compared whole; nothing
// below the windows keeps one of its own.
#pragma once

#include <cstring>

#include "data/Datos.h"
#include "data/DatosMundo.h"

struct TDiseno {
    TDatosReloj reloj{};
    TDatosMundo mundo;
    // Longitude from the reference meridian, degrees east: what the hour lines turn by.
    double correccion = 0.0;
    // The legal time the solar hours are numbered in: true for "+ 1 Hora" (winter), false for
    // "+ 2 Horas" (summer). Not part of the file.
    bool unaHoraMas = false;
};

// Byte for byte on the record, since its strings keep bytes past their length.
inline bool operator==(const TDiseno& a, const TDiseno& b) {
    return std::memcmp(&a.reloj, &b.reloj, sizeof a.reloj) == 0 && a.mundo == b.mundo &&
           std::memcmp(&a.correccion, &b.correccion, sizeof a.correccion) == 0 && a.unaHoraMas == b.unaHoraMas;
}
