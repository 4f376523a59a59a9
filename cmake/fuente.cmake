# SPDX-License-Identifier: GPL-3.0-or-later
# The drawing's font, DejaVu Sans (fonts-dejavu-core), compiled into the drawing library.
find_file(ORVANTO_DEJAVU_SANS DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
  NO_DEFAULT_PATH REQUIRED)
set(ORVANTO_FUENTES_DIR ${CMAKE_BINARY_DIR}/fuentes)
configure_file(${ORVANTO_DEJAVU_SANS} ${ORVANTO_FUENTES_DIR}/DejaVuSans.ttf COPYONLY)
file(WRITE ${ORVANTO_FUENTES_DIR}/fuentes.qrc.in
  "<RCC>\n  <qresource prefix=\"/fuentes\">\n    <file>DejaVuSans.ttf</file>\n  </qresource>\n</RCC>\n")
configure_file(${ORVANTO_FUENTES_DIR}/fuentes.qrc.in ${ORVANTO_FUENTES_DIR}/fuentes.qrc COPYONLY)
target_sources(orvanto_drawing PRIVATE ${ORVANTO_FUENTES_DIR}/fuentes.qrc)
