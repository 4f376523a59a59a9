// SPDX-License-Identifier: GPL-3.0-or-later
// The letters of every drawing: DejaVu Sans, compiled into the program, so that a page, a
// bitmap or a template never depends on the fonts of the machine it runs on.
#pragma once

#include <QString>

// Loads the compiled-in font once (needs a QGuiApplication) and gives its family name.
QString FamiliaDibujo();
