// SPDX-License-Identifier: GPL-3.0-or-later
// "Idioma / Language": the user's choice of the window's language over the system's,
// remembered in the settings and taken at the next start.
#pragma once

class QMenu;
class QWidget;

// Adds the submenu to menu: the system's language, Spanish, English; the current choice checked.
QMenu* AnadeMenuIdioma(QMenu* menu, QWidget* padre);
