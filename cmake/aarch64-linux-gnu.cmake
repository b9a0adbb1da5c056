# Cross-builds the Linux programs for aarch64 with Debian's
# g++-aarch64-linux-gnu and the arm64 libraries of dpkg's multiarch
# (scripts/install-deps aarch64). There long double is binary128, so the
# economy figures use the software x87 type (CMake says so).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(AARCH64_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${AARCH64_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${AARCH64_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${AARCH64_TRIPLET})

# Only the arm64 libraries and their pkg-config files, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${AARCH64_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${AARCH64_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Tests and try_run run the programs under qemu-user, with the cross C
# library's loader.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${AARCH64_TRIPLET})
