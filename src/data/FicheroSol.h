// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing .sol design files: the 504 bytes of the record, followed by the block of
// data/DatosMundo.h when the design has fields beyond the record.
#pragma once

#include <cstddef>
#include <string>

#include "data/Escritura.h"

struct TDiseno;

// Reads the first 504 bytes of the file into d.reloj (read access only) and the block after
// them into d.mundo (the defaults when there is none; a damaged block is ignored with the
// message Mensaje::BloqueDanado); the hour correction and the legal-time choice are not in the
// file and stay. On any failure (missing, unreadable, shorter than 504 bytes) throws EErrorES
// and leaves d as it was. Length bytes above a string's capacity are kept as they are; readers
// clamp them.
void LeeFicheroSol(const std::string& ruta, TDiseno& d);

// A zone name read from a file is the design's only when this says the time-zone database
// knows it; until one is set, every name is taken. A name it refuses makes the block damaged.
using TCompruebaZona = bool (*)(const std::string& zona);
void EstableceCompruebaZona(TCompruebaZona comprueba);

// The same from bytes already in memory (at least 504 of them): the fuzzer and tests.
void LeeRegistroSol(const void* bytes, std::size_t n, TDiseno& d);

// Writes d's record as 504 bytes, followed by the block of its world fields unless they hold
// the defaults (or, for a design read from a later version's file and not changed since, the
// bytes that followed the record in that file, unknown fields and all), through EscribeFicheroSeguro (data/Escritura.h), so a failure leaves any
// previous file intact. Throws EErrorES naming the file on failure.
void GrabaFicheroSol(const std::string& ruta, const TDiseno& d);

// The bytes of the design's file: the record, and the block when the design needs one.
std::string BytesFicheroSol(const TDiseno& d);

struct TDatosReloj;
struct TDatosMundo;
// What the user can change of a design: the record's input fields and the world block's fields;
// the computed angles and the drawing state are not part of it.
std::string HuellaDiseno(const TDatosReloj& d, const TDatosMundo& m);

// True when d came from a later version's file with data this version cannot write, and has
// changed since: saving it now writes only what this version knows (Mensaje::PierdeDatosNuevos,
// data/DatosMundo.h, is what to tell the user first).
bool PierdeDatosNuevos(const TDiseno& d);
