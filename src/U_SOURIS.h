// The mouse: hidden in a room the cat can reach, where it stays for the game.
#pragma once

#include <cstdint>

#include "U_CHAT.h"
#include "U_GRAPH.h"

// Marks the rooms reachable from depart (room 0) and puts the mouse in one of
// them, drawn at random.
void placer_souris(std::int32_t& souris, const T_MAT_LAB& mat, std::int32_t n, TTab_Marque& marques,
                   std::int32_t& depart);
bool souris_attrapee(std::int32_t souris, const T_CHAT& chat);
