// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings file, ~/.config/orvanto/orvanto.conf (under XDG_CONFIG_HOME): read
// only when it is a regular file, written only where a design would be written, that is
// when it is new or a regular file of the user's (through a link too). Anything else (a
// device, a FIFO, another user's file, a dangling link) is left alone: the values then last
// for the run, and the user is told once.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

// The settings file's path.
QString RutaAjustes();
// The value of `clave` ("grupo/nombre"), or an invalid value when there is none.
QVariant LeeAjuste(const QString& clave);
// Sets `clave` to `valor`, or removes it for an invalid value, and writes the file. False when
// the file was left alone (said once through the notice).
bool GuardaAjuste(const QString& clave, const QVariant& valor);

// Who tells the user that the settings cannot be kept (the text is in the installed
// language); without one, standard error. Returns the previous one.
using TAvisoAjustes = std::function<void(const QString&)>;
TAvisoAjustes EstableceAvisoAjustes(TAvisoAjustes aviso);
// For tests: forgets the values of the run and that the notice was given.
void OlvidaAjustesDeLaSesion();
