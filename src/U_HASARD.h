// Chance: the draws that hide the mouse and lay the food. The game links
// U_HASARD.cpp; the unit tests link a generator whose draws they choose.
#pragma once

#include <cstdint>
#include <limits>
#include <random>

// Seeds the generator from the time of day, unless the run's seed was given
// (fixer_graine): then it does nothing.
void semer_hasard();
// Seeds the generator once, for the whole run, so that every draw of every
// game follows from graine alone: the seedings from the time of day are
// skipped from then on.
void fixer_graine(std::uint64_t graine);

// A whole number drawn uniformly from 0 to k-1 (k at least 1).
std::int32_t tirer_hasard(std::int32_t k);

// The draw tirer_hasard makes, the same for the same seed on every platform
// and library: the generator's numbers are fixed by the language, and the
// numbers above the last whole multiple of k are drawn again, so that no
// remainder comes up more often than another.
inline std::int32_t tirage_borne(std::mt19937_64& generateur, std::int32_t k) {
    const std::uint64_t borne = static_cast<std::uint64_t>(k);
    const std::uint64_t rejet = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % borne;
    std::uint64_t tirage = generateur();
    while (tirage >= rejet) tirage = generateur();
    return static_cast<std::int32_t>(tirage % borne);
}
