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
