// SPDX-License-Identifier: GPL-3.0-or-later
// Where the command line's outputs go, and what a canvas may cost.
#pragma once

#include <cstdint>
#include <string>

// The name that means standard output.
inline constexpr const char* SalidaEstandar = "-";

// Writes bytes to the file `ruta` (data/Escritura.h), or to standard output for "-", whole.
// Throws EErrorES naming the file.
void EscribeSalida(const std::string& ruta, const std::string& bytes);

// The memory, in bytes, that this process may still take: the least of what the system has
// available, the process's address-space and data limits and its control group's limit.
std::uint64_t MemoriaDisponible();

// Bytes a screen drawing of ancho x alto needs: the bitmap and its encoded copy.
std::uint64_t MemoriaLienzo(int ancho, int alto);
