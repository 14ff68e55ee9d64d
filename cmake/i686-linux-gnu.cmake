# Linux on 32-bit x86 (Debian's i386): the x87 unit's 64-bit significand,
# and doubles reckoned in it.
#   cmake -S . -B build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CROISE_TRIPLET i686-linux-gnu)
set(CROISE_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-croise.cmake)
