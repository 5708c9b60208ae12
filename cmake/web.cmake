# The browser edition: the same cores compiled with emscripten into one static
# site (scripts/web.sh configures this with emcmake and -DSUITE_WEB=ON). Each
# program's web/ folder calls suite_add_web_page() for its page and
# suite_add_browser_test() for its tests; web/ holds what the pages share.
# web/README.md tells how a page plugs in.

set(SUITE_WEB_SITE ${PROJECT_SOURCE_DIR}/dist/web CACHE PATH "Folder the static site is built into")
# The tools the browser tests inject into the pages (web/tests/tools,
# installed there from npm by scripts/web.sh --test).
set(SUITE_WEB_TEST_TOOLS ${CMAKE_BINARY_DIR}/test-tools CACHE PATH "Folder of the browser tests' npm packages")
# Debian's python3, beside which python3-fonttools (for the build's fonts)
# and python3-selenium (for the browser tests) are installed.
set(SUITE_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "Python that makes the site's fonts and runs the browser tests")
# The build's own tools for the site (web/tools).
set(SUITE_WEB_TOOLS ${PROJECT_SOURCE_DIR}/web/tools)
# Node.js, which emscripten runs too: it asks a page's module at build time
# for the tables of its first screen (web/tools/module_tables.js).
find_program(SUITE_WEB_NODE NAMES node nodejs)
if(NOT SUITE_WEB_NODE)
  message(FATAL_ERROR "The browser edition needs Node.js (node): install nodejs")
endif()

# C++ exceptions are caught only when compiled for it (relcalc's reads throw
# on the interrupt key); the link keeps the catching code.
add_compile_options(-fexceptions)

add_custom_target(web_site ALL)

# suite_add_web_page(NAME <program> SOURCES <c++ files...> LIBS <targets...>
#                    FILES <page files...> [EXPORTS <C functions...>] [ASYNCIFY]
#                    [NO_FILESYSTEM] [TABLES <calls...>])
# Builds <site>/<program>/<program>.js with its WebAssembly inside, gzipped
# (one file, so that the page also works from file://; web/tools/wasm_pack.py
# tells how), as a module factory
# `<program>Module(options)` that returns a promise of the module; EXPORTS are
# the extern "C" functions the page calls (without the leading underscore),
# reachable as module._name and through module.ccall. ASYNCIFY lets C++ code
# wait for a JavaScript promise (EM_ASYNC_JS): call it with ccall(..., {async:
# true}). NO_FILESYSTEM leaves out emscripten's file system, for a page
# whose C++ code opens no file. FILES (the page's index.html, style and
# script, relative to the calling folder) are copied beside it. TABLES are
# calls of the module that answer a string, written `function(arguments)`
# with the arguments as JSON writes them (`vibrosel_layout(",")`), answered
# at build time by the same module into <site>/<program>/<program>-tables.js,
# so that the page can draw its first screen from them before the module has
# started (web/tools/module_tables.js tells how the page finds them).
function(suite_add_web_page)
  cmake_parse_arguments(P "ASYNCIFY;NO_FILESYSTEM" "NAME" "SOURCES;LIBS;FILES;EXPORTS;TABLES"
                        ${ARGN})
  set(target ${P_NAME}_web)
  set(out ${SUITE_WEB_SITE}/${P_NAME})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  # The glue's headers (web/glue) build on the suite's shared ones.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/suite/include)
  # emscripten writes the script and the module beside each other in the
  # build folder; the site gets the two packed into one script.
  set(linked ${CMAKE_CURRENT_BINARY_DIR}/linked)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${P_NAME} SUFFIX ".js"
                                             RUNTIME_OUTPUT_DIRECTORY ${linked})
  set(exports)
  foreach(name ${P_EXPORTS})
    list(APPEND exports "_${name}")
  endforeach()
  list(JOIN exports "," exports)
  target_link_options(${target} PRIVATE
    -sMODULARIZE=1 -sEXPORT_NAME=${P_NAME}Module -sENVIRONMENT=web
    -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0
    -sINVOKE_RUN=0 "-sEXPORTED_FUNCTIONS=${exports}"
    "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString")
  if(P_ASYNCIFY)
    target_link_options(${target} PRIVATE -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536)
  endif()
  if(P_NO_FILESYSTEM)
    target_link_options(${target} PRIVATE -sFILESYSTEM=0)
  endif()
  add_custom_command(OUTPUT ${out}/${P_NAME}.js
    COMMAND ${SUITE_WEB_PYTHON} ${SUITE_WEB_TOOLS}/wasm_pack.py --name ${P_NAME}Module
            ${linked}/${P_NAME}.js ${linked}/${P_NAME}.wasm ${out}/${P_NAME}.js
    DEPENDS ${target} ${SUITE_WEB_TOOLS}/wasm_pack.py
    COMMENT "Packing ${P_NAME}.js with its WebAssembly for the site"
    VERBATIM)
  set(made ${out}/${P_NAME}.js)
  if(P_TABLES)
    add_custom_command(OUTPUT ${out}/${P_NAME}-tables.js
      COMMAND ${SUITE_WEB_NODE} ${SUITE_WEB_TOOLS}/module_tables.js ${out}/${P_NAME}.js
              ${P_NAME}Module ${P_NAME} ${out}/${P_NAME}-tables.js ${P_TABLES}
      DEPENDS ${out}/${P_NAME}.js ${SUITE_WEB_TOOLS}/module_tables.js
      COMMENT "Asking ${P_NAME}'s module for the tables of its first screen"
      VERBATIM)
    list(APPEND made ${out}/${P_NAME}-tables.js)
  endif()
  foreach(file ${P_FILES})
    configure_file(${file} ${out}/${file} COPYONLY)
  endforeach()
  add_custom_target(${target}_packed DEPENDS ${made})
  add_dependencies(web_site ${target}_packed)
endfunction()

# suite_add_browser_test(NAME <test> SCRIPT <file.py>)
# Registers a browser test with CTest: web/tests/run.py serves the built site
# on 127.0.0.1 and runs the unittest cases of SCRIPT in headless Chromium.
# Where Chromium, its driver or Selenium is missing the test is skipped.
function(suite_add_browser_test)
  cmake_parse_arguments(T "" "NAME;SCRIPT" "" ${ARGN})
  get_filename_component(script ${T_SCRIPT} ABSOLUTE)
  add_test(NAME ${T_NAME}
           COMMAND ${SUITE_WEB_PYTHON} ${PROJECT_SOURCE_DIR}/web/tests/run.py
                   --site ${SUITE_WEB_SITE} ${script})
  set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
    ENVIRONMENT "SUITE_AXE=${SUITE_WEB_TEST_TOOLS}/node_modules/axe-core/axe.min.js")
endfunction()
