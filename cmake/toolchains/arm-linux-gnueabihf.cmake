# Cross build for 32-bit Arm Linux with hardware floating point (Debian's
# armhf: ARMv7, VFPv3) with Debian's cross compiler (g++-arm-linux-gnueabihf),
# run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(SUITE_DEBIAN_ARCH armhf)
set(SUITE_CROSS_TRIPLET arm-linux-gnueabihf)
set(SUITE_CROSS_LOADER /lib/ld-linux-armhf.so.3)
set(SUITE_CROSS_QEMU qemu-arm)
# GCC notes wherever a structure is passed as GCC 7.1 began to pass it; the
# whole build is of one compiler, so the note says nothing here.
set(CMAKE_C_FLAGS_INIT -Wno-psabi)
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
