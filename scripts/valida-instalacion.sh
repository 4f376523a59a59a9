#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installation of Orvanto in a staging folder, as a distribution would:
#   scripts/valida-instalacion.sh STAGING [PREFIX]      (PREFIX defaults to /usr)
# desktop entry, design file type, icons, AppStream metadata, manual pages, examples, and the
# installed programs themselves. Any failure stops it with a non-zero status.
set -euo pipefail
raiz=$(cd "$1" && pwd)
prefijo=${2:-/usr}
datos="$raiz$prefijo/share"
bin="$raiz$prefijo/bin"
falla() { echo "FAIL: $*" >&2; exit 1; }
hay() { [ -e "$1" ] || falla "missing $1"; }

for f in "$bin/orvanto" "$bin/orvanto-cli"; do [ -x "$f" ] || falla "missing program $f"; done

escritorio="$datos/applications/org.orvanto.Orvanto.desktop"
hay "$escritorio"
desktop-file-validate "$escritorio"
grep -qx 'MimeType=application/x-orvanto-sol;' "$escritorio" || falla "the desktop entry does not open designs"
grep -q '^Exec=orvanto %f$' "$escritorio" || falla "the desktop entry does not pass the file"

mime="$datos/mime/packages/orvanto.xml"
hay "$mime"
xmllint --noout "$mime"
# The type database built from it alone must map *.sol to the design type.
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir -p "$base/mime/packages"
cp "$mime" "$base/mime/packages/"
XDG_DATA_DIRS="$base" update-mime-database "$base/mime"
grep -q 'application/x-orvanto-sol:\*\.sol' "$base/mime/globs2" || falla "*.sol is not the design type"

for lado in 16 22 24 32 48 64 128 256; do
  png="$datos/icons/hicolor/${lado}x${lado}/apps/orvanto.png"
  hay "$png"
  file "$png" | grep -q "PNG image data, $lado x $lado" || falla "$png is not $lado x $lado"
done
hay "$datos/icons/hicolor/scalable/apps/orvanto.svg"
xmllint --noout "$datos/icons/hicolor/scalable/apps/orvanto.svg"

metainfo="$datos/metainfo/org.orvanto.Orvanto.metainfo.xml"
hay "$metainfo"
appstreamcli validate --no-net "$metainfo"

# English in man1, Spanish in es/man1, each with its sections and without a warning.
pagina_ok() {
  local man1=$1; shift
  hay "$man1"
  aviso=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man1" 2>&1 >/dev/null || true)
  [ -z "$aviso" ] || falla "man $man1: $aviso"
  texto=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man1" 2>/dev/null)
  for seccion in "$@"; do
    grep -q "^$seccion" <<<"$texto" || falla "$man1 has no $seccion"
  done
}
for pagina in orvanto orvanto-cli; do
  pagina_ok "$datos/man/man1/$pagina.1.gz" NAME SYNOPSIS "EXIT STATUS" EXAMPLES LANGUAGE
  pagina_ok "$datos/man/es/man1/$pagina.1.gz" NOMBRE SINOPSIS "ESTADO DE SALIDA" EJEMPLOS IDIOMA
done
# every option that orvanto-cli knows appears in its page
for man1 in "$datos/man/man1/orvanto-cli.1.gz" "$datos/man/es/man1/orvanto-cli.1.gz"; do
  textocli=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$man1" 2>/dev/null)
  for opcion in $(LANGUAGE=en "$bin/orvanto-cli" --help | grep -o -- '--[a-z]*' | sort -u); do
    grep -q -- "$opcion" <<<"$textocli" || falla "$man1 does not describe $opcion"
  done
done
# the help in both languages, and the window's answers without a display
# (read whole first: grep -q would close the pipe early, and a closed pipe ends the program)
ayuda=$(LANGUAGE=en "$bin/orvanto-cli" --help)
grep -q '^Usage: orvanto-cli' <<<"$ayuda" || falla "orvanto-cli --help is not in English"
ayuda=$(LANGUAGE=es "$bin/orvanto-cli" --help)
grep -q '^Uso: orvanto-cli' <<<"$ayuda" || falla "orvanto-cli --help is not in Spanish"
ayuda=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en "$bin/orvanto" --help)
grep -q '^Usage: orvanto' <<<"$ayuda" || falla "orvanto --help needs a display"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/orvanto" --version)" = "orvanto $("$bin/orvanto-cli" --version | cut -d' ' -f2)" ] ||
  falla "orvanto --version needs a display"
hay "$datos/doc/orvanto/changelog.gz"

hay "$datos/doc/orvanto/copyright"
ejemplo="$datos/orvanto/ejemplos/ejemplo.sol"
hay "$ejemplo"
# the installed program draws the installed example
QT_QPA_PLATFORM=offscreen "$bin/orvanto-cli" --abre "$ejemplo" --png "$base/ejemplo.png" >/dev/null
file "$base/ejemplo.png" | grep -q 'PNG image data' || falla "the installed orvanto-cli drew no picture"
echo "installation in $raiz$prefijo: all checks passed"
