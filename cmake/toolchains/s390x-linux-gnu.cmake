# Cross build for IBM Z Linux (Debian's s390x, 64-bit and big-endian) with
# Debian's cross compiler (g++-s390x-linux-gnu), run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(SUITE_DEBIAN_ARCH s390x)
set(SUITE_CROSS_TRIPLET s390x-linux-gnu)
set(SUITE_CROSS_LOADER /lib/ld64.so.1)
set(SUITE_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
