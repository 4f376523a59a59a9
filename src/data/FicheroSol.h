// Reading and writing .sol design files: exactly the 504 bytes of the record.
#pragma once

#include <cstddef>
#include <string>

#include "data/Escritura.h"

// Reads the first 504 bytes of the file into Datos (read access only). On any failure
// (missing, unreadable, shorter than 504 bytes) throws EErrorES and leaves Datos as it was.
// Length bytes above a string's capacity are kept as they are; readers clamp them.
void LeeFicheroSol(const std::string& ruta);

// The same from bytes already in memory (at least 504 of them): the fuzzer and tests.
void LeeRegistroSol(const void* bytes, std::size_t n);

// Writes Datos as one 504-byte record through EscribeFicheroSeguro (data/Escritura.h), so a
// failure leaves any previous file intact. Throws EErrorES naming the file on failure.
void GrabaFicheroSol(const std::string& ruta);
