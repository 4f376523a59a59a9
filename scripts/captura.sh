#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshot of a real window: runs a command under Xvfb, waits, grabs the screen.
#   scripts/captura.sh OUT.png SECONDS COMMAND [ARGS...]
# e.g. scripts/captura.sh /tmp/main.png 5 build/orvanto examples/ejemplo.sol
set -euo pipefail
bash "$(dirname "$0")/instala-dependencias.sh" captura
salida=$1
espera=$2
shift 2
interno=$(mktemp)
trap 'rm -f "$interno"' EXIT
cat > "$interno" <<'DENTRO'
"$@" &
pid=$!
sleep "$ESPERA"
import -window root "$SALIDA"
kill "$pid" 2>/dev/null || true
DENTRO
SALIDA=$salida ESPERA=$espera timeout $((espera + 60)) \
  xvfb-run -a -s "-screen 0 1600x1000x24" bash "$interno" "$@"
echo "$salida"
