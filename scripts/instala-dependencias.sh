#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever a fresh Debian 12 machine lacks, for one purpose and
# the ones it builds on. Does nothing when everything is already there.
#
#   scripts/instala-dependencias.sh [programa|pruebas|ci|captura]...
#
#   programa  build and run the program (make run)                     ~60 packages, ~200 MB
#   pruebas   programa, plus what the tests read and check with (make test)
#   ci        pruebas, plus CI's extra steps: sanitizers, fuzzers, the installation and
#             package checks (make test-sanitizers, fuzz, install-check)
#   captura   pruebas, plus screenshots of real windows (scripts/captura*.sh)
# Without an argument: pruebas.
set -euo pipefail

PROGRAMA=(
  build-essential cmake make pkgconf
  qt6-base-dev
  # the catalogues: lupdate and lrelease, and the CMake functions that run them
  qt6-l10n-tools qt6-tools-dev
  # the .sol block's checksum; the tz database's zones and principal places
  zlib1g-dev tzdata
  # the sun's accurate position
  liberfa-dev
  # the command line's PNG, written at zlib's fastest level
  libpng-dev
  # the workshop DXF is written with dxflib
  libdxflib-dev
  # the printable model: Clipper for the grooves' outlines, CGAL to triangulate the face
  libpolyclipping-dev libcgal-dev
  # the compass tool's magnetic declination: the World Magnetic Model read by GeographicLib
  libgeographiclib-dev
  # DejaVu Sans (the drawings) and DejaVu Sans Condensed (the parameter window's tabs) are
  # compiled into the program from these; the windows' own letters come from the core set
  fonts-dejavu-core fonts-dejavu-extra
  # Qt's own Spanish for the standard dialogs (the program loads qtbase_es)
  qt6-translations-l10n
)

PRUEBAS=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # the tests hold the sun against a second, independent ephemeris
  libnova-dev
  # the tests read the program's PDF, PNG and DXF files with other programs' readers
  poppler-utils imagemagick python3-ezdxf gdal-bin librecad
  # the printable model's mesh checked by the STL library's own tool
  admesh
  # fonts an ordinary desktop has (ghostscript pulls in the first): the window tests must
  # pass with them installed too
  fonts-urw-base35 fonts-liberation
  # the wall tool under a real window manager, openbox on Xvfb (tests/shell/gestor_ventanas.sh)
  xvfb xauth openbox
)

CI=(
  # fuzzing and the sanitizer runs
  clang libfuzzer-14-dev libclang-rt-14-dev
  # the installation check: desktop entry, file type, metadata, manual pages, the .deb
  desktop-file-utils shared-mime-info libxml2-utils appstream man-db file dpkg-dev lintian
  # the desktop side of that check (xdg-open of a design), and the icon's PNG sizes
  xdg-utils libfile-mimeinfo-perl librsvg2-bin
)

CAPTURA=(
  # screenshots of real windows under a window manager (scripts/captura.sh)
  xvfb xauth x11-apps openbox
  # the menus and buttons clicked in those screenshots
  xdotool
  xdg-utils libfile-mimeinfo-perl
)

[ $# -gt 0 ] || set -- pruebas
PAQUETES=()
for proposito in "$@"; do
  case "$proposito" in
    programa) PAQUETES+=("${PROGRAMA[@]}") ;;
    pruebas) PAQUETES+=("${PROGRAMA[@]}" "${PRUEBAS[@]}") ;;
    ci) PAQUETES+=("${PROGRAMA[@]}" "${PRUEBAS[@]}" "${CI[@]}") ;;
    captura) PAQUETES+=("${PROGRAMA[@]}" "${PRUEBAS[@]}" "${CAPTURA[@]}") ;;
    *) echo "instala-dependencias: unknown purpose '$proposito' (programa, pruebas, ci, captura)" >&2; exit 64 ;;
  esac
done

faltan=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    case " ${faltan[*]} " in *" $p "*) ;; *) faltan+=("$p") ;; esac
  fi
done

if [ ${#faltan[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${faltan[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
  else
    echo "These Debian packages are missing and this user cannot install them: ${faltan[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${faltan[@]}"
