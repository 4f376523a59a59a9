// SPDX-License-Identifier: GPL-3.0-or-later
// What the program takes from the desktop it runs on: Qt's own Spanish for the standard
// dialogs, the folder where the file dialogs start, and the installed example designs.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QFileDialog;

// Installs Qt's Spanish translation (qtbase_es) so that the open, save, print and message
// dialogs speak Spanish whatever the machine's language. False when it is not installed.
bool CargaTraduccionQt(QCoreApplication& app);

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
