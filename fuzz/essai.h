// What the fuzz targets and their replay share: their initialisation, the end
// of the program turned into an exception, the check that stops a run when
// the game goes wrong, and the game's loading of a labyrinth file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "U_GRAPH.h"

// The most rooms a labyrinth of a fuzz run may have: bigger ones take the
// same paths through the reader, only slower, and the fault test of
// NB_SALLES_MAX rooms covers them.
inline constexpr std::int32_t NB_SALLES_ESSAI = 100;

// Thrown where the game would end the process (end of input, the player
// quitting, the fatal report), with the exit status it would have had.
struct T_FIN_PROGRAMME {
    int statut;
};

// Stops the run with this message when the condition is false: the fuzzer
// then keeps the input as a finding, and a replay fails.
void exiger(bool condition, const char* quoi);

// Loads the bytes as the game loads a labyrinth file, which must either
// read it to its end or refuse it with status 1; false when it refuses it.
bool charger_comme_le_jeu(std::string_view octets, T_MAT_LAB& mat, std::int32_t& n);

// libFuzzer's entry points: the initialisation, the same for every target
// (essai.cpp), and the run of one input, which every target defines.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille);
