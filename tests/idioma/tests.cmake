# SPDX-License-Identifier: GPL-3.0-or-later
# Every text of the sources has its English in traducciones/orvanto_en.ts.
add_test(NAME idioma_catalogo
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/idioma/catalogo.sh ${ORVANTO_LUPDATE} ${CMAKE_SOURCE_DIR}/src ${ORVANTO_TS})
set_tests_properties(idioma_catalogo PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 120)
