#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two screenshots of the program on a desktop, under Xvfb, from a staged installation
# (make install-check leaves one in build-release/escena):
#   scripts/captura-escritorio.sh STAGING BUILD OUT_FOLDER
# abrir.png: the open dialog as the Abrir command shows it, in Spanish, with the examples;
# presentacion.png: the splash with its contact line;
# xdg-open.png: the program as the desktop starts it for a double-clicked design.sol, with
# only the installed .desktop and MIME files (in a temporary XDG_DATA_HOME) to go by.
set -euo pipefail
escena=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
mkdir -p "$3"
salida=$(cd "$3" && pwd)
aqui=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

export HOME="$tmp/casa"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$tmp/datos"
export XDG_DATA_DIRS=/usr/local/share:/usr/share
export PATH="$escena/usr/bin:$PATH"
unset XDG_CURRENT_DESKTOP
mkdir -p "$HOME/Documents" "$XDG_DATA_HOME/applications" "$XDG_DATA_HOME/mime/packages"

if dpkg-query -W -f='${Status}' orvanto 2>/dev/null | grep -q 'install ok installed'; then
  echo "the orvanto package is installed system-wide: remove it, or this shows nothing" >&2
  exit 1
fi
cp "$escena/usr/share/applications/org.orvanto.Orvanto.desktop" "$XDG_DATA_HOME/applications/"
cp "$escena/usr/share/mime/packages/orvanto.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
cp "$escena/usr/share/orvanto/ejemplos/ejemplo.sol" "$HOME/Documents/design.sol"
echo "design.sol is $(xdg-mime query filetype "$HOME/Documents/design.sol"), opened by $(xdg-mime query default application/x-orvanto-sol)"

# the examples are found beside the program once installed; this helper lives in the build
XDG_DATA_DIRS="$escena/usr/share:$XDG_DATA_DIRS" \
  "$aqui/captura.sh" "$salida/abrir.png" 4 "$build/tests/shell_muestra_abrir" 8
"$aqui/captura.sh" "$salida/presentacion.png" 1 orvanto
"$aqui/captura.sh" "$salida/xdg-open.png" 6 xdg-open "$HOME/Documents/design.sol"
