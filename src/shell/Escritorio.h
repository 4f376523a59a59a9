// SPDX-License-Identifier: GPL-3.0-or-later
// What the program takes from the desktop it runs on: the folder where the file dialogs
// start, and the installed example designs (its language: idioma/Idioma.h).
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

// The folder of the last design opened or saved, while it exists; else the user's documents
// folder; else the home folder.
QString CarpetaInicial();
// Remembers the folder that holds the design at ruta, for the next dialog.
void RecuerdaCarpeta(const QString& ruta);

// The installed example folders that exist: beside the program (bin/../share/orvanto/ejemplos)
// first, then in the data folders of the desktop (XDG_DATA_DIRS).
QStringList CarpetasEjemplos();

// Starts the dialog in CarpetaInicial(); an open dialog also offers the examples in its
// side bar.
void PreparaDialogo(QFileDialog* dialogo, bool ofreceEjemplos);
