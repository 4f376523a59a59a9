#!/usr/bin/env bash
# Runs the benchmarks and prints the Google Benchmark table.
set -euo pipefail
BUILD=${1:-build}
export QT_QPA_PLATFORM=offscreen LC_ALL=C
exec "$BUILD/bench/bench_orvanto" --benchmark_counters_tabular=true "${@:2}"
