#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs as a terminal meets them: `orvanto --help` and `--version` answer and exit 0
# without any display, in the environment's language; orvanto-cli's help follows it too; a
# reader that closes the pipe early ends orvanto-cli quietly.
#   opciones.sh ORVANTO ORVANTO_CLI
set -u
orvanto=$1 cli=$2
falla() { echo "FAIL: $*" >&2; exit 1; }
sin=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)

salida=$("${sin[@]}" "$orvanto" --version 2>/tmp/orvanto-opciones-$$) || falla "orvanto --version exits $?"
[ "$salida" = "$("$cli" --version | sed 's/^orvanto-cli/orvanto/')" ] || falla "orvanto --version says \"$salida\""
[ ! -s /tmp/orvanto-opciones-$$ ] || falla "orvanto --version wrote: $(cat /tmp/orvanto-opciones-$$)"
rm -f /tmp/orvanto-opciones-$$

for caso in "en_US.UTF-8:Usage: orvanto [FILE.sol]" "es_ES.UTF-8:Uso: orvanto [FICHERO.sol]" "C:Usage: orvanto [FILE.sol]"; do
  lang=${caso%%:*} esperado=${caso#*:}
  salida=$("${sin[@]}" -u LANGUAGE LC_ALL= LANG="$lang" "$orvanto" --help) || falla "orvanto --help ($lang) exits $?"
  [ "$(head -1 <<<"$salida")" = "$esperado" ] || falla "orvanto --help ($lang) begins \"$(head -1 <<<"$salida")\""
  salida=$(env -u LANGUAGE LC_ALL= LANG="$lang" "$cli" --help) || falla "orvanto-cli --help ($lang) exits $?"
  [ "$(head -1 <<<"$salida" | cut -d' ' -f1)" = "$(cut -d' ' -f1 <<<"$esperado")" ] ||
    falla "orvanto-cli --help ($lang) begins \"$(head -1 <<<"$salida")\""
done

# the wall tool runs without an application object, and still speaks the user's language
for caso in "en:Cannot read" "es:No se puede leer"; do
  mensaje=$(LANGUAGE=${caso%%:*} "$cli" --pared /no/existe.csv 2>&1 >/dev/null)
  grep -q "^${caso#*:} \"/no/existe.csv\"" <<<"$mensaje" || falla "--pared (${caso%%:*}) said: $mensaje"
done

# the machine-readable lines are the same in both languages
en=$(LANGUAGE=en "$cli" EdLatitudUni=40 --sombra 2026-06-21T15:00)
es=$(LANGUAGE=es "$cli" EdLatitudUni=40 --sombra 2026-06-21T15:00)
[ "$en" = "$es" ] || falla "the results differ between languages: $en / $es"
grep -q '^sombra ' <<<"$en" || falla "no sombra line: $en"

# `orvanto-cli --dxf - | head` ends quietly: no message, killed by the closed pipe as cat is
errores=$(mktemp)
"$cli" --dxf - 2>"$errores" | head -c 100 >/dev/null
estados=("${PIPESTATUS[@]}")
[ ! -s "$errores" ] || falla "a closed pipe gave the message: $(cat "$errores")"
rm -f "$errores"
[ "${estados[0]}" -eq 141 ] || falla "a closed pipe ended orvanto-cli with status ${estados[0]}"
echo "options, languages and pipes: all checks passed"
