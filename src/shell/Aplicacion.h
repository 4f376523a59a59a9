// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created once at start and living until the end, and the
// settings the entry point makes.
#pragma once

#include <QString>

class QApplication;
class QWidget;
class Tcarga;
class TCaracteristicas;
class TMainForm;
class TAboutBox;
class Tfrm_Sombra;

// The caption of every message box.
extern const QString TituloAplicacion;     // "orvanto v" and the version
// The help file that the help commands open at its contents page.
extern QString ArchivoAyuda;

extern Tcarga* carga;
extern TCaracteristicas* Caracteristicas;
extern TMainForm* MainForm;
extern TAboutBox* AboutBox;
extern QWidget* VentanaMapa;
extern QWidget* frm_pared;
extern QWidget* frm_Tiempo;
extern Tfrm_Sombra* frm_Sombra;  // "Sombra del gnomon", created after the seven

// Title, help file, language, message boxes for the lower layers' messages.
void PreparaAplicacion(QApplication& app);
// "--help" or "--version" as the only argument: prints the answer on standard output, in the
// system's language, and gives the exit status 0; anything else gives -1 and the program
// starts.
// Needs no display: it runs before the application object exists.
int RespondeOpciones(int argc, char** argv);
// The desktop file that describes the program (its launcher and icon).
extern const QString NombreEscritorio;  // "org.orvanto.Orvanto"
// The seven windows in their order: splash, parameter window, main window, about box,
// map, wall-declination tool, equation-of-time chart; all hidden.
void CreaVentanas();
// Ends every window (tests; the program ends with them alive).
void DestruyeVentanas();

// Shows a window and waits until it is hidden, whatever kind of window it is.
void MuestraModal(QWidget* ventana);
// Shows the standard message box with the application title.
void MuestraCajaMensaje(const QString& texto);
