// SPDX-License-Identifier: GPL-3.0-or-later
// The designs opened or saved last, newest first, kept in the program's settings so that the
// Archivo menu offers them again after a restart.
#pragma once

#include <QString>
#include <QStringList>

namespace ArchivosRecientes {
inline constexpr int Maximo = 10;
// The list as kept: absolute paths, newest first, at most Maximo.
QStringList Lista();
// ruta comes first; an older entry for the same file goes.
void Anade(const QString& ruta);
void Quita(const QString& ruta);
}  // namespace ArchivosRecientes
