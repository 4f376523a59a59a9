// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Datos.h"

#include <cstring>

namespace {
// Code points of the bytes 0x80..0x9F. The five bytes that Windows-1252 leaves undefined
// map to the C1 controls of the same value, so every byte survives a round trip.
constexpr char32_t Tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t DeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return Tabla80[b - 0x80];
    return b;
}

int AByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (Tabla80[i] == c) return 0x80 + i;
    return -1;
}

void AnadeUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 text; a malformed byte is taken alone as U+FFFD.
char32_t SiguienteUtf8(const std::string& s, std::size_t& i) {
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    int largo = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        largo = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        largo = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        largo = 4;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + largo > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < largo; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += largo;
    return c;
}
}  // namespace

std::string Cp1252AUtf8(const unsigned char* bytes, std::size_t n) {
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i) AnadeUtf8(s, DeByte(bytes[i]));
    return s;
}

std::string Utf8ACp1252(const std::string& utf8, std::size_t max) {
    std::string r;
    std::size_t i = 0;
    while (i < utf8.size() && r.size() < max) {
        const int b = AByte(SiguienteUtf8(utf8, i));
        r += static_cast<char>(b < 0 ? '?' : b);
    }
    return r;
}
