# suite_core_warnings(<target>): a computation core also warns on every
# conversion that may change a value (a double to an integer, 64 bits to 32),
# so that no width is lost unnoticed on a target where the types differ
# (long and size_t have 32 bits in WebAssembly).
function(suite_core_warnings target)
  target_compile_options(${target} PRIVATE -Wconversion)
endfunction()
