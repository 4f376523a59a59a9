# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzzers: clang with libFuzzer (make fuzz). fuzz_sol takes any bytes as a design and
# draws it on every target; fuzz_orden takes any bytes as a command line's fields.
if(ORVANTO_FUZZ)
  add_executable(fuzz_sol tests/fuzz/fuzz_sol.cpp)
  target_link_libraries(fuzz_sol PRIVATE orvanto_drawing orvanto_toolcalc orvanto_data orvanto_formulas Qt6::Gui Qt6::PrintSupport)
  # The tests' current-design helpers (header only).
  target_include_directories(fuzz_sol PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(fuzz_sol PRIVATE -fsanitize=fuzzer)
  add_executable(fuzz_orden tests/fuzz/fuzz_orden.cpp)
  target_link_libraries(fuzz_orden PRIVATE orvanto_clilib)
  target_include_directories(fuzz_orden PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(fuzz_orden PRIVATE -fsanitize=fuzzer)
endif()
