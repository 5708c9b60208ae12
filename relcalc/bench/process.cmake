# The whole-process benchmark: the scripted worked example next to /bin/true.
if(SUITE_BENCHMARKS)
  add_executable(relcalc_process_bench ${CMAKE_CURRENT_LIST_DIR}/process_bench.cpp)
  target_compile_definitions(relcalc_process_bench PRIVATE
    RELCALC_PATH="$<TARGET_FILE:relcalc>"
    ANSWERS_PATH="${CMAKE_CURRENT_LIST_DIR}/worked_example.answers")
  add_dependencies(relcalc_process_bench relcalc)
endif()
