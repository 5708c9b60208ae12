# Cross build for 64-bit Arm Linux (Debian's arm64) with Debian's cross
# compiler (g++-aarch64-linux-gnu), run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(SUITE_DEBIAN_ARCH arm64)
set(SUITE_CROSS_TRIPLET aarch64-linux-gnu)
set(SUITE_CROSS_LOADER /lib/ld-linux-aarch64.so.1)
set(SUITE_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
