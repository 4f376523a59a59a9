#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line as a script runs it: any platform named in the environment, outputs into
# pipes, FIFOs and standard output, and no fonts on the machine at all.
set -eu
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
falla() { echo "$*"; exit 1; }

# The reference outputs, written to files.
"$cli" --lienzo 1600x1000 --png "$dir/ref.png" --dxf "$dir/ref.dxf" --plantilla "$dir/ref-t.pdf" \
    --svg "$dir/ref.svg" --pdf "$dir/ref.pdf" > "$dir/ref.txt"

# Whatever platform the environment names, the command line draws offscreen.
for plataforma in xcb wayland "" no-existe "xcb:display=:99"; do
    estado=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$plataforma" "$cli" --lienzo 1600x1000 \
        --png "$dir/p.png" > "$dir/p.txt" 2> "$dir/p.err" || estado=$?
    [ "$estado" = 0 ] || falla "QT_QPA_PLATFORM='$plataforma': exit $estado: $(cat "$dir/p.err")"
    cmp -s "$dir/p.png" "$dir/ref.png" || falla "QT_QPA_PLATFORM='$plataforma': another picture"
    cmp -s "$dir/p.txt" "$dir/ref.txt" || falla "QT_QPA_PLATFORM='$plataforma': other results"
done

# Pipes get the whole stream, far beyond a pipe's buffer: "-", /dev/stdout and a FIFO.
for salida in "--dxf ref.dxf" "--svg ref.svg" "--plantilla ref-t.pdf" "--png ref.png"; do
    opcion=${salida% *}
    ref="$dir/${salida#* }"
    tam=$(wc -c < "$ref")
    [ "$tam" -gt 65536 ] || falla "$opcion: $tam bytes do not fill a pipe"
    n=$("$cli" --lienzo 1600x1000 $opcion - | wc -c)
    [ "$n" = "$tam" ] || falla "$opcion -: $n bytes of $tam"
    n=$("$cli" --lienzo 1600x1000 $opcion /dev/stdout | tail -c +1 | wc -c)
    # /dev/stdout is the pipe itself: the three results come first
    [ "$n" = $((tam + $(wc -c < "$dir/ref.txt"))) ] || falla "$opcion /dev/stdout: $n bytes"
    rm -f "$dir/fifo"
    mkfifo "$dir/fifo"
    cat "$dir/fifo" > "$dir/leido" &
    "$cli" --lienzo 1600x1000 $opcion "$dir/fifo" > /dev/null
    wait
    case $opcion in
        --plantilla) [ "$(wc -c < "$dir/leido")" = "$tam" ] || falla "$opcion into a FIFO: cut" ;;
        *) cmp -s "$dir/leido" "$ref" || falla "$opcion into a FIFO: not the same bytes" ;;
    esac
    [ -p "$dir/fifo" ] || falla "$opcion: the FIFO was replaced"
done

# No fonts on the machine: the same picture, and the page still has its words.
mkdir "$dir/cache"
cat > "$dir/vacio.conf" <<FIN
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$dir/cache</cachedir></fontconfig>
FIN
FONTCONFIG_FILE="$dir/vacio.conf" "$cli" --lienzo 1600x1000 --png "$dir/sf.png" --pdf "$dir/sf.pdf" \
    --plantilla "$dir/sf-t.pdf" > /dev/null
cmp -s "$dir/sf.png" "$dir/ref.png" || falla "without fonts the picture changes"
pdftotext "$dir/sf.pdf" - | grep -q "ORVANTO v1.2" || falla "without fonts the page has no words"
pdftotext "$dir/sf-t.pdf" - | grep -q "fila" || falla "without fonts the template has no words"
pdffonts "$dir/sf.pdf" | grep -q DejaVuSans || falla "the page does not carry DejaVu Sans"
echo ok
