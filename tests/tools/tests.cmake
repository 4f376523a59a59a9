# SPDX-License-Identifier: GPL-3.0-or-later
# A small program that shows one side tool, for looking at it under Xvfb (not a test).
if(TARGET orvanto_gui)
  add_executable(tools_muestra ${CMAKE_CURRENT_LIST_DIR}/muestra_herramientas.cpp)
  target_link_libraries(tools_muestra PRIVATE ${ORVANTO_TEST_LIBS} Qt6::Widgets)
  target_include_directories(tools_muestra PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endif()
