// SPDX-License-Identifier: GPL-3.0-or-later
// Letters the windows carry with them, for the places where a title must fit a narrow strip
// on any machine, whatever fonts it has.
#pragma once

#include <QString>

// Loads the compiled-in DejaVu Sans Condensed once (needs a QGuiApplication) and gives its
// family name.
QString FamiliaEstrecha();
