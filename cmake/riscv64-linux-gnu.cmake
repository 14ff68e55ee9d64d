# Linux on 64-bit RISC-V: long double has a 113-bit significand there,
# reckoned in software.
#   cmake -S . -B build-riscv64 -DCMAKE_TOOLCHAIN_FILE=cmake/riscv64-linux-gnu.cmake
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CROISE_TRIPLET riscv64-linux-gnu)
set(CROISE_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-croise.cmake)
