#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes resources/mapa.png, the location map's picture: 400 x 286 pixels, 16 colours,
# 11.2 W to 6 E and 35.5 N to 44.5 N, linear in both axes (a plain longitude/latitude grid),
# from the GSHHG coastlines and borders that Debian ships with GMT.
# Needs: apt-get install gmt gmt-gshhg-low gmt-dcw ghostscript imagemagick
# With --mundo it makes resources/mapa-mundo.png instead, the map's world view: 720 x 360
# pixels, 180 W to 180 E and 90 N to 90 S, linear in both axes (half a degree per pixel), with
# the meridians of whole hours (every 15 degrees) and the parallels every 15 degrees; the
# window draws the cities of the tz database itself.
# The build does not run this script; the pictures it makes are committed.
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
mundo=0
if [ "${1:-}" = "--mundo" ]; then
  mundo=1
  shift
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if [ "$mundo" = 1 ]; then
  salida="${1:-$raiz/resources/mapa-mundo.png}"
  cd "$tmp"
  R=-180/180/-90/90
  J=X7.2i/3.6i        # 100 dpi below: exactly 720 x 360 pixels
  comun=(--PS_MEDIA=7.2ix3.6i --PS_PAGE_ORIENTATION=portrait --MAP_FRAME_PEN=0p,white
         --MAP_GRID_PEN_PRIMARY=0.35p,170/190/215)
  {
    # Land, then the grid over the sea only where it shows, then the coasts on top.
    gmt pscoast -R$R -J$J -Xa0 -Ya0 -Dl -A5000/0/1 -G222/206/150 -S150/190/225 -K "${comun[@]}"
    gmt psbasemap -R$R -J$J -Xa0 -Ya0 -Bxg15 -Byg15 -B+n -O -K "${comun[@]}"
    gmt pscoast -R$R -J$J -Xa0 -Ya0 -Dl -A5000/0/1 -W1/0.4p,60/50/30 -N1/0.3p,150/60/60 -O "${comun[@]}"
  } > mundo.ps
  gmt psconvert mundo.ps -Tg -E100 -Fmundo
  convert mundo.png -dither None -colors 16 -define png:color-type=3 PNG8:"$salida"
  identify "$salida"
  exit 0
fi

salida="${1:-$raiz/resources/mapa.png}"
cd "$tmp"

R=-11.2/6/35.5/44.5
J=X4i/2.86i           # 100 dpi below: exactly 400 x 286 pixels
comun=(--PS_MEDIA=4ix2.86i --PS_PAGE_ORIENTATION=portrait --PS_CHAR_ENCODING=ISOLatin1+
       --FONT_ANNOT_PRIMARY=7p,Helvetica-Bold,black)

# The cities at their real positions (the map window stores the same ones).
# longitude, latitude, justification of the name, name (ISO Latin-1 octal escapes)
cat > ciudades.txt <<'FIN'
-1.8585 38.9943 ML Albacete
-0.4810 38.3452 ML Alicante
 2.1686 41.3874 ML Barcelona
-2.9350 43.2630 ML Bilbao
-3.5986 37.1773 ML Granada
-9.1393 38.7223 MR Lisboa
-8.4115 43.3623 MR La Coru\361a
-3.7038 40.4168 ML Madrid
-5.9845 37.3891 MR Sevilla
-0.3763 39.4699 ML Valencia
-4.7245 41.6523 ML Valladolid
-8.7207 42.2406 MR Vigo
-0.8891 41.6488 ML Zaragoza
FIN

awk '{ printf "%s %s\n", $1, $2 }' ciudades.txt > puntos.txt
awk '{ d = ($3 == "ML") ? 0.2 : -0.2; nombre = $4; for (i = 5; i <= NF; i++) nombre = nombre " " $i;
       printf "%.6f %s %s %s\n", $1 + d, $2, $3, nombre }' ciudades.txt > nombres.txt

{
  gmt pscoast -R$R -J$J -Xa0 -Ya0 -Dl -A0/0/1 -G222/206/150 -S150/190/225 \
      -W1/0.5p,60/50/30 -I1/0.8p,60/110/200 -I2/0.6p,60/110/200 -N1/0.6p,170/30/30,- -K "${comun[@]}"
  gmt psxy puntos.txt -R$R -J$J -Xa0 -Ya0 -Sc0.055i -G200/0/0 -W0.5p,black -O -K "${comun[@]}"
  gmt pstext nombres.txt -R$R -J$J -Xa0 -Ya0 -F+j+f7p,Helvetica-Bold,black=~1.2p,250/245/225 -O "${comun[@]}"
} > mapa.ps

gmt psconvert mapa.ps -Tg -E100 -Fmapa
# 16 colours, no dithering, so the picture stays a small indexed bitmap.
convert mapa.png -dither None -colors 16 -define png:color-type=3 PNG8:"$salida"
identify "$salida"
