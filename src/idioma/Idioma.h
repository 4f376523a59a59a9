// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: Spanish, its own, or English. Chosen from the environment as Qt
// reads it, or by the user in the window (remembered in the settings); both front ends load
// the program's catalogue and Qt's own for it, and the lower layers' messages, which are
// Spanish, are put into it at the edge.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QCoreApplication;

enum class EIdioma { Espanol, Ingles };

// The language a set of environment variables asks for: the first Spanish or English entry
// of LANGUAGE (a colon-separated list), else LC_ALL, LC_MESSAGES and LANG in that order, the
// first one set deciding; Spanish for "es" and "es_*", English for everything else (C, POSIX,
// unset, any other language).
EIdioma IdiomaDeEntorno(const std::function<QString(const char* variable)>& variable);
// The same for this process's environment.
EIdioma IdiomaDelSistema();

// The user's choice in the window, when there is one (QSettings "idioma": "es" or "en").
std::optional<EIdioma> IdiomaGuardado();
// Remembers a choice; no value forgets it, and the system decides again.
void GuardaIdioma(std::optional<EIdioma> idioma);
// What the window speaks: the saved choice, else the system's.
EIdioma IdiomaDeLaVentana();

// Installs the program's catalogue (English) or none (Spanish), and, with `dialogosQt`, Qt's
// own: its Spanish catalogue (qtbase_es) only for Spanish. Replaces what an earlier call
// installed. False when a catalogue that should be there could not be loaded.
bool InstalaIdioma(QCoreApplication& app, EIdioma idioma, bool dialogosQt = true);
// The program's catalogue alone, for a run without an application object (the command line's
// wall tool, which opens no more files than it reads): TraduceTexto takes it from there.
bool CargaIdioma(EIdioma idioma);
// A text of the catalogue in the loaded language: through the application's translators when
// there is an application object, else through the catalogue CargaIdioma loaded.
QString TraduceTexto(const char* contexto, const char* fuente);
// What the last InstalaIdioma installed; Spanish before any.
EIdioma IdiomaInstalado();
// "es" or "en".
QString CodigoIdioma(EIdioma idioma);

// A message of the lower layers in the installed language: the whole text when the
// catalogue has it, else each line by itself, matched against the message patterns of
// MensajesCapas.cpp ("No se puede escribir \"%1\": %2"), whose pieces are put in their turn.
QString TraduceMensaje(const std::string& texto);
QString TraduceMensaje(const QString& texto);
