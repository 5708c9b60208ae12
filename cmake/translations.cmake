# The suite's catalogues: which languages there are, and how each program's
# catalogues become what it loads (a compiled-in table for relcalc, Qt's .qm
# files for the desktop programs, a script for the pages). i18n/README.md
# tells translators where the files are.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SUITE_I18N_TOOLS ${PROJECT_SOURCE_DIR}/i18n/tools)

# The languages besides the programs' own: i18n/LINGUAS, one code a line.
file(STRINGS ${PROJECT_SOURCE_DIR}/i18n/LINGUAS SUITE_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/LINGUAS)
set(SUITE_PUBLIC_LANGUAGES ${SUITE_LANGUAGES})

# The pseudo-language, for the tests: every text of the first language's
# catalogues lengthened and wrapped in markers (i18n/tools/pseudo.py), made
# into catalogues in the build folder and then treated as any language is,
# so that it shows what a new language goes through. Never offered to users:
# it is chosen only by its code, as LANGUAGE=qps or ?lang=qps.
option(SUITE_PSEUDO_LANGUAGE "Build the pseudo-language qps for the tests" ${BUILD_TESTING})
set(SUITE_PSEUDO_CODE qps)
if(SUITE_PSEUDO_LANGUAGE)
  list(APPEND SUITE_LANGUAGES ${SUITE_PSEUDO_CODE})
endif()

# <suite/languages.h>: the languages that have catalogues, for the choice
# of suite/language.h; <suite/catalogue.h> beside it.
set(languages_h ${CMAKE_BINARY_DIR}/generated/suite/languages.h)
set(list)
foreach(language ${SUITE_LANGUAGES})
  string(APPEND list "\"${language}\", ")
endforeach()
file(CONFIGURE OUTPUT ${languages_h} CONTENT
"#pragma once
// Made by cmake/translations.cmake from i18n/LINGUAS; do not edit.
#include <string_view>
namespace suite {
// The languages that have catalogues.
inline constexpr std::string_view kCatalogueLanguages[] = {${list}};
}  // namespace suite
" @ONLY)
# The same list for the pages, and which of them the language switch offers.
if(SUITE_WEB)
  set(catalogues)
  foreach(language ${SUITE_LANGUAGES})
    list(APPEND catalogues "\"${language}\"")
  endforeach()
  set(offered)
  foreach(language ${SUITE_PUBLIC_LANGUAGES})
    list(APPEND offered "\"${language}\"")
  endforeach()
  list(JOIN catalogues ", " catalogues)
  list(JOIN offered ", " offered)
  file(CONFIGURE OUTPUT ${SUITE_WEB_SITE}/languages.js CONTENT
"// Made by cmake/translations.cmake from i18n/LINGUAS; do not edit.
window.suiteLanguageList = { catalogues: [${catalogues}], offered: [${offered}] };
" @ONLY)
endif()
add_library(suite_i18n INTERFACE)
target_include_directories(suite_i18n INTERFACE ${PROJECT_SOURCE_DIR}/suite/include
                                                ${CMAKE_BINARY_DIR}/generated)

# suite_catalogues(<var> PROGRAM <name> DIR <folder> PATTERN <file name>)
# Sets <var> to LANGUAGE=FILE for every language: the catalogue PATTERN
# (with @LANG@ for the code, "@LANG@.po", "vibrosel_@LANG@.ts") in DIR, and
# the pseudo-language's, made from the first language's into the build
# folder. A language of i18n/LINGUAS without its catalogue stops the
# configuration.
function(suite_catalogues var)
  cmake_parse_arguments(C "" "PROGRAM;DIR;PATTERN" "" ${ARGN})
  get_filename_component(dir ${C_DIR} ABSOLUTE)
  set(result)
  foreach(language ${SUITE_PUBLIC_LANGUAGES})
    string(REPLACE "@LANG@" ${language} file ${C_PATTERN})
    if(NOT EXISTS ${dir}/${file})
      message(FATAL_ERROR "${dir}/${file}: the ${C_PROGRAM} catalogue of ${language}, named in i18n/LINGUAS, is missing")
    endif()
    list(APPEND result "${language}=${dir}/${file}")
  endforeach()
  if(SUITE_PSEUDO_LANGUAGE AND SUITE_PUBLIC_LANGUAGES)
    list(GET SUITE_PUBLIC_LANGUAGES 0 first)
    string(REPLACE "@LANG@" ${first} template ${C_PATTERN})
    string(REPLACE "@LANG@" ${SUITE_PSEUDO_CODE} file ${C_PATTERN})
    set(out ${CMAKE_BINARY_DIR}/i18n/${C_PROGRAM}/${file})
    add_custom_command(OUTPUT ${out}
      COMMAND Python3::Interpreter ${SUITE_I18N_TOOLS}/pseudo.py ${SUITE_PSEUDO_CODE}
              ${dir}/${template} ${out}
      DEPENDS ${dir}/${template} ${SUITE_I18N_TOOLS}/pseudo.py ${SUITE_I18N_TOOLS}/catalogues.py
      COMMENT "Pseudo-language catalogue ${file} of ${C_PROGRAM}"
      VERBATIM)
    list(APPEND result "${SUITE_PSEUDO_CODE}=${out}")
  endif()
  set(${var} ${result} PARENT_SCOPE)
endfunction()

# The files of LANGUAGE=FILE pairs, for DEPENDS.
function(suite_catalogue_paths var)
  set(paths)
  foreach(pair ${ARGN})
    string(REGEX REPLACE "^[^=]*=" "" path ${pair})
    list(APPEND paths ${path})
  endforeach()
  set(${var} ${paths} PARENT_SCOPE)
endfunction()

# suite_add_compiled_catalogues(TARGET <library> PROGRAM <name> DIR <folder>
#                               FUNCTION <ns::Name> [ENCODING <codec>] [WRITABLE])
# Compiles the program's gettext catalogues (DIR/<code>.po) into <library>
# as `std::span<const suite::Catalogue> ns::Name()` (suite/catalogue.h), the
# texts in ENCODING (UTF-8 by default). WRITABLE keeps them out of the
# read-only data, for a statically linked program (see po_to_cpp.py).
function(suite_add_compiled_catalogues)
  cmake_parse_arguments(C "WRITABLE" "TARGET;PROGRAM;DIR;FUNCTION;ENCODING" "" ${ARGN})
  if(NOT C_ENCODING)
    set(C_ENCODING utf-8)
  endif()
  set(writable)
  if(C_WRITABLE)
    set(writable --writable)
  endif()
  suite_catalogues(pairs PROGRAM ${C_PROGRAM} DIR ${C_DIR} PATTERN "@LANG@.po")
  suite_catalogue_paths(paths ${pairs})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/${C_PROGRAM}_catalogues.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND Python3::Interpreter ${SUITE_I18N_TOOLS}/po_to_cpp.py --function ${C_FUNCTION}
            --encoding ${C_ENCODING} ${writable} --out ${out} ${pairs}
    DEPENDS ${paths} ${SUITE_I18N_TOOLS}/po_to_cpp.py ${SUITE_I18N_TOOLS}/catalogues.py
    COMMENT "Catalogues of ${C_PROGRAM}"
    VERBATIM)
  target_sources(${C_TARGET} PRIVATE ${out})
  target_link_libraries(${C_TARGET} PUBLIC suite_i18n)
endfunction()

# suite_find_qt_tool(<variable> <name>): one of Qt 6's translation tools
# (lrelease, lupdate; Debian's qt6-l10n-tools), or a stop with what to
# install.
function(suite_find_qt_tool variable name)
  find_program(${variable} NAMES ${name}-qt6 ${name}
               HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
               DOC "Qt 6's ${name} (Debian's qt6-l10n-tools)")
  if(NOT ${variable})
    message(FATAL_ERROR "Qt 6's ${name} is missing: install qt6-l10n-tools")
  endif()
endfunction()

# suite_add_qt_translations(TARGET <target> PROGRAM <name> DIR <folder>)
# Turns the program's Qt Linguist catalogues (DIR/<name>_<code>.ts) into .qm
# files with Qt's lrelease and builds them into <target> as the resources
# :/i18n/<name>_<code>.qm, which suite/qt_language.h loads.
function(suite_add_qt_translations)
  cmake_parse_arguments(C "" "TARGET;PROGRAM;DIR" "" ${ARGN})
  suite_find_qt_tool(SUITE_LRELEASE lrelease)
  suite_catalogues(pairs PROGRAM ${C_PROGRAM} DIR ${C_DIR} PATTERN "${C_PROGRAM}_@LANG@.ts")
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(qms)
  foreach(pair ${pairs})
    string(REGEX MATCH "^[^=]*" language ${pair})
    string(REGEX REPLACE "^[^=]*=" "" ts ${pair})
    set(qm ${qm_dir}/${C_PROGRAM}_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
      COMMAND ${SUITE_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Qt translation ${C_PROGRAM}_${language}.qm"
      VERBATIM)
    list(APPEND qms ${qm})
  endforeach()
  qt_add_resources(${C_TARGET} ${C_PROGRAM}_translations PREFIX /i18n BASE ${qm_dir}
                   FILES ${qms})
  target_link_libraries(${C_TARGET} PUBLIC suite_i18n)
endfunction()

# suite_add_web_catalogues(NAME <name> OUTPUT <file.js> CATALOGUES <LANGUAGE=FILE...>)
# Writes the catalogues as a script for the pages (i18n/tools/
# catalogue_to_js.py), built with the site.
function(suite_add_web_catalogues)
  cmake_parse_arguments(C "" "NAME;OUTPUT" "CATALOGUES" ${ARGN})
  suite_catalogue_paths(paths ${C_CATALOGUES})
  add_custom_command(OUTPUT ${C_OUTPUT}
    COMMAND Python3::Interpreter ${SUITE_I18N_TOOLS}/catalogue_to_js.py --name ${C_NAME}
            --out ${C_OUTPUT} ${C_CATALOGUES}
    DEPENDS ${paths} ${SUITE_I18N_TOOLS}/catalogue_to_js.py ${SUITE_I18N_TOOLS}/catalogues.py
    COMMENT "Catalogues of ${C_NAME} for the pages"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${C_NAME}_web_catalogues" target)
  add_custom_target(${target} ALL DEPENDS ${C_OUTPUT})
  if(TARGET web_site)
    add_dependencies(web_site ${target})
  endif()
endfunction()

# suite_add_page_texts_test(NAME <test> CATALOGUE <name> DIR <folder>
#                           FILES <.html and .js files...>)
# Checks that every text the FILES mark for the catalogue <name> (see
# i18n/tools/page_texts.py) is translated in DIR/<code>.po for every
# language, and that the catalogues hold no text the files no longer use.
function(suite_add_page_texts_test)
  cmake_parse_arguments(T "" "NAME;CATALOGUE;DIR" "FILES" ${ARGN})
  get_filename_component(dir ${T_DIR} ABSOLUTE)
  set(files)
  foreach(file ${T_FILES})
    get_filename_component(path ${file} ABSOLUTE)
    list(APPEND files ${path})
  endforeach()
  # One test per language, so that each reports on its own.
  foreach(language ${SUITE_PUBLIC_LANGUAGES})
    add_test(NAME ${T_NAME}.${language}
      COMMAND ${Python3_EXECUTABLE} ${SUITE_I18N_TOOLS}/page_texts.py check
              ${T_CATALOGUE} ${dir}/${language}.po ${files})
  endforeach()
endfunction()

# suite_add_qt_catalogue_check(PROGRAM <name> FOLDERS <source folders...>)
# The program's Qt Linguist catalogues (i18n/<name>_<code>.ts beside the
# calling folder's program) against the texts the FOLDERS mark for Qt's
# lupdate: the target <name>_update_catalogues brings every catalogue up to
# date with the sources (new texts untranslated, texts no longer used
# dropped), and the test <name>_catalogue_test fails while one is not (see
# i18n/tools/check_ts.py).
function(suite_add_qt_catalogue_check)
  cmake_parse_arguments(C "" "PROGRAM" "FOLDERS" ${ARGN})
  suite_find_qt_tool(SUITE_LUPDATE lupdate)
  set(root ${PROJECT_SOURCE_DIR}/${C_PROGRAM})
  set(folders)
  foreach(folder ${C_FOLDERS})
    list(APPEND folders ${root}/${folder})
  endforeach()
  set(arguments -silent -locations none -no-obsolete -extensions cpp,h -I ${root}
      -source-language ru_RU ${folders})
  set(catalogues)
  foreach(language ${SUITE_PUBLIC_LANGUAGES})
    list(APPEND catalogues ${root}/i18n/${C_PROGRAM}_${language}.ts)
  endforeach()
  add_custom_target(${C_PROGRAM}_update_catalogues
    COMMAND ${SUITE_LUPDATE} ${arguments} -ts ${catalogues}
    COMMENT "${C_PROGRAM}'s catalogues from the sources"
    VERBATIM)
  if(BUILD_TESTING)
    add_test(NAME ${C_PROGRAM}_catalogue_test
      COMMAND ${Python3_EXECUTABLE} ${SUITE_I18N_TOOLS}/check_ts.py ${SUITE_LUPDATE}
              ${C_PROGRAM}_update_catalogues ${catalogues} -- ${arguments})
    set_tests_properties(${C_PROGRAM}_catalogue_test PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}")
  endif()
endfunction()
