// SPDX-License-Identifier: GPL-3.0-or-later
// The real shadow of the style at an instant: the accurate sun over the design's place, cast
// by the style of the last drawing onto its frame. No windows.
#pragma once

#include <string>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "formulas/geometria_sombra.h"

// A legal time as the dial numbers it: universal time plus one or two hours.
struct TInstanteLegal {
    int anio = 2000, mes = 1, dia = 1, hora = 12, minuto = 0;
    friend bool operator==(const TInstanteLegal&, const TInstanteLegal&) = default;
};

// "YYYY-MM-DDTHH:MM", a real date of years 1 to 9999 and a time 00:00 to 23:59; false and i
// untouched otherwise.
bool LeeInstanteLegal(const std::string& texto, TInstanteLegal& i);
std::string EscribeInstanteLegal(const TInstanteLegal& i);
// Seconds since 1970-01-01T00:00Z of the legal time i that runs `adelanto` hours ahead of
// universal time.
double SegundosUnixLegal(const TInstanteLegal& i, int adelanto);
// The legal time of a POSIX instant, seconds dropped.
TInstanteLegal InstanteLegalUnix(double segundosUnix, int adelanto);
// The same for a legal time `segundosAdelanto` seconds ahead of universal time.
double SegundosUnixLegalSeg(const TInstanteLegal& i, int segundosAdelanto);
TInstanteLegal InstanteLegalUnixSeg(double segundosUnix, int segundosAdelanto);
// Days in the month of a year (Gregorian calendar).
int DiasDelMes(int anio, int mes);

// What the shadow needs of a record after a screen or printer drawing: the frame geometry in
// that drawing's device units, on the plane and hemisphere of the world block `m`.
TGeometriaSombra GeometriaSombra(const TDatosReloj& r, const TDatosMundo& m);

// The tip's shadow in frame units of the drawing whose geometry is g, for the sun at the
// record's latitude and longitude at the POSIX instant; an instant or place the ephemeris
// refuses counts as no sun.
// South of the equator (`sur`) the record's latitude is southern and the wall faces north: the
// shadow is that of the dial's northern twin under the sun reflected in the equator, mirrored
// about the noon line, as the drawing draws it (formulas/hemisferio.h).
TSombraPunta SombraEnInstante(const TDatosReloj& r, const TGeometriaSombra& g, double segundosUnix,
                              bool sur = false);

// Whole hours that the dial's legal time runs ahead of universal time (SegundosSobreUT to the
// nearest hour); 1 or 2 for today's designs.
int AdelantoSobreUT(const TDatosMundo& m, bool invierno);
// Seconds that the dial's legal time runs ahead of universal time with a fixed offset: its
// meridian's mean time plus the winter or summer minutes ahead (19800 for 82.5º and +0:00).
int SegundosSobreUT(const TDatosMundo& m, bool invierno);

// The command line's line for it: "sombra X Y" with two decimals, or "sin sol".
std::string TextoSombra(const TSombraPunta& s);
