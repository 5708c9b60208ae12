# relcalc_compile_for_size(<target>): the program's run is short, its static
# image is most of its memory, and the code of its layers above the core runs
# once a run (the entry of a group goes through the core, which stays
# compiled for speed), so they are compiled for size. Not in the sanitizer
# and fuzzing builds, the browser edition, nor in a debug build.
include_guard(GLOBAL)
function(relcalc_compile_for_size target)
  if(NOT SUITE_SANITIZE AND NOT SUITE_FUZZ AND NOT SUITE_WEB)
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Os>)
  endif()
endfunction()
