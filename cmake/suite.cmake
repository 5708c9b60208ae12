# Helpers shared by the three programs' build files.

# The environment every test runs in: sanitizer settings (harmless without
# sanitizers), headless Qt, and a private runtime folder.
set(SUITE_TEST_ENV
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "QT_QPA_PLATFORM=offscreen"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)

# suite_add_gtest(NAME <exe> SOURCES <files...> LIBS <targets...> [WHOLE] [ENV <k=v...>])
# Builds a GoogleTest program. By default every test case is registered with
# CTest on its own. WHOLE registers the program as a single CTest test
# instead: for programs whose main() needs a display or other set-up before
# the test list can be printed (Qt widget tests).
function(suite_add_gtest)
  cmake_parse_arguments(T "WHOLE" "NAME" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  set(env ${SUITE_TEST_ENV} ${T_ENV})
  if(NOT T_WHOLE)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
    # gtest_discover_tests flattens a list-valued ENVIRONMENT property into
    # separate property names, so all but the first variable would be lost;
    # running each case (and the discovery) through env(1) keeps them all.
    set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "/usr/bin/env;${env}")
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()

# suite_add_benchmark(NAME <exe> SOURCES <files...> LIBS <targets...>)
# Benchmarks are built only with SUITE_BENCHMARKS and never registered as tests.
function(suite_add_benchmark)
  if(NOT SUITE_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# suite_add_subdirectories(<dirs...>): adds those of the listed folders that exist,
# so that a program's parts can arrive one by one.
macro(suite_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()
