// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's reason for a failed file operation, in the program's own Spanish.
#pragma once

#include <string>

// The Spanish wording of errno value err ("Permiso denegado" for EACCES); an unknown value
// gives "error del sistema N". The C library would answer in the machine's language, and
// the program's messages are Spanish whatever the machine speaks.
std::string TextoErrorSistema(int err);
