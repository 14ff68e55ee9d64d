// Chance and time: the draws that hide the mouse and lay the food, and the
// clock that times the secret passages. The game links U_HASARD.cpp; the
// tests link a fixed clock and a fixed generator in its place.
#pragma once

#include <cstdint>

// A moment of the game's clock, in nanoseconds. The clock only ever moves
// forward: changing the time of day opens or closes no passage.
using TDateTime = std::int64_t;

inline constexpr TDateTime NANOSECONDES_PAR_SECONDE = 1'000'000'000;

TDateTime maintenant();

// Seeds the generator from the time of day.
void semer_hasard();

// A whole number drawn uniformly from 0 to k-1 (k at least 1).
std::int32_t tirer_hasard(std::int32_t k);
