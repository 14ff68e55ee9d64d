#include <gtest/gtest.h>

#include "console.h"

TEST(EcrireReel, FormeDeVingtTroisCaracteres) {
    EXPECT_EQ(texte_reel(4), " 4.00000000000000E+0000");
    EXPECT_EQ(texte_reel(9.999999999999998), " 1.00000000000000E+0001");
}
