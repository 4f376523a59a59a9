# SPDX-License-Identifier: GPL-3.0-or-later
# The program's languages: Spanish in the sources, English in traducciones/orvanto_en.ts.
# lrelease builds the catalogue at build time and it is compiled into orvanto_idioma, which
# both front ends link. `cmake --build build --target traducciones` runs lupdate over the
# sources to bring the .ts up to date (new texts appear there as unfinished).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(ORVANTO_TS ${CMAKE_SOURCE_DIR}/traducciones/orvanto_en.ts)
set(ORVANTO_QM_DIR ${CMAKE_BINARY_DIR}/traducciones)
set(ORVANTO_QM ${ORVANTO_QM_DIR}/orvanto_en.qm)
get_target_property(ORVANTO_LRELEASE Qt6::lrelease IMPORTED_LOCATION)
get_target_property(ORVANTO_LUPDATE Qt6::lupdate IMPORTED_LOCATION)
add_custom_command(OUTPUT ${ORVANTO_QM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANTO_QM_DIR}
  COMMAND ${ORVANTO_LRELEASE} -silent ${ORVANTO_TS} -qm ${ORVANTO_QM}
  DEPENDS ${ORVANTO_TS} VERBATIM)
file(WRITE ${ORVANTO_QM_DIR}/traducciones.qrc.in
  "<RCC>\n  <qresource prefix=\"/traducciones\">\n    <file>orvanto_en.qm</file>\n  </qresource>\n</RCC>\n")
configure_file(${ORVANTO_QM_DIR}/traducciones.qrc.in ${ORVANTO_QM_DIR}/traducciones.qrc COPYONLY)
set_source_files_properties(${ORVANTO_QM} PROPERTIES GENERATED TRUE)

file(GLOB IDIOMA_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/idioma/*.cpp)
add_library(orvanto_idioma STATIC ${IDIOMA_SRC} ${ORVANTO_QM_DIR}/traducciones.qrc ${ORVANTO_QM})
target_include_directories(orvanto_idioma PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(orvanto_idioma PUBLIC Qt6::Core)
target_compile_options(orvanto_idioma PRIVATE ${ORVANTO_CORE_WARNINGS})
set_property(SOURCE ${ORVANTO_QM_DIR}/traducciones.qrc PROPERTY AUTORCC_OPTIONS "--no-compress")

target_link_libraries(orvanto_clilib PUBLIC orvanto_idioma)
if(TARGET orvanto_windows)
  target_link_libraries(orvanto_windows PUBLIC orvanto_idioma)
endif()
if(TARGET orvanto_drawing)
  get_target_property(ORVANTO_DRAWING_TIPO2 orvanto_drawing TYPE)
  if(NOT ORVANTO_DRAWING_TIPO2 STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(orvanto_drawing PUBLIC orvanto_idioma)
  endif()
endif()

# The catalogue brought up to date with the sources: every text in tr() appears, texts no
# longer used go, and no line numbers are kept (they would change with every edit).
add_custom_target(traducciones
  COMMAND ${ORVANTO_LUPDATE} -silent -locations none -no-obsolete -source-language es -target-language en
          ${CMAKE_SOURCE_DIR}/src -ts ${ORVANTO_TS}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
