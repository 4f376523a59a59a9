# SPDX-License-Identifier: GPL-3.0-or-later
# A small program that opens the main window's open dialog, for looking at it under Xvfb (not a test).
if(TARGET orvanto_gui)
  add_executable(shell_muestra_abrir ${CMAKE_CURRENT_LIST_DIR}/muestra_abrir.cpp)
  target_link_libraries(shell_muestra_abrir PRIVATE ${ORVANTO_TEST_LIBS} Qt6::Widgets)
  target_include_directories(shell_muestra_abrir PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
# Every window of the program, one at a time, for the screenshots of scripts/captura-ventanas.sh.
if(TARGET orvanto_gui)
  add_executable(shell_muestra_ventanas ${CMAKE_CURRENT_LIST_DIR}/muestra_ventanas.cpp)
  target_link_libraries(shell_muestra_ventanas PRIVATE ${ORVANTO_TEST_LIBS} Qt6::Widgets)
  target_include_directories(shell_muestra_ventanas PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
# --help and --version without a display, the languages of the help, a closed pipe.
if(TARGET orvanto)
  add_test(NAME shell_opciones
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/opciones.sh $<TARGET_FILE:orvanto> $<TARGET_FILE:orvanto-cli>)
  set_tests_properties(shell_opciones PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 120)
endif()
# The same for the states of a guarded design (the question, undo, recent designs, zoom, ...).
if(TARGET orvanto_gui)
  add_executable(shell_muestra_documento ${CMAKE_CURRENT_LIST_DIR}/muestra_documento.cpp)
  target_link_libraries(shell_muestra_documento PRIVATE ${ORVANTO_TEST_LIBS} Qt6::Widgets)
  target_include_directories(shell_muestra_documento PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
# Nothing cut and nothing overlapping at twice the size too, as on a high-density screen.
if(TARGET shell_qtest_Idioma)
  add_test(NAME shell_qtest_Idioma_doble COMMAND shell_qtest_Idioma nadaQuedaCortado)
  set_tests_properties(shell_qtest_Idioma_doble PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV};QT_SCALE_FACTOR=2" TIMEOUT 300)
endif()
# The wall tool and the parameter window under a real window manager (openbox on Xvfb).
if(TARGET orvanto_gui)
  add_executable(shell_gestor_pared ${CMAKE_CURRENT_LIST_DIR}/gestor_pared.cpp)
  target_link_libraries(shell_gestor_pared PRIVATE ${ORVANTO_TEST_LIBS} Qt6::Widgets)
  target_include_directories(shell_gestor_pared PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME shell_gestor_ventanas COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/gestor_ventanas.sh $<TARGET_FILE:shell_gestor_pared>)
  set_tests_properties(shell_gestor_ventanas PROPERTIES ENVIRONMENT "${ORVANTO_TEST_ENV}" TIMEOUT 180)
endif()
