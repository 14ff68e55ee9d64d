# Linux on arm64 (a Raspberry Pi's 64-bit system, say): long double has a
# 113-bit significand there.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CROISE_TRIPLET aarch64-linux-gnu)
set(CROISE_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-croise.cmake)
