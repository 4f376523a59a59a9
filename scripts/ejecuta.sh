#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program: the windows on a desktop; on a machine without a display,
# the bundled example design rendered by orvanto-cli into a folder.
set -euo pipefail
BUILD=${1:-build}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$BUILD/orvanto" ]; then
  exec "$BUILD/orvanto" "${@:2}"
fi
SALIDA=${ORVANTO_SALIDA:-$PWD/salida}
mkdir -p "$SALIDA"
echo "No display found: rendering examples/ejemplo.sol with orvanto-cli into $SALIDA"
"$BUILD/orvanto-cli" --abre examples/ejemplo.sol \
  --png "$SALIDA/ejemplo.png" --pdf "$SALIDA/ejemplo.pdf" --dxf "$SALIDA/ejemplo.dxf"
ls -l "$SALIDA"
