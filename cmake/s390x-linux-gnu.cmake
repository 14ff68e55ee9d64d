# Linux on IBM Z (Debian's s390x): big-endian, and long double has a
# 113-bit significand there.
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CROISE_TRIPLET s390x-linux-gnu)
set(CROISE_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-croise.cmake)
