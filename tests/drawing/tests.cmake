# The DXF test reads the program's files back with dxflib (no pkg-config on a fresh machine).
if(TARGET drawing_test_DXF)
  target_include_directories(drawing_test_DXF PRIVATE /usr/include/dxflib)
  target_link_libraries(drawing_test_DXF PRIVATE dxflib)
endif()
