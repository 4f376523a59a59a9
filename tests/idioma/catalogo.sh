#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The English catalogue is complete: lupdate run over the sources into a copy finds no text
# without its English (a new tr() text, a changed one) and no English left for a text gone.
#   catalogo.sh LUPDATE SOURCES CATALOGUE
set -eu
lupdate=$1 fuentes=$2 catalogo=$3
copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT
cp "$catalogo" "$copia/orvanto_en.ts"
"$lupdate" -silent -locations none -no-obsolete -source-language es -target-language en \
  "$fuentes" -ts "$copia/orvanto_en.ts" >/dev/null 2>&1
sin=$(grep -c 'type="unfinished"' "$copia/orvanto_en.ts" || true)
if [ "$sin" -ne 0 ]; then
  echo "FAIL: $sin texts without English; run: cmake --build build --target traducciones" >&2
  grep -B2 'type="unfinished"' "$copia/orvanto_en.ts" | grep '<source>' >&2
  exit 1
fi
if ! cmp -s "$catalogo" "$copia/orvanto_en.ts"; then
  echo "FAIL: the catalogue is not up to date with the sources:" >&2
  diff "$catalogo" "$copia/orvanto_en.ts" >&2 || true
  exit 1
fi
echo "catalogue complete: $(grep -c '<source>' "$catalogo") texts"
