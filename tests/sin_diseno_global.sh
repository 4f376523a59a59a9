#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries below the windows hold no design of their own and reach no one's: no symbol
# named Datos, DatosMundo, CorreccionHoraria or EnlaceVentanas, defined or used, in any of them.
# Usage: sin_diseno_global.sh LIBRARY...
set -eu
fallos=0
for biblioteca in "$@"; do
    if nm -C "$biblioteca" | grep -E ' [A-Za-z] (Datos|DatosMundo|CorreccionHoraria|EnlaceVentanas)$'; then
        echo "$biblioteca: a global design"
        fallos=1
    fi
done
exit $fallos
