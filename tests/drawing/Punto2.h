// SPDX-License-Identifier: GPL-3.0-or-later
// A point of the dial's frame, as the tests and the 3-D model name it.
#pragma once

struct TPunto2 {
    double x, y;
};
