#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two command lines saving different designs to the same files at once, round after round:
# a .sol and a PDF with two names each (written in place) and a new DXF both create. Every
# run succeeds and every result is one whole output, under both names.
#   carrera_cli.sh ORVANTO-CLI [ROUNDS]
set -eu
cli="$1"
rondas="${2:-20}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
falla() { echo "round $ronda: $*"; exit 1; }
ronda=0
# A page carries the second it was made in; the rest is the same byte for byte.
sinFecha() { sed -e 's|^/CreationDate (D:[0-9]*Z)$|/CreationDate|' "$1"; }
uno() {
    if [ "$2" = pdf ]; then
        sinFecha "$1" > "$dir/x.pdf"
        cmp -s "$dir/x.pdf" "$dir/a.sf" || cmp -s "$dir/x.pdf" "$dir/b.sf"
    else
        cmp -s "$1" "$dir/a.$2" || cmp -s "$1" "$dir/b.$2"
    fi
}
a=(EdLatitudUni=40)
b=(EdLatitudUni=52 EdDeclinacionUni=20)
"$cli" "${a[@]}" --guarda "$dir/a.sol" --pdf "$dir/a.pdf" --dxf "$dir/a.dxf" > /dev/null
"$cli" "${b[@]}" --guarda "$dir/b.sol" --pdf "$dir/b.pdf" --dxf "$dir/b.dxf" > /dev/null
sinFecha "$dir/a.pdf" > "$dir/a.sf"
sinFecha "$dir/b.pdf" > "$dir/b.sf"
cmp -s "$dir/a.sol" "$dir/b.sol" && falla "the two designs give the same file"
for ronda in $(seq 1 "$rondas"); do
    rm -rf "$dir/r"
    mkdir "$dir/r"
    echo viejo > "$dir/r/d.sol"
    ln "$dir/r/d.sol" "$dir/r/otro.sol"
    echo viejo > "$dir/r/d.pdf"
    ln "$dir/r/d.pdf" "$dir/r/otro.pdf"
    "$cli" "${a[@]}" --pdf "$dir/r/d.pdf" --dxf "$dir/r/n.dxf" --guarda "$dir/r/d.sol" > /dev/null 2> "$dir/e1" &
    p1=$!
    "$cli" "${b[@]}" --pdf "$dir/r/otro.pdf" --dxf "$dir/r/n.dxf" --guarda "$dir/r/otro.sol" > /dev/null 2> "$dir/e2" &
    p2=$!
    e1=0 e2=0
    wait $p1 || e1=$?
    wait $p2 || e2=$?
    [ $e1 = 0 ] && [ $e2 = 0 ] || falla "exit $e1 and $e2: $(cat "$dir/e1" "$dir/e2")"
    for f in d.sol otro.sol; do uno "$dir/r/$f" sol || falla "$f is neither design ($(wc -c < "$dir/r/$f") bytes)"; done
    uno "$dir/r/n.dxf" dxf || falla "n.dxf is neither drawing"
    for f in d.pdf otro.pdf; do uno "$dir/r/$f" pdf || falla "$f is neither page ($(wc -c < "$dir/r/$f") bytes)"; done
    cmp -s "$dir/r/d.sol" "$dir/r/otro.sol" && cmp -s "$dir/r/d.pdf" "$dir/r/otro.pdf" || falla "the two names differ"
    [ "$(ls -A "$dir/r" | tr '\n' ' ')" = "d.pdf d.sol n.dxf otro.pdf otro.sol " ] || falla "left $(ls -A "$dir/r")"
done
echo "$rondas rounds whole"
