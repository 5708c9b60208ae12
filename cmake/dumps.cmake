# The result dumps of the cores and the tests that compare them between
# builds: another instruction set on this machine, or another machine under
# an emulator.

# <suite/seeded.h> and <suite/dump.h>: what the result dumps share.
add_library(suite_dump INTERFACE)
target_include_directories(suite_dump INTERFACE ${PROJECT_SOURCE_DIR}/suite/dump)

# Whether the compiler has unsigned __int128, which <suite/uint128.h> then
# uses instead of its portable form.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("int main() { return sizeof(unsigned __int128) == 16 ? 0 : 1; }"
                          SUITE_HAS_INT128)

# suite_target_sources(<target> <variable>): the sources of <target> as
# absolute paths, to build them again from another folder.
function(suite_target_sources target variable)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(absolute)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    list(APPEND absolute ${path})
  endforeach()
  set(${variable} ${absolute} PARENT_SCOPE)
endfunction()

# suite_clone_library(<target> <suffix> <option>...)
# A copy <target><suffix> of a static library of this project, built from
# the same sources with the given extra compile options; the project's static
# libraries it links are copied the same way, so that every line of code
# under it is built with those options.
function(suite_clone_library target suffix)
  set(clone ${target}${suffix})
  if(TARGET ${clone})
    return()
  endif()
  suite_target_sources(${target} sources)
  add_library(${clone} STATIC ${sources})
  set_target_properties(${clone} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FEATURES
                   INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${clone} PROPERTY ${property} ${value})
    endif()
  endforeach()
  target_compile_options(${clone} PRIVATE ${ARGN})
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    foreach(link ${links})
      if(TARGET ${link})
        get_target_property(type ${link} TYPE)
        get_target_property(imported ${link} IMPORTED)
        if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
          suite_clone_library(${link} ${suffix} ${ARGN})
          set(link ${link}${suffix})
        endif()
      endif()
      target_link_libraries(${clone} PUBLIC ${link})
    endforeach()
  endif()
endfunction()

# suite_dump_variant(<exe> <suffix> <option>...): <exe><suffix>, the dump
# <exe> built again from the same sources with everything under it compiled
# with the given extra options.
function(suite_dump_variant exe suffix)
  set(variant ${exe}${suffix})
  suite_target_sources(${exe} sources)
  add_executable(${variant} ${sources})
  get_target_property(libs ${exe} SUITE_DUMP_LIBS)
  set(clones)
  foreach(lib ${libs})
    suite_clone_library(${lib} ${suffix} ${ARGN})
    list(APPEND clones ${lib}${suffix})
  endforeach()
  target_link_libraries(${variant} PRIVATE ${clones} suite_dump)
  target_compile_options(${variant} PRIVATE ${ARGN})
  set_target_properties(${variant} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/dumps)
endfunction()

# suite_add_dump(NAME <exe> SOURCES <files...> LIBS <targets...>)
# A result dump: a program that writes every result of a core for seeded
# random inputs as plain text (see suite/dump/suite/dump.h), so that `cmp`
# judges whether two builds compute the same. Registered tests:
# - on an x86-64 build, <exe>_march_test compares the output with that of
#   the same program with everything under it built for x86-64-v3 (fused
#   multiply-add and AVX2 available to the compiler); it is skipped on a
#   processor without those instructions;
# - on a native build whose compiler has a 128-bit integer type,
#   <exe>_portable128_test compares the output with that of the same program
#   with everything under it built with the portable 128-bit integers of
#   <suite/uint128.h> instead, which 32-bit targets use;
# - in a cross build given SUITE_HOST_DUMPS (the folder of a native build's
#   dumps), <exe>_cross_test compares the output under the emulator with the
#   native program's.
# SUITE_DUMP_COUNT, when set, is the number of inputs the tests use instead of
# each dump's own default.
function(suite_add_dump)
  cmake_parse_arguments(D "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${D_NAME} ${D_SOURCES})
  target_link_libraries(${D_NAME} PRIVATE ${D_LIBS} suite_dump)
  set_target_properties(${D_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/dumps
                                             SUITE_DUMP_LIBS "${D_LIBS}")
  set(compare ${PROJECT_SOURCE_DIR}/suite/tests/compare_dumps.sh)
  set(count)
  if(SUITE_DUMP_COUNT)
    set(count --count ${SUITE_DUMP_COUNT})
  endif()

  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64" AND NOT CMAKE_CROSSCOMPILING)
    suite_dump_variant(${D_NAME} _x86-64-v3 -march=x86-64-v3)
    add_test(NAME ${D_NAME}_march_test
             COMMAND ${compare} --needs x86-64-v3 ${count} $<TARGET_FILE:${D_NAME}>
                     $<TARGET_FILE:${D_NAME}_x86-64-v3>)
    set_tests_properties(${D_NAME}_march_test PROPERTIES
      SKIP_RETURN_CODE 77 TIMEOUT 600 ENVIRONMENT "${SUITE_TEST_ENV}")
  endif()

  if(SUITE_HAS_INT128 AND NOT CMAKE_CROSSCOMPILING)
    suite_dump_variant(${D_NAME} _portable128 -DSUITE_PORTABLE_UINT128)
    add_test(NAME ${D_NAME}_portable128_test
             COMMAND ${compare} ${count} $<TARGET_FILE:${D_NAME}>
                     $<TARGET_FILE:${D_NAME}_portable128>)
    set_tests_properties(${D_NAME}_portable128_test PROPERTIES
      TIMEOUT 600 ENVIRONMENT "${SUITE_TEST_ENV}")
  endif()

  if(CMAKE_CROSSCOMPILING AND SUITE_HOST_DUMPS)
    add_test(NAME ${D_NAME}_cross_test
             COMMAND ${compare} ${count} ${SUITE_HOST_DUMPS}/${D_NAME}
                     ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${D_NAME}>)
    set_tests_properties(${D_NAME}_cross_test PROPERTIES
      TIMEOUT 1200 ENVIRONMENT "${SUITE_TEST_ENV}")
  endif()
endfunction()
