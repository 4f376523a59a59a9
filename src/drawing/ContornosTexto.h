// SPDX-License-Identifier: GPL-3.0-or-later
// A text as the closed outlines of its glyphs in the program's letters (DejaVu Sans, compiled
// in), for the outputs a laser or a router engraves as drawn.
#pragma once

#include <string>
#include <vector>

struct TPuntoContorno {
    double x = 0.0, y = 0.0;
};

// The outlines of `texto` (UTF-8), each closed (its last vertex joins its first), in units in
// which the figures and capitals are `alto` tall, from the left end of the text's baseline,
// x rightwards and y downwards. Needs a QGuiApplication.
std::vector<std::vector<TPuntoContorno>> ContornosTexto(const std::string& texto, double alto);
