#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every include of every folder of src against the layer table of the README: a project
# header from a folder the table does not name, or a Qt header of a module it does not name,
# fails. Every folder of src must be in the table, and no side tool looks a control up by name. Then the same check must refuse a copy of
# the tree with one wrong include in it, so that the check itself is seen to bite.
# Usage: capas.sh SOURCE_DIR QT_INCLUDE_DIR
set -eu
fuentes="$1"
qt="$2"

# The table: lines "| src/FOLDER | folders | Qt modules |" of the README.
tabla() {
    awk -F'|' '/^\| *src\/[a-z]+ *\|/ {
        gsub(/ /, "", $2); gsub(/ /, "", $3); gsub(/ /, "", $4); print $2 "|" $3 "|" $4 }' "$1/README.md"
}

comprueba() {
    raiz="$1"
    fallos=0
    filas=$(tabla "$raiz")
    [ -n "$filas" ] || { echo "README.md: no layer table"; return 1; }
    for dir in "$raiz"/src/*/; do
        carpeta="src/$(basename "$dir")"
        fila=$(printf '%s\n' "$filas" | awk -F'|' -v c="$carpeta" '$1 == c')
        if [ -z "$fila" ]; then
            echo "$carpeta: not in the README's layer table"
            fallos=1
            continue
        fi
        propias=",$(printf '%s' "$fila" | cut -d'|' -f2),"
        modulos=",$(printf '%s' "$fila" | cut -d'|' -f3),"
        for f in "$dir"*.h "$dir"*.cpp; do
            [ -e "$f" ] || continue
            nombre="$carpeta/$(basename "$f")"
            # project headers: "folder/File.h"; the generated "Version.h" is everyone's
            for de in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z]*\)\/[^"]*".*/\1/p' "$f" | sort -u); do
                case "$propias" in
                    *",$de,"*) ;;
                    *) echo "$nombre includes from src/$de, which $carpeta may not use"; fallos=1 ;;
                esac
            done
            for h in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(Q[A-Za-z]*\)>.*/\1/p' "$f" | sort -u); do
                modulo=""
                for m in "$qt"/Qt*/; do
                    if [ -e "$m$h" ]; then modulo=$(basename "$m" | sed 's/^Qt//'); break; fi
                done
                [ -n "$modulo" ] || { echo "$nombre: <$h> is in no Qt module under $qt"; fallos=1; continue; }
                case "$modulos" in
                    *",$modulo,"*) ;;
                    *) echo "$nombre includes <$h> of Qt $modulo, which $carpeta may not use"; fallos=1 ;;
                esac
            done
        done
    done
    # The side tools reach the parameter window through its functions, never a control by name.
    if grep -n 'findChild[^(]*("' "$raiz"/src/tools/*.cpp "$raiz"/src/tools/*.h; then
        echo "src/tools: a control looked up by name"
        fallos=1
    fi
    return $fallos
}

comprueba "$fuentes"

copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT
cp "$fuentes/README.md" "$copia/"
cp -r "$fuentes/src" "$copia/src"
# The check refuses wrong includes: a formula that reaches for the drawing, a drawing that
# reaches for the windows' Qt module.
printf '#include "drawing/Dibujo.h"\n' >> "$copia/src/formulas/formulas.cpp"
printf '#include <QWidget>\n' >> "$copia/src/drawing/Dibujo.cpp"
printf 'static auto* e = p->findChild<QLineEdit*>("EdLatitudUni");\n' >> "$copia/src/tools/VentanaPared.cpp"
if comprueba "$copia" > "$copia/salida.txt"; then
    echo "the layer check let src/formulas include src/drawing"
    exit 1
fi
for esperado in 'src/formulas/formulas.cpp includes from src/drawing' \
    'src/drawing/Dibujo.cpp includes <QWidget> of Qt Widgets' 'src/tools: a control looked up by name'; do
    grep -q "$esperado" "$copia/salida.txt" ||
        { echo "the layer check did not say: $esperado"; cat "$copia/salida.txt"; exit 1; }
done
echo "layers as the README says"
