#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "U_HASARD.h"

namespace {

// The draws of one seed, recorded once: every platform and library must
// give the same, so that a game replays alike everywhere.
TEST(TirageBorne, LesMemesTiragesPartout) {
    std::mt19937_64 generateur(20261222);
    const std::int32_t bornes[] = {6, 6, 6, 6, 6, 6, 1, 2, 1000, 2147483647, 7, 7, 7};
    const std::vector<std::int32_t> attendus = {1, 4, 2, 5, 4, 1, 0, 0, 583, 993921404, 5, 5, 1};
    std::vector<std::int32_t> tirages;
    for (const std::int32_t k : bornes) tirages.push_back(tirage_borne(generateur, k));
    EXPECT_EQ(tirages, attendus);
}

}   // namespace
