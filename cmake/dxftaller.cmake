# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop DXF is written with dxflib (libdxflib-dev; no pkg-config on a fresh machine).
if(TARGET orvanto_drawing)
  get_target_property(ORVANTO_DRAWING_TIPO orvanto_drawing TYPE)
  if(NOT ORVANTO_DRAWING_TIPO STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(orvanto_drawing PRIVATE /usr/include/dxflib)
    target_link_libraries(orvanto_drawing PRIVATE dxflib)
  endif()
endif()
