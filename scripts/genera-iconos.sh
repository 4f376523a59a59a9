#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes for the desktop from desktop/orvanto.svg (needs librsvg2-bin).
# Run by hand when the SVG changes; the PNGs are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
for n in 16 22 24 32 48 64 128 256; do
  mkdir -p "desktop/iconos/${n}x${n}"
  rsvg-convert -w "$n" -h "$n" desktop/orvanto.svg -o "desktop/iconos/${n}x${n}/orvanto.png"
done
