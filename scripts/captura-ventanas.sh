#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every window and dialog of the program in both languages, at 100 % and at
# 200 % (QT_SCALE_FACTOR=2):   scripts/captura-ventanas.sh BUILD OUT_FOLDER [WINDOW...]
# OUT_FOLDER/<window>-<es|en>-<100|200>.png
set -euo pipefail
build=$1
salida=$2
shift 2
ventanas=("$@")
[ ${#ventanas[@]} -gt 0 ] || ventanas=(presentacion parametros1 parametros2 parametros3 parametros4 analematico principal acerca
  mapa mundo pared pared-tarde pared-clavo pared-brujula tiempo sombra ayuda abrir imprimir mensaje)
mkdir -p "$salida"
raiz="$(cd "$(dirname "$0")" && pwd)"
for v in "${ventanas[@]}"; do
  for idioma in es en; do
    for escala in 1 2; do
      png="$salida/$v-$idioma-$((escala * 100)).png"
      # the splash goes after two seconds
      espera=3
      [ "$v" = presentacion ] && espera=1
      LANGUAGE=$idioma LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$escala XDG_CONFIG_HOME="$(mktemp -d)" \
        bash "$raiz/captura.sh" "$png" "$espera" "$build/tests/shell_muestra_ventanas" "$v" 6 >/dev/null
      convert "$png" -trim +repage "$png"
      echo "$png"
    done
  done
done
