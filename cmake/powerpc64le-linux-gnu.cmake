# Linux on 64-bit little-endian POWER (Debian's ppc64el): long double is a
# pair of doubles there.
#   cmake -S . -B build-ppc64el -DCMAKE_TOOLCHAIN_FILE=cmake/powerpc64le-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CROISE_TRIPLET powerpc64le-linux-gnu)
set(CROISE_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-croise.cmake)
