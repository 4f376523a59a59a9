// SPDX-License-Identifier: GPL-3.0-or-later
// How every window shows another modally, and the program's message box.
#pragma once

#include <QString>

class QWidget;

// The caption of every message box: "orvanto v" and the version.
extern const QString TituloAplicacion;

// Shows a window and waits until it is hidden, whatever kind of window it is.
void MuestraModal(QWidget* ventana);
// Shows the standard message box with the application title.
void MuestraCajaMensaje(const QString& texto);
