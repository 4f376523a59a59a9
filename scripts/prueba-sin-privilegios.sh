#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a build's test suite once as the unprivileged user nobody, as a build daemon would:
#   scripts/prueba-sin-privilegios.sh BUILD_FOLDER
# Root can write where nobody else can; a test that only fails for root's sake shows here.
# The build stays root's and read-only to nobody; CTest's own log and the settings the
# windows remember go to a folder of nobody's.
set -euo pipefail
build=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ]; then
  # already unprivileged: nothing to drop
  cd "$build" && exec ctest --output-on-failure -j "${JOBS:-2}"
fi
usuario=nobody
fuentes=$(cd "$(dirname "$0")/.." && pwd)
for f in "$build/CTestTestfile.cmake" "$fuentes/examples/ejemplo.sol"; do
  if ! runuser -u "$usuario" -- test -r "$f"; then
    echo "FAIL: $usuario cannot read $f: the folders above the build must be open to others (chmod o+rx)" >&2
    exit 1
  fi
done
propio=$(mktemp -d /tmp/orvanto-nobody-XXXXXX)
trap 'rm -rf "$propio"' EXIT
mkdir -p "$build/Testing"
chown -R "$usuario" "$propio" "$build/Testing"
# nobody's home does not exist, as on a build daemon; every folder the suite writes is under /tmp
runuser -u "$usuario" -- env TMPDIR=/tmp XDG_RUNTIME_DIR="$propio" \
  bash -c 'cd "$1" && ctest --output-on-failure -j "$2"' _ "$build" "${JOBS:-2}"
