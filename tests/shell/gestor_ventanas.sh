#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows under a real window manager, openbox on Xvfb: tests/shell/gestor_pared.cpp.
#   gestor_ventanas.sh PROGRAM
set -euo pipefail
programa=$1
for falta in xvfb-run openbox; do
  command -v "$falta" >/dev/null || { echo "$falta is missing: scripts/instala-dependencias.sh installs it" >&2; exit 1; }
done
interno=$(mktemp)
trap 'rm -f "$interno"' EXIT
cat > "$interno" <<'DENTRO'
openbox >/dev/null 2>&1 &
gestor=$!
sleep 1
estado=0
QT_QPA_PLATFORM=xcb "$PROGRAMA" || estado=$?
kill "$gestor" 2>/dev/null || true
exit "$estado"
DENTRO
PROGRAMA=$programa XDG_CONFIG_HOME=$(mktemp -d) timeout 120 xvfb-run -a -s "-screen 0 1600x1000x24" bash "$interno"
