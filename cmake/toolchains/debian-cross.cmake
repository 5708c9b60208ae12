# What every cross build with one of Debian's cross compilers shares, run
# under qemu-user; included by each target's toolchain file after it has set
#   SUITE_DEBIAN_ARCH     Debian's name of the architecture (arm64), which its
#                         packages carry and by which scripts/cross.sh and
#                         scripts/package.sh find the file,
#   SUITE_CROSS_TRIPLET   the compiler's prefix and its own folder under /usr
#                         (aarch64-linux-gnu),
#   SUITE_CROSS_LOADER    the dynamic loader that the target's C library from
#                         Debian's multiarch installs (/lib/ld-linux-aarch64.so.1),
#   SUITE_CROSS_QEMU      the emulator (qemu-aarch64),
# and CMAKE_SYSTEM_PROCESSOR and CMAKE_LIBRARY_ARCHITECTURE (Debian's
# multiarch folder, /usr/lib/<it>). Libraries of the target come from
# Debian's multiarch packages (...:arm64) or the cross compiler's own folder,
# /usr/<triplet>.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${SUITE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${SUITE_CROSS_TRIPLET}-g++)

# Only the target's packages and libraries; programs (moc, the checkers)
# are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${SUITE_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's cross build takes its tools from the host's Qt.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Test programs and the dumps run under the emulator. With the multiarch C
# library (libc6:<arch>) installed its own loader and libraries are used, as
# on a machine of that architecture; without it, the cross compiler's.
if(EXISTS ${SUITE_CROSS_LOADER})
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/${SUITE_CROSS_QEMU})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/${SUITE_CROSS_QEMU} -L /usr/${SUITE_CROSS_TRIPLET})
endif()
