# Helpers shared by the three programs' build files.

# The suite's version as a header, <suite/version.h>, for any target that
# links suite_version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/suite/version.h)
add_library(suite_version INTERFACE)
target_include_directories(suite_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# <suite/cli.h>, <suite/qt_options.h>, <suite/qt_display.h> and
# <suite/qt_translations.h>: the --help and --version answers and the Qt
# set-up the programs share (the Qt ones for programs that link Qt
# themselves), header-only.
add_library(suite_cli INTERFACE)
target_include_directories(suite_cli INTERFACE ${PROJECT_SOURCE_DIR}/suite/include)
target_link_libraries(suite_cli INTERFACE suite_version)

# suite_program_path(<target> <variable>): the path by which a test starts
# the built program <target>: the program itself, or in a cross build a
# script that starts it under the emulator (the kernel cannot run it).
function(suite_program_path target variable)
  if(NOT CMAKE_CROSSCOMPILING)
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  set(wrapper ${CMAKE_BINARY_DIR}/emulated/${target})
  get_property(done GLOBAL PROPERTY SUITE_WRAPPED_${target})
  if(NOT done)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
    file(GENERATE OUTPUT ${wrapper}
         CONTENT "#!/bin/sh\nexec ${emulator} $<TARGET_FILE:${target}> \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
    set_property(GLOBAL PROPERTY SUITE_WRAPPED_${target} TRUE)
  endif()
  set(${variable} ${wrapper} PARENT_SCOPE)
endfunction()

# A print server address that nothing serves: a socket path in the build
# folder. libcups (and so Qt's print support) asks it for printers and finds
# none, so that no test sees the host's queues or sends a job to them.
set(SUITE_NO_PRINT_SERVER ${CMAKE_BINARY_DIR}/no-print-server/cups.sock)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/no-print-server)

# The environment every test runs in: sanitizer settings (harmless without
# sanitizers), headless Qt, a private runtime folder, no print system, and
# one locale whatever the host's (C.UTF-8, no LC_ALL, LC_MESSAGES or
# LANGUAGE: a desktop's LANG=en_US.UTF-8 or LANGUAGE=en_US:en would choose
# English for every test that expects the programs' own texts; a test that
# wants a language or a locale names it, and LOCALES set them after these).
set(SUITE_TEST_ENV
    "ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
    "QT_QPA_PLATFORM=offscreen"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime"
    "CUPS_SERVER=${SUITE_NO_PRINT_SERVER}"
    "LANG=C.UTF-8" "LC_ALL=" "LC_MESSAGES=" "LANGUAGE=")
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
# Qt warns about a runtime folder that others may read, as the XDG rules ask.
file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# suite_add_gtest(NAME <exe> SOURCES <files...> LIBS <targets...>
#                 [OWN_MAIN] [ENV <k=v...>] [LOCALES <locale...>] [TIMEOUT <s>])
# Builds a GoogleTest program; test programs are named <program>_<area>_test.
# Every test case is registered with CTest on its own (see
# suite_add_gtest_cases), so that the cases run side by side, each in a
# process of its own, and report by name; a skipped case shows as skipped.
# OWN_MAIN: the program brings its own main() (Qt widget tests build the
# application object there), else GoogleTest's is linked. LOCALES registers
# the cases once under each of the given locales (LANG and LC_ALL), named
# <Suite>.<Case>.<locale>.
function(suite_add_gtest)
  cmake_parse_arguments(T "OWN_MAIN" "NAME;TIMEOUT" "SOURCES;LIBS;ENV;LOCALES" ${ARGN})
  if(T_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_add_gtest(${T_NAME}): unknown arguments ${T_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set(timeout)
  if(T_TIMEOUT)
    set(timeout TIMEOUT ${T_TIMEOUT})
  endif()
  if(NOT T_LOCALES)
    suite_add_gtest_cases(${T_NAME} ENV ${T_ENV} ${timeout})
    return()
  endif()
  foreach(locale ${T_LOCALES})
    suite_add_gtest_cases(${T_NAME} SUFFIX .${locale}
      ENV ${T_ENV} LANG=${locale} LC_ALL=${locale} ${timeout})
  endforeach()
endfunction()

# suite_add_gtest_cases(<exe> [SUFFIX <s>] [ENV <k=v...>] [TIMEOUT <s>])
# Registers every case of the GoogleTest program <exe> as a CTest test of its
# own, <Suite>.<Case><suffix>, run in the suite's test environment plus ENV.
# Called more than once for one program, it registers the cases once more
# under each environment (each call with its own suffix).
function(suite_add_gtest_cases exe)
  cmake_parse_arguments(C "" "SUFFIX;TIMEOUT" "ENV" ${ARGN})
  if(C_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_add_gtest_cases(${exe}): unknown arguments ${C_UNPARSED_ARGUMENTS}")
  endif()
  # gtest_discover_tests flattens a list-valued ENVIRONMENT property into
  # separate property names, so all but the first variable would be lost;
  # each case (and the discovery, which runs the program to list its cases)
  # runs through env(1) instead. The discovery takes the program's emulator
  # as it is at this call, so each call keeps its own environment. In a cross
  # build the emulator follows env(1).
  set(launcher /usr/bin/env ${SUITE_TEST_ENV} ${C_ENV} ${CMAKE_CROSSCOMPILING_EMULATOR})
  set_target_properties(${exe} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  set(properties)
  if(C_TIMEOUT)
    set(properties PROPERTIES TIMEOUT ${C_TIMEOUT})
  endif()
  string(MAKE_C_IDENTIFIER "${exe}${C_SUFFIX}" list)
  gtest_discover_tests(${exe} TEST_SUFFIX "${C_SUFFIX}" TEST_LIST ${list}_TESTS
    DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# suite_add_benchmark(NAME <exe> SOURCES <files...> LIBS <targets...>)
# A Google Benchmark program; built only with SUITE_BENCHMARKS and never
# registered as a test.
function(suite_add_benchmark)
  if(NOT SUITE_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# suite_add_fuzzer(NAME <exe> SOURCES <files...> LIBS <targets...> CORPUS <dir>
#                  [DICT <file>] [MAX_LEN <n>] [PLANTED])
# A libFuzzer target, built only with SUITE_FUZZ; fuzz targets are named
# <program>_<what>_fuzz. CORPUS is its seed folder in the source tree, which
# scripts/fuzz.sh reads but never writes. All targets build with the target
# `fuzz`, and the list of them goes to <build>/fuzz-targets.txt. PLANTED marks
# a build of a target with a fault planted on purpose: scripts/fuzz.sh passes
# only when such a target fails, which shows that its checks catch the fault.
add_custom_target(fuzz)
set_property(GLOBAL PROPERTY SUITE_FUZZ_TARGETS "")
function(suite_add_fuzzer)
  if(NOT SUITE_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "PLANTED" "NAME;CORPUS;DICT;MAX_LEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz ${F_NAME})
  if(NOT F_MAX_LEN)
    set(F_MAX_LEN 4096)
  endif()
  if(NOT F_DICT)
    set(F_DICT -)
  endif()
  get_filename_component(corpus ${F_CORPUS} ABSOLUTE)
  if(F_DICT AND NOT F_DICT STREQUAL "-")
    get_filename_component(F_DICT ${F_DICT} ABSOLUTE)
  endif()
  set(expect clean)
  if(F_PLANTED)
    set(expect planted)
  endif()
  set_property(GLOBAL APPEND PROPERTY SUITE_FUZZ_TARGETS
               "$<TARGET_FILE:${F_NAME}>\t${corpus}\t${F_MAX_LEN}\t${F_DICT}\t${expect}")
endfunction()

# Writes <build>/fuzz-targets.txt: one line per fuzz target, tab-separated:
# executable, seed corpus, maximum input length, dictionary (or -), and
# `clean` or `planted` (it must fail).
function(suite_write_fuzz_list)
  get_property(lines GLOBAL PROPERTY SUITE_FUZZ_TARGETS)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz-targets.txt CONTENT "${text}\n")
endfunction()

