#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs both fuzzers for a bounded time from their seeds and dictionaries; fails on any
# finding. fuzz_sol gets most of the time: it draws every target. The report says how far the
# inputs went past the 504-byte record and which routines only those bytes reach were run; it
# fails unless all of them were.
set -euo pipefail
BUILD=${1:-build-fuzz}
SECONDS_MAX=${2:-60}
SECONDS_ORDEN=$(( SECONDS_MAX / 4 > 5 ? SECONDS_MAX / 4 : 5 ))
SECONDS_SOL=$(( SECONDS_MAX - SECONDS_ORDEN > 5 ? SECONDS_MAX - SECONDS_ORDEN : 5 ))
TRABAJO=$(mktemp -d)
trap 'rm -rf "$TRABAJO"' EXIT
mkdir "$TRABAJO/sol" "$TRABAJO/orden"
cp tests/fuzz/semillas/* "$TRABAJO/sol"/
cp tests/fuzz/ordenes/* "$TRABAJO/orden"/
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

falla() {
  echo "The fuzzer $1 found a fault (exit $2):"
  tail -n 80 "$3"
  exit 1
}

estado=0
"$BUILD/fuzz_sol" -max_total_time="$SECONDS_SOL" -rss_limit_mb=4096 -timeout=20 -max_len=640 \
  -dict=tests/fuzz/sol.dict -print_final_stats=1 -print_coverage=1 -artifact_prefix="$BUILD/" "$TRABAJO/sol" >"$BUILD/fuzz.log" 2>&1 || estado=$?
[ "$estado" -eq 0 ] || falla fuzz_sol "$estado" "$BUILD/fuzz.log"
estado=0
"$BUILD/fuzz_orden" -max_total_time="$SECONDS_ORDEN" -rss_limit_mb=2048 -timeout=10 -max_len=1024 \
  -dict=tests/fuzz/orden.dict -print_final_stats=1 -artifact_prefix="$BUILD/" "$TRABAJO/orden" >"$BUILD/fuzz-orden.log" 2>&1 || estado=$?
[ "$estado" -eq 0 ] || falla fuzz_orden "$estado" "$BUILD/fuzz-orden.log"

for log in "$BUILD/fuzz.log" "$BUILD/fuzz-orden.log"; do
  echo "$(basename "$log"):"
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
done
# Coverage past the record: inputs longer than 504 bytes, and the routines that only they reach:
# the page and template printers the harness's option bytes choose, the world block's decoder
# with its checksum and readers, the zone check, and the southern, zone and meridian designs.
largos=$(find "$TRABAJO/sol" -type f -size +504c | wc -l)
todos=$(find "$TRABAJO/sol" -type f | wc -l)
echo "fuzz_sol corpus: $todos inputs, $largos longer than the 504-byte record"
rutinas=(PaginaEnPdf ImprimePdfEnMemoria PdfCompleto PlantillaPdf TLienzoPintor::Texto
         DecodificaBloqueMundo "::Crc" "::Lee16" "::Lee32" EsZonaConocida TextoRelojMundo
         CaminoSur CaminoZona CaminoMeridiano)
cubiertas=0
for rutina in "${rutinas[@]}"; do
  linea=$(grep -E "^COVERED_FUNC: .* [^ ]*${rutina}[(\[]" "$BUILD/fuzz.log" | head -n 1 || true)
  if [ -n "$linea" ]; then
    echo "  reached: $rutina ($(echo "$linea" | grep -oE 'edges: [0-9]+/[0-9]+'))"
    cubiertas=$((cubiertas + 1))
  else
    echo "  NOT reached: $rutina"
  fi
done
[ "$largos" -gt 0 ] && [ "$cubiertas" -eq "${#rutinas[@]}" ] || { echo "the fuzzer did not reach every routine past the record"; exit 1; }
echo "fuzz: no findings in ${SECONDS_MAX} s"
