# Linux on 32-bit ARM with hardware floating point (Debian's armhf: a
# Raspberry Pi's 32-bit system): long double is a plain double there.
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CROISE_TRIPLET arm-linux-gnueabihf)
set(CROISE_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-croise.cmake)
