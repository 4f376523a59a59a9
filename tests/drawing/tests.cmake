# SPDX-License-Identifier: GPL-3.0-or-later
# The DXF test reads the program's files back with dxflib (no pkg-config on a fresh machine).
if(TARGET drawing_test_DXF)
  target_include_directories(drawing_test_DXF PRIVATE /usr/include/dxflib)
  target_link_libraries(drawing_test_DXF PRIVATE dxflib)
endif()

# The command line's PDF, PNG and DXF outputs, read with poppler and ImageMagick.
add_test(NAME drawing_salidas_cli
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/drawing/salidas_cli.sh $<TARGET_FILE:orvanto-cli>)
set_tests_properties(drawing_salidas_cli PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 120)

# The workshop DXF read by ezdxf, GDAL and LibreCAD, each vertex checked against the SVG.
# Debian's own Python: the one that has ezdxf (python3-ezdxf).
add_test(NAME drawing_taller_dxf
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/drawing/taller_dxf.py $<TARGET_FILE:orvanto-cli> ${CMAKE_SOURCE_DIR})
set_tests_properties(drawing_taller_dxf PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 300)

# The style's cut template measured on its rendered page against a model of the style.
add_test(NAME drawing_modelo_stl
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/drawing/modelo_stl.py $<TARGET_FILE:orvanto-cli>)
set_tests_properties(drawing_modelo_stl PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 300)

add_test(NAME drawing_estilo_medido
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/drawing/estilo_medido.py $<TARGET_FILE:orvanto-cli>)
set_tests_properties(drawing_estilo_medido PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 300)

# The analemmatic workshop DXF read back with dxflib.
if(TARGET drawing_test_TallerAnalematico)
  target_include_directories(drawing_test_TallerAnalematico PRIVATE /usr/include/dxflib)
  target_link_libraries(drawing_test_TallerAnalematico PRIVATE dxflib)
endif()

# No include or call loop between the drawing's files.
add_test(NAME drawing_sin_ciclos
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/drawing/ciclos_dibujo.py $<TARGET_FILE:orvanto_drawing> ${CMAKE_SOURCE_DIR}/src/drawing)
set_tests_properties(drawing_sin_ciclos PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 60)
