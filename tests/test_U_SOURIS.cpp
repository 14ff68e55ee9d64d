#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "U_GRAPH.h"
#include "U_SOURIS.h"
#include "hasard_horloge_fixes.h"
#include "test_commun.h"

namespace {

// Every draw from 0 to 999, in turn: each room comes up, unmarked ones included.
std::vector<std::int32_t> tous_les_tirages() {
    std::vector<std::int32_t> tirages;
    tirages.reserve(1000);
    for (std::int32_t k = 0; k < 1000; ++k) tirages.push_back(k);
    return tirages;
}

// One game's placement: the mouse's room, with the marks it was drawn among.
std::int32_t placer(const T_MAT_LAB& mat, std::int32_t n, TTab_Marque& marques) {
    std::int32_t souris = -1;
    std::int32_t depart = -1;
    placer_souris(souris, mat, n, marques, depart);
    EXPECT_EQ(depart, 0);
    return souris;
}

TEST(PlacerSouris, JamaisDansUneSalleNonMarquee) {
    // Room 0 reaches 2 and 4 only; 1 and 3 cannot be reached from it.
    std::int32_t n = 0;
    const T_MAT_LAB mat = matrice_de("5\r\n2\r\n0\r\n\r\n2\r\n\r\n\r\n\r\n4\r\n\r\n\r\n", n);
    std::vector<int> places(5, 0);
    fixer_tirages(tous_les_tirages());
    for (int partie = 0; partie < 300; ++partie) {
        TTab_Marque marques;
        const std::int32_t souris = placer(mat, n, marques);
        EXPECT_EQ(marques, (TTab_Marque{true, false, true, false, true}));
        ASSERT_TRUE(souris >= 0 && souris < n);
        ++places[static_cast<std::size_t>(souris)];
    }
    EXPECT_EQ(places[1] + places[3], 0);
    EXPECT_GT(places[0] * places[2] * places[4], 0);   // the draw decides among the others
    EXPECT_EQ(nombre_semis(), 300);                    // seeded anew for each game
}

TEST(PlacerSouris, SalleZeroQuandRienNEnSort) {
    for (const char* octets : {"1\r\n", "4\r\n\r\n0 2 3\r\n\r\n\r\n\r\n3\r\n"}) {
        std::int32_t n = 0;
        const T_MAT_LAB mat = matrice_de(octets, n);
        fixer_tirages(tous_les_tirages());
        for (int partie = 0; partie < 50; ++partie) {
            TTab_Marque marques;
            EXPECT_EQ(placer(mat, n, marques), 0) << octets;
        }
    }
}

TEST(SourisAttrapee, QuandLeChatEstDansSaSalle) {
    EXPECT_TRUE(souris_attrapee(3, T_CHAT{0, 0, 1, 3}));
    EXPECT_FALSE(souris_attrapee(3, T_CHAT{0, 0, 1, 2}));
    EXPECT_TRUE(souris_attrapee(0, T_CHAT{100, 0, 1, 0}));
}

}   // namespace
