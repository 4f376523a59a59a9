// SPDX-License-Identifier: GPL-3.0-or-later
// Designs shared by the tests and the benchmarks.
#pragma once

#include "data/Calculo.h"

// The heaviest design the parameter window allows: precision 1, four marks between hours and
// between months, 4 a.m. to 9 p.m., both half years, date lines, hour lines in two pieces.
inline TParametrosReloj DisenoPesado() {
    TParametrosReloj p;
    p.EdPrecision2 = 9;
    p.EdSeparaciones2 = 4;
    p.EdMes = 4;
    p.EdHoraInicio = 4;
    p.EdHoraFinal = 9;
    p.Inviernoprimavera2 = true;
    p.Veranootono2 = true;
    p.CheckHiperbolas = true;
    p.CheckLineasCompletas = false;
    return p;
}
