# End-to-end runs of the built program: failed targets, the end of the
# input, the printer and standard-output targets, and the terminal under a
# pseudo-terminal.
set(relcalc_e2e_dir ${CMAKE_CURRENT_LIST_DIR})
suite_add_gtest(NAME relcalc_e2e_outputs_test
  SOURCES
    ${relcalc_e2e_dir}/failures_test.cpp
    ${relcalc_e2e_dir}/standard_output_test.cpp
    ${relcalc_e2e_dir}/program_run.cpp
  LIBS relcalc_core)
target_compile_definitions(relcalc_e2e_outputs_test PRIVATE RELCALC_PATH="$<TARGET_FILE:relcalc>")
add_dependencies(relcalc_e2e_outputs_test relcalc)

suite_add_gtest(NAME relcalc_e2e_terminal_test
  SOURCES
    ${relcalc_e2e_dir}/terminal_test.cpp
    ${relcalc_e2e_dir}/program_run.cpp
  LIBS relcalc_core)
target_compile_definitions(relcalc_e2e_terminal_test PRIVATE RELCALC_PATH="$<TARGET_FILE:relcalc>")
add_dependencies(relcalc_e2e_terminal_test relcalc)
