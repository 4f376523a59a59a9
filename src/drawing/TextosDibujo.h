// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings' own words (the printed legend, the template's sheets, "Sin sol") in the
// installed language. Each text is marked where it is written,
//   TextoDibujo(QT_TRANSLATE_NOOP("Dibujo", "Mapa de hojas")),
// so that the catalogue has it; %1, %2... take the pieces, in order.
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <string>

std::string TextoDibujo(const char* fuente, std::initializer_list<std::string> piezas = {});

struct TDatosMundo;
// TextoRelojMundo (data/DatosMundo.h), its parts between " - " in the installed language.
std::string TextoRelojMundoDibujo(const TDatosMundo& m);
