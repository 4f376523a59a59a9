#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the .deb that cpack made in BUILD as a distribution does: lintian, with no error and
# no warning allowed.   scripts/valida-paquete.sh BUILD
set -euo pipefail
paquetes=("$1"/orvanto_*.deb)
[ -e "${paquetes[0]}" ] || { echo "FAIL: no .deb in $1" >&2; exit 1; }
for deb in "${paquetes[@]}"; do
  lintian --fail-on error,warning --tag-display-limit 0 --display-info "$deb"
  echo "lintian: $deb has no error and no warning"
done
