# What every Linux cross build here shares: Debian's cross compiler for the
# target CROISE_TRIPLET (package g++-TRIPLET), the target's headers and
# libraries in /usr/TRIPLET, and the programs built run here under qemu-user
# (package qemu-user) as CROISE_QEMU. Included by each target's toolchain
# file, which names the two and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${CROISE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROISE_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROISE_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A library preloaded on the host is for qemu itself, not for the program it
# runs. The target's loader reads the host's library cache, which
# on a 64-bit PC names the host's own 32-bit x86 C library: the loader of
# one build of glibc with the library of another, and a fork that never
# returns in the child. The target's libraries come first.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CROISE_QEMU} -L /usr/${CROISE_TRIPLET}
    -E LD_LIBRARY_PATH=/usr/${CROISE_TRIPLET}/lib -U LD_PRELOAD)
