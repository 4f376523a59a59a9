# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own letters, compiled in so that nothing depends on the fonts a machine happens
# to have: DejaVu Sans for the drawings (fonts-dejavu-core, in the drawing library) and DejaVu
# Sans Condensed for the parameter window's tab titles (fonts-dejavu-extra, in the windows).
set(ORVANTO_FUENTES_DIR ${CMAKE_BINARY_DIR}/fuentes)
function(orvanto_fuentes destino recurso)
  set(qrc "<RCC>\n  <qresource prefix=\"/fuentes\">\n")
  foreach(fichero ${ARGN})
    string(MAKE_C_IDENTIFIER ${fichero} var)
    find_file(ORVANTO_FUENTE_${var} ${fichero}
      PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
      NO_DEFAULT_PATH REQUIRED)
    configure_file(${ORVANTO_FUENTE_${var}} ${ORVANTO_FUENTES_DIR}/${fichero} COPYONLY)
    string(APPEND qrc "    <file>${fichero}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(WRITE ${ORVANTO_FUENTES_DIR}/${recurso}.qrc.in "${qrc}")
  configure_file(${ORVANTO_FUENTES_DIR}/${recurso}.qrc.in ${ORVANTO_FUENTES_DIR}/${recurso}.qrc COPYONLY)
  target_sources(${destino} PRIVATE ${ORVANTO_FUENTES_DIR}/${recurso}.qrc)
endfunction()
orvanto_fuentes(orvanto_drawing fuentes DejaVuSans.ttf)
if(TARGET orvanto_windows)
  orvanto_fuentes(orvanto_windows fuentes_ventanas DejaVuSansCondensed.ttf)
endif()
