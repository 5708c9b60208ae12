# Cross build for 32-bit x86 Linux (Debian's i386) with Debian's cross
# compiler (g++-i686-linux-gnu), run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(SUITE_DEBIAN_ARCH i386)
set(SUITE_CROSS_TRIPLET i686-linux-gnu)
set(SUITE_CROSS_LOADER /lib/ld-linux.so.2)
set(SUITE_CROSS_QEMU qemu-i386)
# Doubles in SSE2, as on x86-64. Left to the x87 unit (the compiler's default
# for i686), every intermediate result keeps a 64-bit significand and is
# rounded a second time when stored, so that last digits differ from every
# other machine's. The programs need a processor with SSE2 (every x86
# processor since about 2003).
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
