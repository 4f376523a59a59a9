#!/usr/bin/env bash
# Runs the .sol fuzzer for a bounded time from the seed designs; fails on any finding.
set -euo pipefail
BUILD=${1:-build-fuzz}
SECONDS_MAX=${2:-60}
CORPUS=$(mktemp -d)
trap 'rm -rf "$CORPUS"' EXIT
cp tests/fuzz/semillas/* "$CORPUS"/
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
estado=0
"$BUILD/fuzz_sol" -max_total_time="$SECONDS_MAX" -rss_limit_mb=4096 -timeout=20 \
  -print_final_stats=1 "$CORPUS" >"$BUILD/fuzz.log" 2>&1 || estado=$?
grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|INFO: seed corpus)' "$BUILD/fuzz.log" || true
if [ "$estado" -ne 0 ]; then
  echo "The fuzzer found a fault (exit $estado):"
  tail -n 80 "$BUILD/fuzz.log"
  exit 1
fi
echo "fuzz: no findings in ${SECONDS_MAX} s"
