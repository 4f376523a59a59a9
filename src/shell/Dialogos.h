// SPDX-License-Identifier: GPL-3.0-or-later
// How every window shows another modally, and the program's message box.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The caption of every message box: "orvanto v" and the version.
extern const QString TituloAplicacion;

// Shows a window and waits until it is hidden, whatever kind of window it is. With `sobre`, it
// blocks only that window (and stays above it); without, every other window of the program.
void MuestraModal(QWidget* ventana, QWidget* sobre = nullptr);
// Shows the standard message box with the application title, over the window that
// PadreCajaMensaje names.
void MuestraCajaMensaje(const QString& texto);
// The window a message box opens over: the one MuestraSobre names while it runs, else the
// modal window, else the active one.
QWidget* PadreCajaMensaje();
// Runs `muestra` (which shows messages) with its message boxes over `ventana`: the window
// system activates a window later than asked, so the active one may still be another.
void MuestraSobre(QWidget* ventana, const std::function<void()>& muestra);
