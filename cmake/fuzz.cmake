# The .sol fuzzer: clang with libFuzzer (make fuzz).
if(ORVANTO_FUZZ)
  add_executable(fuzz_sol tests/fuzz/fuzz_sol.cpp)
  target_link_libraries(fuzz_sol PRIVATE orvanto_drawing orvanto_data orvanto_formulas Qt6::Gui)
  target_link_options(fuzz_sol PRIVATE -fsanitize=fuzzer)
endif()
