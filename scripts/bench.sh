#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks and prints the Google Benchmark table: five repetitions of each, their
# median, and the ratios of the screen drawings to the per-segment replay from the same run.
set -euo pipefail
BUILD=${1:-build}
export QT_QPA_PLATFORM=offscreen LC_ALL=C
exec "$BUILD/bench/bench_orvanto" --benchmark_counters_tabular=true --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "${@:2}"
