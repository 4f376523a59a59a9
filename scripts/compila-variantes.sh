#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with GCC and with clang in Debug, RelWithDebInfo and Release, each in its
# own folder, and fails on any compiler warning: scripts/compila-variantes.sh [JOBS]
# A compiler's optimiser finds different false positives at each level; this shows them all.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
fallos=0
for compilador in gcc clang; do
  case $compilador in
    gcc) cc=gcc; cxx=g++ ;;
    clang) cc=clang; cxx=clang++ ;;
  esac
  for tipo in Debug RelWithDebInfo Release; do
    carpeta="build-variantes/$compilador-$tipo"
    echo "== $compilador $tipo"
    CC=$cc CXX=$cxx cmake -S . -B "$carpeta" -DCMAKE_BUILD_TYPE=$tipo -DORVANTO_WERROR=ON >/dev/null
    registro="$carpeta/compilacion.log"
    if ! cmake --build "$carpeta" -j "$jobs" > "$registro" 2>&1; then
      grep -E 'error' "$registro" | head -20
      echo "FAIL: $compilador $tipo does not build"
      exit 1
    fi
    if grep -E 'warning:' "$registro"; then
      echo "FAIL: $compilador $tipo warns"
      fallos=$((fallos + 1))
    fi
  done
done
[ "$fallos" -eq 0 ] || exit 1
echo "all six builds passed without a warning"
