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

// A text read from a file, fit to be shown: control characters (C0, DEL and the UTF-8 C1
// ones) written as \xNN, so a file cannot drive the user's terminal.
std::string TextoVisible(const std::string& texto);
