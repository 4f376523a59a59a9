// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a lower layer tells the user something: the windows show a message box,
// the command line prints to standard error, tests capture.
#pragma once

#include <functional>
#include <string>

using TFuncionMensaje = std::function<void(const std::string& texto)>;

// Installs the function that shows messages; an empty function restores the default
// (standard error). Returns the previous one.
TFuncionMensaje EstableceFuncionMensaje(TFuncionMensaje f);

void MuestraMensaje(const std::string& texto);
