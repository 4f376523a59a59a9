#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian's packages whatever a fresh Debian 12 machine lacks to build,
# test and look at Orvanto. Does nothing when everything is already there.
set -euo pipefail

PAQUETES=(
  build-essential cmake make pkgconf
  qt6-base-dev
  # the .sol block's checksum; the tz database's zones and principal places
  zlib1g-dev tzdata
  # the sun's accurate position for the wall-declination tool
  liberfa-dev
  # the tests hold that position against a second, independent ephemeris
  libnova-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # the tests read the program's PDF, PNG and DXF files with other programs' readers
  poppler-utils imagemagick libdxflib-dev
  # the workshop DXF is written with dxflib and read back by ezdxf, GDAL and LibreCAD
  python3-ezdxf gdal-bin librecad
  # fuzzing and the sanitizer runs
  clang libfuzzer-14-dev libclang-rt-14-dev
  # screenshots of real windows (scripts/captura.sh)
  xvfb xauth x11-apps
  # Qt's own Spanish for the standard dialogs (the program loads qtbase_es)
  qt6-translations-l10n
  # the installation check: desktop entry, file type, metadata, manual pages, the .deb
  desktop-file-utils shared-mime-info libxml2-utils appstream man-db file dpkg-dev lintian
  # the catalogues: lupdate and lrelease, and the CMake functions that run them
  qt6-l10n-tools qt6-tools-dev
  # a design opened by the desktop in the screenshots (xdg-open), and the icon's PNG sizes
  xdg-utils libfile-mimeinfo-perl librsvg2-bin
)

faltan=()
for p in "${PAQUETES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltan+=("$p")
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
