#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
#   limites_cli.sh ORVANTO-CLI [ORVANTO]
# The command line under the limits of a batch job, as an ordinary user (nobody when run as
# root): no threads, a file-size limit, few open files. Every run ends, with the outputs of an
# unlimited run or with status 3 and its reason, and every old file stays whole.
set -eu
cli="$1"
gui="${2:-}"
dir=$(mktemp -d)
trap 'umount "$dir/lleno" "$dir/tmp-lleno" 2>/dev/null || true; rm -rf "$dir"' EXIT
falla() { echo "$*"; exit 1; }
chmod 755 "$dir"
if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$dir"
    # nor the build: the programs go along too
    cp "$cli" "$dir/orvanto-cli.prueba" && cli="$dir/orvanto-cli.prueba"
    if [ -n "$gui" ]; then cp "$gui" "$dir/orvanto.prueba" && gui="$dir/orvanto.prueba"; fi
    chmod a+rx "$dir"/*.prueba
    usuario() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
else
    usuario() { "$@"; }
fi
# Runs the command line under the limit, as the user, with a bound on the wait.
limitado() {
    local limite="$1"
    shift
    # Only the three standard descriptors go with it, whatever the test runner left open.
    usuario timeout 120 bash -c 'for f in /proc/$$/fd/*; do n=${f##*/}; [ "$n" -gt 2 ] && eval "exec $n>&-"; done
        ulimit '"$limite"' && exec "$@"' orvanto-cli "$cli" "$@"
}
# The designs go with the test into its folder: the user it runs as may not reach the checkout
# (a root's clone under /root, mode 700).
ejemplos="$dir/ejemplos"
mkdir "$ejemplos"
cp "$(dirname "$0")"/../../examples/*.sol "$ejemplos/"
chmod -R a+rX "$ejemplos"
# A sanitizer's run needs its own threads (the leak check at exit) and terabytes of address
# space: under it, no leak check in the limited runs, and no address-space limit at all.
sanitizado=no
if nm -D "$cli" 2>/dev/null | grep -q '__asan_init\|__tsan_init\|__ubsan_handle'; then
    sanitizado=si
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi

usuario "$cli" --abre "$ejemplos/sydney.sol" --lienzo 800x600 --png "$dir/ref.png" --sombra 2026-12-21T12:00 \
    > "$dir/ref.txt"

# No thread can start: the drawing is made all the same.
estado=0
limitado "-u 1" --abre "$ejemplos/sydney.sol" --lienzo 800x600 --png "$dir/u.png" --sombra 2026-12-21T12:00 \
    > "$dir/u.txt" 2> "$dir/u.err" || estado=$?
[ "$estado" = 0 ] || falla "ulimit -u 1: exit $estado: $(cat "$dir/u.err")"
cmp -s "$dir/u.png" "$dir/ref.png" || falla "ulimit -u 1: another picture"
cmp -s "$dir/u.txt" "$dir/ref.txt" || falla "ulimit -u 1: other results"

# The windows under the same limit: a display connection needs a thread of its own, so the
# program says why it cannot open instead of waiting unseen for ever.
if [ -n "$gui" ]; then
    estado=0
    usuario timeout 60 env QT_QPA_PLATFORM=xcb DISPLAY=:99 bash -c 'ulimit -u 1 && exec "$0"' "$gui" \
        > /dev/null 2> "$dir/g.err" || estado=$?
    [ "$estado" = 3 ] && grep -q "no deja crear hilos" "$dir/g.err" ||
        falla "ulimit -u 1, the windows: exit $estado: $(cat "$dir/g.err")"
fi

# A file-size limit below every output (20 KiB; 8 KiB for the style's SVG, none at all for a
# design): status 3 naming the file and the reason; the old file whole under both its names,
# nothing beside it. A new file is not left either.
for salida in --dxf --pdf --png --plantilla --svg --cad --estilo:pdf --estilo:svg --guarda; do
    limite=20
    case "$salida" in --estilo:svg) limite=8 ;; --guarda) limite=0 ;; esac
    opcion=${salida%%:*}
    fin=
    [ "$salida" = --estilo:svg ] && fin=.svg
    for enlazado in no si; do
        d="$dir/f${salida#--}$enlazado"
        usuario mkdir "$d"
        printf 'antiguo contenido\n' > "$d/a$fin"
        chown --reference="$dir" "$d/a$fin"
        [ "$enlazado" = si ] && usuario ln "$d/a$fin" "$d/b"
        # the messages through a pipe: under no limit at all a file could not take them
        limitado "-f $limite" --lienzo 1600x1000 $opcion "$d/a$fin" 2>&1 > /dev/null | cat > "$d.err"
        estado=${PIPESTATUS[0]}
        [ "$estado" = 3 ] || falla "ulimit -f, $salida, link $enlazado: exit $estado: $(cat "$d.err")"
        grep -F "$d/a$fin" "$d.err" | grep -q "Fichero demasiado grande" || falla "$salida: message $(cat "$d.err")"
        [ "$(cat "$d/a$fin")" = "antiguo contenido" ] || falla "ulimit -f, $salida, link $enlazado: the old file changed"
        if [ "$enlazado" = si ]; then
            [ "$(cat "$d/b")" = "antiguo contenido" ] || falla "ulimit -f, $salida: the other name changed"
            [ "$(ls -A "$d")" = "$(printf 'a%s\nb' "$fin")" ] || falla "ulimit -f, $salida: left $(ls -A "$d")"
        else
            [ "$(ls -A "$d")" = "a$fin" ] || falla "ulimit -f, $salida: left $(ls -A "$d")"
        fi
        limitado "-f $limite" --lienzo 1600x1000 $opcion "$d/nuevo$fin" 2>&1 > /dev/null | cat > "$d.err"
        estado=${PIPESTATUS[0]}
        [ "$estado" = 3 ] && [ ! -e "$d/nuevo$fin" ] || falla "ulimit -f, new file by $salida: exit $estado"
    done
done
# A ".svg" name makes the style's template an SVG drawing.
[ "$(head -c 5 "$dir/festilo:svgno/a.svg")" = antig ] || falla "the style's SVG case wrote nothing"

# The temporary folder plays no part in any output: one the user cannot write (and, as root,
# one that is full) changes nothing, and nothing is left in it, even by a run that is killed.
todas() {
    local d="$1"
    echo "--abre $ejemplos/sydney.sol --lienzo 640x400 --png $d/o.png --pdf $d/o.pdf --dxf $d/o.dxf
          --plantilla $d/o-p.pdf --svg $d/o.svg --cad $d/o-c.dxf --estilo $d/o-e.pdf --estilo $d/o-e.svg
          --guarda $d/o.sol"
}
usuario mkdir "$dir/ref-todas" "$dir/tmp-todas" "$dir/sin-tmp" "$dir/run"
chmod 700 "$dir/run"
# Qt's own runtime folder would default to one in the temporary folder.
export XDG_RUNTIME_DIR="$dir/run"
usuario $cli $(todas "$dir/ref-todas") > /dev/null
chmod 555 "$dir/sin-tmp"
comprueba_tmp() {
    local que="$1" tmp="$2" antes
    antes=$(ls -A "$tmp")
    estado=0
    usuario env TMPDIR="$tmp" $cli $(todas "$dir/tmp-todas") > /dev/null 2> "$dir/tmp.err" || estado=$?
    [ "$estado" = 0 ] || falla "$que: exit $estado: $(cat "$dir/tmp.err")"
    for f in "$dir/ref-todas"/*; do
        case "$f" in *.pdf) continue ;; esac  # each PDF has the time it was made
        cmp -s "$f" "$dir/tmp-todas/${f##*/}" || falla "$que: another ${f##*/}"
    done
    [ "$(ls -A "$tmp")" = "$antes" ] || falla "$que: left $(ls -A "$tmp")"
    for senal in 0.05 0.15 0.3 0.6; do
        usuario env TMPDIR="$tmp" timeout -s KILL $senal $cli $(todas "$dir/tmp-todas") > /dev/null 2>&1 || true
        [ "$(ls -A "$tmp")" = "$antes" ] || falla "$que, killed after $senal s: left $(ls -A "$tmp")"
    done
}
comprueba_tmp "a temporary folder the user cannot write" "$dir/sin-tmp"
mkdir "$dir/tmp-lleno"
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=64k tmpfs "$dir/tmp-lleno" 2>/dev/null; then
    chmod 1777 "$dir/tmp-lleno"
    head -c 100000 /dev/zero > "$dir/tmp-lleno/relleno" 2>/dev/null || true
    comprueba_tmp "a full temporary folder" "$dir/tmp-lleno"
    umount "$dir/tmp-lleno"
else
    echo "skipped: the full temporary folder, which needs a small file system mounted as root"
fi

# A full disk, where a small file system can be made (as root): the same as the size limit.
mkdir "$dir/lleno"
if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=256k tmpfs "$dir/lleno" 2>/dev/null; then
    d="$dir/lleno"
    chown 65534:65534 "$d"
    usuario sh -c "echo antiguo > '$d/a'; ln '$d/a' '$d/b'; echo antiguo > '$d/c'; head -c 150000 /dev/zero > '$d/relleno'"
    for f in a c nuevo; do
        estado=0
        usuario "$cli" --lienzo 1600x1000 --dxf "$d/$f" > /dev/null 2> "$d.err" || estado=$?
        [ "$estado" = 3 ] && grep -q "\"$d/$f\": No queda espacio en el dispositivo" "$d.err" ||
            falla "full disk, $f: exit $estado: $(cat "$d.err")"
    done
    [ "$(cat "$d/a" "$d/b" "$d/c")" = "$(printf 'antiguo\nantiguo\nantiguo')" ] || falla "full disk: an old file changed"
    [ "$(ls -A "$d" | tr '\n' ' ')" = "a b c relleno " ] || falla "full disk: left $(ls -A "$d")"
    umount "$d"
else
    echo "skipped: the full disk, which needs a small file system mounted as root"
fi

# Too few files to load the drawing system: status 3 and a message, no abort; the wall tool
# needs no drawing system at all.
# (A sanitizer needs descriptors of its own for its checks: not under it.)
if [ "$sanitizado" = si ]; then
    echo "skipped: too few files, under which a sanitizer's own checks fail"
else
    estado=0
    limitado "-n 4" --png "$dir/n.png" > /dev/null 2> "$dir/n.err" || estado=$?
    [ "$estado" = 3 ] && [ -s "$dir/n.err" ] || falla "ulimit -n 4: exit $estado: $(cat "$dir/n.err")"
    printf 'fecha,hora,zona,latitud,longitud,mu\n2026-03-20,12:00,+01:00,40.4,-3.7,90\n' > "$dir/p.csv"
    estado=0
    limitado "-n 4" --pared "$dir/p.csv" > "$dir/p.txt" 2> "$dir/p.err" || estado=$?
    [ "$estado" = 0 ] || falla "ulimit -n 4, --pared: exit $estado: $(cat "$dir/p.err")"
    [ "$(tail -n 1 "$dir/p.txt")" = "media: 30.03 E, dispersión: 0.00, observaciones: 1 de 1" ] ||
        falla "ulimit -n 4, --pared: $(cat "$dir/p.txt")"
fi

if [ "$sanitizado" = si ]; then
    echo "skipped: the address-space limit, which a sanitized program cannot start under"
else
    # The wall tool's memory does not grow with its file: 400 000 observations (17 MB, each
    # refused quickly: a time the clocks skipped) under a limit that a kept list of them passes.
    awk 'BEGIN { print "fecha,hora,zona,latitud,longitud,mu";
                 for (i = 0; i < 400000; i++) print "2026-03-29,02:30,Europe/Madrid,40.4,-3.7,90" }' > "$dir/grande.csv"
    estado=0
    limitado "-v 150000" --pared "$dir/grande.csv" > "$dir/g.txt" 2> "$dir/g.err" || estado=$?
    [ "$estado" = 1 ] || falla "--pared under ulimit -v: exit $estado: $(cat "$dir/g.err")"
    [ "$(tail -n 1 "$dir/g.txt")" = "media: ninguna observación aceptada, 0 de 400000" ] ||
        falla "--pared under ulimit -v: $(tail -n 1 "$dir/g.txt")"
    [ "$(grep -c 'no existe ese día' "$dir/g.txt")" = 400000 ] || falla "--pared under ulimit -v: lines missing"
    rm "$dir/grande.csv"
    # A 40 MB line under a memory limit below it: refused by the line's bound, status 1, its
    # number named and nothing of it echoed.
    { echo "fecha,hora,zona,latitud,longitud,mu"; head -c 40000000 /dev/zero | tr '\0' a; } > "$dir/largo.csv"
    estado=0
    # in English, as a user with an English locale reads it
    (LANGUAGE=en; export LANGUAGE; limitado "-v 100000" --pared "$dir/largo.csv") > /dev/null 2> "$dir/l.err" || estado=$?
    [ "$estado" = 1 ] && [ "$(cat "$dir/l.err")" = "$dir/largo.csv: line 2: it is too long (more than 1024 characters)" ] ||
        falla "--pared, a line beyond the memory: exit $estado: $(head -c 300 "$dir/l.err")"
fi
echo ok
