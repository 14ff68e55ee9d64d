// The game's clock, which times the 30 seconds a secret passage stays open.
// The game links U_HORLOGE.cpp; the unit tests link a clock they set.
#pragma once

#include <cstdint>

// A moment of the game's clock, in nanoseconds. The clock only ever moves
// forward: changing the time of day opens or closes no passage.
using TDateTime = std::int64_t;

inline constexpr TDateTime NANOSECONDES_PAR_SECONDE = 1'000'000'000;

TDateTime maintenant();
