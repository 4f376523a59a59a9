#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's page and picture of the default design: the page's text holds the
# title, the place, the season and the legend with its numbers; the picture is a PNG of the
# canvas size with a frame in it.
set -eu
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$cli" EdLugar=Ourense --pdf "$dir/reloj.pdf" --lienzo 900x600 --png "$dir/reloj.png" --dxf "$dir/reloj.dxf" > "$dir/salida.txt"
# The page layout puts its own spacing between words: compare with the blanks squeezed.
texto=$(pdftotext -layout "$dir/reloj.pdf" - | tr -s ' ')
for esperado in "ORVANTO v1.2" "Ourense" "Verano - Otoño" "Long. Gnomon: 40.74 cm." \
    "Ang. Estilar: 44.60 º (+ Izquierda)" "Ang. Subestilar: 0.00 º"; do
    case "$texto" in
        *"$esperado"*) ;;
        *) echo "missing in the page: $esperado"; exit 1 ;;
    esac
done
[ "$(pdfinfo "$dir/reloj.pdf" | grep -c 'Pages: *1$')" = 1 ] || { echo "not one page"; exit 1; }
pdfinfo "$dir/reloj.pdf" | grep -q 'Page size: *595.* x 842' || { echo "not A4 portrait"; exit 1; }
[ "$(identify -format '%wx%h' "$dir/reloj.png")" = 900x600 ] || { echo "wrong picture size"; exit 1; }
# The DXF after a print is in printer dots: the last frame of the run was the page.
grep -q '^EOF' "$dir/reloj.dxf" || { echo "DXF not complete"; exit 1; }
# The page at other printer resolutions is the 300-dpi page: the same words at the same places.
pdftotext -bbox "$dir/reloj.pdf" - | grep '<word' > "$dir/palabras300.txt"
[ "$(wc -l < "$dir/palabras300.txt")" -gt 20 ] || { echo "too few words on the page"; exit 1; }
for ppp in 600 1200; do
    "$cli" EdLugar=Ourense --ppp $ppp --pdf "$dir/reloj$ppp.pdf" > /dev/null
    pdftotext -bbox "$dir/reloj$ppp.pdf" - | grep '<word' > "$dir/palabras$ppp.txt"
    cmp -s "$dir/palabras300.txt" "$dir/palabras$ppp.txt" || { echo "the page at $ppp dpi differs"; exit 1; }
done
for malo in 0 abc 20000; do
    if "$cli" --ppp $malo --pdf "$dir/x.pdf" > /dev/null 2>&1; then echo "--ppp $malo accepted"; exit 1; fi
    [ ! -e "$dir/x.pdf" ] || { echo "a page written for --ppp $malo"; exit 1; }
done
set +e
"$cli" --ppp > /dev/null 2>&1
[ $? = 64 ] || { echo "--ppp without a value is not a usage error"; exit 1; }
set -e
echo ok
