# What installs the programs and makes their Debian packages: hardening of
# the optimised builds, one install helper the three programs call, the lint
# tests of their data files, and CPack's DEB settings (one package each).

set(SUITE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/suite/debian)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The hardening Debian's own packages get by default (g++ already makes
# position-independent executables). Binding every symbol at load time
# (-z now) is left out: it would cost the desktop programs start-up time.
# Not under the sanitizers or the fuzzer, whose runtimes do their own
# checking, and not without optimisation, where fortified functions do not
# exist.
if(NOT SUITE_SANITIZE AND NOT SUITE_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong)
  add_link_options(-Wl,-z,relro)
endif()

# Fails when a checker says anything at all: the linters below report hints
# and style remarks with a zero exit status.
set(SUITE_SILENT ${PROJECT_SOURCE_DIR}/suite/tests/silent.sh)

# suite_install_program(PROGRAM <name> ID <reverse-DNS id>
#                       PNG <file>... [EXAMPLES <file>...])
# Installs a program's executable with what a desktop expects beside it, all
# in the install component <name> (its Debian package): the manual page
# data/<name>.1 gzipped under share/man/man1, the desktop entry
# data/<id>.desktop, the metainfo data/<id>.metainfo.xml, the icon
# data/icons/<name>.svg and the bitmap icons PNG, each named <name>-<size>.png,
# the copyright and the Debian changelog, and EXAMPLES under
# share/doc/<name>/examples. Called from the program's own folder; also
# registers the lint tests of these files.
function(suite_install_program)
  cmake_parse_arguments(P "" "PROGRAM;ID" "PNG;EXAMPLES" ${ARGN})
  set(name ${P_PROGRAM})
  set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
  set(doc ${CMAKE_INSTALL_DATADIR}/doc/${name})
  set(component COMPONENT ${name})

  # The manual page and the changelog are installed gzipped with the most
  # compression and no time stamp, as Debian wants them; gzip runs at build
  # time, with the program, so that `cmake --install` finds them.
  set(PROGRAM ${name})
  configure_file(${SUITE_PACKAGING_DIR}/changelog.in ${out}/source/changelog.Debian @ONLY)
  set(compressed)
  foreach(source ${data}/${name}.1 ${out}/source/changelog.Debian)
    get_filename_component(base ${source} NAME)
    add_custom_command(OUTPUT ${out}/${base}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}/${base}
      COMMAND gzip -9nf ${out}/${base}
      DEPENDS ${source} VERBATIM)
    list(APPEND compressed ${out}/${base}.gz)
  endforeach()
  add_custom_target(${name}_data DEPENDS ${compressed})
  add_dependencies(${name} ${name}_data)

  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} ${component})
  install(FILES ${out}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 ${component})
  install(FILES ${data}/${P_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications ${component})
  install(FILES ${data}/${P_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo ${component})
  set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${data}/icons/${name}.svg DESTINATION ${icons}/scalable/apps ${component})
  foreach(png ${P_PNG})
    if(NOT png MATCHES "-([0-9]+)\\.png$")
      message(FATAL_ERROR "${png}: a bitmap icon is named <program>-<size>.png")
    endif()
    set(size ${CMAKE_MATCH_1})
    install(FILES ${png} DESTINATION ${icons}/${size}x${size}/apps RENAME ${name}.png ${component})
  endforeach()
  install(FILES ${SUITE_PACKAGING_DIR}/copyright ${out}/changelog.Debian.gz DESTINATION ${doc} ${component})
  if(P_EXAMPLES)
    install(FILES ${P_EXAMPLES} DESTINATION ${doc}/examples ${component})
  endif()

  if(BUILD_TESTING)
    add_test(NAME ${name}_manpage_test COMMAND ${SUITE_SILENT} mandoc -T lint ${data}/${name}.1)
    add_test(NAME ${name}_desktop_entry_test
             COMMAND ${SUITE_SILENT} desktop-file-validate ${data}/${P_ID}.desktop)
    # --strict fails on infos as well as on warnings and errors.
    add_test(NAME ${name}_metainfo_test
             COMMAND appstreamcli validate --no-net --strict --pedantic --no-color
                     ${data}/${P_ID}.metainfo.xml)
    set_tests_properties(${name}_manpage_test ${name}_desktop_entry_test ${name}_metainfo_test
                         PROPERTIES ENVIRONMENT "${SUITE_TEST_ENV}")
  endif()
endfunction()

# One Debian package per program, from the install components above.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME engineering-calculators)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The engineering calculators developers")
set(CPACK_PACKAGE_CONTACT "The engineering calculators developers <calculators@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack would take the build machine's architecture; a cross build's
# packages are of the target's (Debian's name for it, from the toolchain file
# in cmake/toolchains/).
if(CMAKE_CROSSCOMPILING)
  if(NOT SUITE_DEBIAN_ARCH)
    message(FATAL_ERROR "No Debian architecture known for ${CMAKE_SYSTEM_PROCESSOR}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${SUITE_DEBIAN_ARCH})
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
foreach(program relcalc vibrosel termavik)
  string(TOUPPER ${program} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${program})
endforeach()
# The desktop programs ask for fonts with the metrics of those they were
# laid out in; Liberation has them.
set(CPACK_DEBIAN_VIBROSEL_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_TERMAVIK_PACKAGE_DEPENDS fonts-liberation)
# Qt's own dialogs (file, print, page set-up, preview) then speak the
# desktop's language.
set(CPACK_DEBIAN_VIBROSEL_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_TERMAVIK_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_RELCALC_DESCRIPTION
    "reliability of a radio-electronic unit from its elements
relcalc computes the reliability of an equipment unit from the numbers and
load factors of its elements, sorted into eleven element types: the total
failure rate as a minimal, a mean and a maximal estimate, the mean time
between failures and the probability of failure-free operation. It asks its
questions in Russian on an 80x25 terminal, or reads the answers from its
standard input, and writes a report to the printer, a file or the standard
output.")
# relcalc prints its report through lp; everything else works without it.
set(CPACK_DEBIAN_RELCALC_PACKAGE_RECOMMENDS cups-client)
set(CPACK_DEBIAN_VIBROSEL_DESCRIPTION
    "choice of the shock absorbers of a vibration-isolated unit
vibrosel computes, in one window, the load on each of the four shock
absorbers of a vibration-isolated unit, their reactions, the frequency
detuning, the transmissibility and efficiency of the isolation, the
amplitudes of the vibration and of the unit's displacement, and the
vibration overload. Its texts are Russian; numbers use the decimal separator
of the locale.")
set(CPACK_DEBIAN_TERMAVIK_DESCRIPTION
    "first figures of the thermal regime of a unit in a casing
termavik asks for the casing, board and temperature figures of an equipment
unit in a dialog and shows nine result lines: surfaces of the casing and of
the board zone, the height of that zone, temperatures and a reciprocal
absolute temperature, on the screen, on paper and in print preview. Its
texts are Russian.")

# Called at the end of the root build file, once it is known which programs
# are built: one package for each of them. A macro, so that CPack reads the
# settings above in the scope they were made in.
macro(suite_write_packages)
  set(CPACK_COMPONENTS_ALL relcalc)
  if(TARGET vibrosel)
    list(APPEND CPACK_COMPONENTS_ALL vibrosel termavik)
  endif()
  include(CPack)
endmacro()
