// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Mensajes.h"

#include <iostream>
#include <utility>

namespace {
TFuncionMensaje& Actual() {
    static TFuncionMensaje f;
    return f;
}
}  // namespace

TFuncionMensaje EstableceFuncionMensaje(TFuncionMensaje f) {
    return std::exchange(Actual(), std::move(f));
}

void MuestraMensaje(const std::string& texto) {
    if (Actual()) {
        Actual()(texto);
    } else {
        std::cerr << texto << '\n';
    }
}

std::string TextoVisible(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    auto escapa = [&r](unsigned char c) {
        static const char cifras[] = "0123456789abcdef";
        r += "\\x";
        r += cifras[c >> 4];
        r += cifras[c & 15];
    };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 || c == 0x7f) {
            escapa(c);
        } else if (c == 0xc2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(texto[i + 1]) <= 0x9f) {
            escapa(c);
            escapa(static_cast<unsigned char>(texto[++i]));
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}
