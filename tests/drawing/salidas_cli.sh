#!/bin/sh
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
echo ok
