// SPDX-License-Identifier: GPL-3.0-or-later
// The dial record: one design, laid out byte for byte as the 504-byte .sol file.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

static_assert(std::endian::native == std::endian::little,
              "the record is the file: it needs a little-endian machine");

// A length-prefixed text of capacity N in N + 1 bytes, Windows-1252.
// Bytes past the length keep whatever they held.
template <int N>
struct TCadena {
    std::uint8_t Longitud;
    unsigned char Texto[N];
};

#pragma pack(push, 4)
// Doubles and integers start on multiples of 4, never padded to 8. Never take a
// reference or pointer to a double field: copy it into a local first.
struct TDatosReloj {
    TCadena<30> Autor;                 // 0x000
    TCadena<30> Lugar;                 // 0x01F
    TCadena<40> Comentario;            // 0x03E
    TCadena<25> Fecha;                 // 0x067
    std::uint8_t Relleno1[3];          // 0x081
    double Longitud;                   // 0x084 degrees, east positive
    double Latitud;                    // 0x08C radians; 0 = never computed
    double Declinacion;                // 0x094 radians, east positive
    TCadena<8> LongitudUni;            // 0x09C
    TCadena<8> LatitudUni;             // 0x0A5
    TCadena<8> DeclinacionUni;         // 0x0AE
    TCadena<8> LongitudDec;            // 0x0B7
    TCadena<8> LatitudDec;             // 0x0C0
    TCadena<8> DeclinacionDec;         // 0x0C9
    std::uint8_t LongitudEste;         // 0x0D2 boolean: any non-zero is true
    std::uint8_t DeclinacionEste;      // 0x0D3
    double Altura;                     // 0x0D4 cm
    double Anchura;                    // 0x0DC cm
    std::uint8_t Reservado1[4];        // 0x0E4
    std::int32_t HoraInicio;           // 0x0E8 first morning hour - 12
    std::int32_t HoraFinal;            // 0x0EC last afternoon hour
    std::int32_t Separaciones;         // 0x0F0 marks between two hours
    std::int32_t Precision;            // 0x0F4 day step of the hour curves
    std::uint8_t Hiperbolas;           // 0x0F8
    std::uint8_t Relleno2[3];          // 0x0F9
    std::int32_t SeparacionMes;        // 0x0FC
    std::uint8_t Reservado2[105];      // 0x100
    std::uint8_t VeranoOtono;          // 0x169
    std::uint8_t InviernoPrimavera;    // 0x16A
    std::uint8_t LineasCompletas;      // 0x16B
    std::uint8_t Reservado3[4];        // 0x16C
    std::int32_t MarcoIzquierda;       // 0x170 device units of the last drawing
    std::int32_t MarcoArriba;          // 0x174
    std::int32_t MarcoAncho;           // 0x178
    std::int32_t MarcoAlto;            // 0x17C
    double AnguloEstilar;              // 0x180 radians
    double AnguloSubestilar;           // 0x188 radians
    double LongitudGnomon;             // 0x190 cm after computing, device units after a frame step
    double SemiejeReal;                // 0x198 current date hyperbola, device units
    double SemiejeConjugado;           // 0x1A0
    double CentroHiperbola;            // 0x1A8
    double CentroX;                    // 0x1B0
    double PuntoCorteX;                // 0x1B8 scratch of the curve functions
    double PuntoCorteY;                // 0x1C0
    double PuntoHoraX;                 // 0x1C8
    double PuntoHoraY;                 // 0x1D0
    double PuntoDesplazadoX;           // 0x1D8
    double PuntoDesplazadoY;           // 0x1E0
    double TangenteX;                  // 0x1E8
    double TangenteY;                  // 0x1F0
};
#pragma pack(pop)

static_assert(sizeof(TDatosReloj) == 504);
static_assert(offsetof(TDatosReloj, Autor) == 0x000);
static_assert(offsetof(TDatosReloj, Lugar) == 0x01F);
static_assert(offsetof(TDatosReloj, Comentario) == 0x03E);
static_assert(offsetof(TDatosReloj, Fecha) == 0x067);
static_assert(offsetof(TDatosReloj, Relleno1) == 0x081);
static_assert(offsetof(TDatosReloj, Longitud) == 0x084);
static_assert(offsetof(TDatosReloj, Latitud) == 0x08C);
static_assert(offsetof(TDatosReloj, Declinacion) == 0x094);
static_assert(offsetof(TDatosReloj, LongitudUni) == 0x09C);
static_assert(offsetof(TDatosReloj, LatitudUni) == 0x0A5);
static_assert(offsetof(TDatosReloj, DeclinacionUni) == 0x0AE);
static_assert(offsetof(TDatosReloj, LongitudDec) == 0x0B7);
static_assert(offsetof(TDatosReloj, LatitudDec) == 0x0C0);
static_assert(offsetof(TDatosReloj, DeclinacionDec) == 0x0C9);
static_assert(offsetof(TDatosReloj, LongitudEste) == 0x0D2);
static_assert(offsetof(TDatosReloj, DeclinacionEste) == 0x0D3);
static_assert(offsetof(TDatosReloj, Altura) == 0x0D4);
static_assert(offsetof(TDatosReloj, Anchura) == 0x0DC);
static_assert(offsetof(TDatosReloj, Reservado1) == 0x0E4);
static_assert(offsetof(TDatosReloj, HoraInicio) == 0x0E8);
static_assert(offsetof(TDatosReloj, HoraFinal) == 0x0EC);
static_assert(offsetof(TDatosReloj, Separaciones) == 0x0F0);
static_assert(offsetof(TDatosReloj, Precision) == 0x0F4);
static_assert(offsetof(TDatosReloj, Hiperbolas) == 0x0F8);
static_assert(offsetof(TDatosReloj, Relleno2) == 0x0F9);
static_assert(offsetof(TDatosReloj, SeparacionMes) == 0x0FC);
static_assert(offsetof(TDatosReloj, Reservado2) == 0x100);
static_assert(offsetof(TDatosReloj, VeranoOtono) == 0x169);
static_assert(offsetof(TDatosReloj, InviernoPrimavera) == 0x16A);
static_assert(offsetof(TDatosReloj, LineasCompletas) == 0x16B);
static_assert(offsetof(TDatosReloj, Reservado3) == 0x16C);
static_assert(offsetof(TDatosReloj, MarcoIzquierda) == 0x170);
static_assert(offsetof(TDatosReloj, MarcoArriba) == 0x174);
static_assert(offsetof(TDatosReloj, MarcoAncho) == 0x178);
static_assert(offsetof(TDatosReloj, MarcoAlto) == 0x17C);
static_assert(offsetof(TDatosReloj, AnguloEstilar) == 0x180);
static_assert(offsetof(TDatosReloj, AnguloSubestilar) == 0x188);
static_assert(offsetof(TDatosReloj, LongitudGnomon) == 0x190);
static_assert(offsetof(TDatosReloj, SemiejeReal) == 0x198);
static_assert(offsetof(TDatosReloj, SemiejeConjugado) == 0x1A0);
static_assert(offsetof(TDatosReloj, CentroHiperbola) == 0x1A8);
static_assert(offsetof(TDatosReloj, CentroX) == 0x1B0);
static_assert(offsetof(TDatosReloj, PuntoCorteX) == 0x1B8);
static_assert(offsetof(TDatosReloj, PuntoCorteY) == 0x1C0);
static_assert(offsetof(TDatosReloj, PuntoHoraX) == 0x1C8);
static_assert(offsetof(TDatosReloj, PuntoHoraY) == 0x1D0);
static_assert(offsetof(TDatosReloj, PuntoDesplazadoX) == 0x1D8);
static_assert(offsetof(TDatosReloj, PuntoDesplazadoY) == 0x1E0);
static_assert(offsetof(TDatosReloj, TangenteX) == 0x1E8);
static_assert(offsetof(TDatosReloj, TangenteY) == 0x1F0);

// The text of a record string as UTF-8; a length byte above the capacity reads as the capacity.
template <int N>
std::string LeeCadena(const TCadena<N>& c);
// Stores a UTF-8 text, cut to N characters; characters outside Windows-1252 become '?'.
// The bytes past the new length are left as they were.
template <int N>
void PonCadena(TCadena<N>& c, const std::string& utf8);

// Windows-1252 <-> UTF-8, with one table.
std::string Cp1252AUtf8(const unsigned char* bytes, std::size_t n);
// Each character of the UTF-8 text becomes one byte (max bytes kept); unmappable ones '?'.
// Malformed UTF-8 bytes count as one '?' each.
std::string Utf8ACp1252(const std::string& utf8, std::size_t max);

template <int N>
std::string LeeCadena(const TCadena<N>& c) {
    std::size_t n = c.Longitud > N ? N : c.Longitud;
    return Cp1252AUtf8(c.Texto, n);
}

template <int N>
void PonCadena(TCadena<N>& c, const std::string& utf8) {
    const std::string b = Utf8ACp1252(utf8, N);
    // bounded by the field itself, whatever the conversion returned
    const std::size_t n = b.size() < std::size_t{N} ? b.size() : std::size_t{N};
    std::copy_n(b.begin(), n, c.Texto);
    c.Longitud = static_cast<std::uint8_t>(n);
}
