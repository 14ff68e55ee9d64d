#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "U_BILAN.h"
#include "U_VERIF.h"
#include "outils_essai.h"

// The report's walks read a copy of the words that hold a passage, and the
// planes for the rows the copy leaves out: either way they must reach what
// the game's own walk reaches. 3000 rooms with 32 flaps each, spread over
// as many words of their row, leave most rows out of the copy.
TEST(Bilan, LesMarchesDuRapportAtteignentCeQueLeJeuAtteint) {
    constexpr std::int32_t n = 3000;
    std::mt19937 hasard(19);   // its draws are the same on every platform
    std::string octets = std::to_string(n) + "\r\n";
    for (std::int32_t k = 0; k < n; ++k) {   // flaps only into the first half
        for (int t = 0; t < 32; ++t) {
            if (t > 0) octets += ' ';
            octets += std::to_string(hasard() % (n / 2));
        }
        octets += "\r\n";
    }
    for (std::int32_t k = 0; k < n; ++k)   // the second half only through secret passages
        octets.append(k % 5 == 0 ? std::to_string(n / 2 + hasard() % (n / 2)) : "").append("\r\n");
    for (const std::string& fichier :
         {octets, std::string("4\r\n1\r\n0\r\n\r\n\r\n\r\n3\r\n\r\n\r\n")}) {
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(fichier);
        ASSERT_GT(lu.n, 0);
        const T_BILAN bilan = faire_bilan(lu.mat);
        TTab_Marque toutes;
        TTab_Marque par_chatieres;
        init_marques(lu.n, toutes);
        init_marques(lu.n, par_chatieres);
        marquer_accessibles(lu.mat, lu.n, toutes, 0);
        marquer_par_chatieres(lu.mat, par_chatieres, 0);
        EXPECT_EQ(bilan.atteintes, toutes);
        EXPECT_EQ(bilan.par_chatieres, par_chatieres);
        EXPECT_NE(bilan.atteintes, bilan.par_chatieres);
        std::int64_t chatieres = 0;
        std::int64_t secrets = 0;
        for (std::int32_t i = 0; i < lu.n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(bilan.issue_chatiere[k], mene_ailleurs(lu.mat, T_GENRE::chatiere, i)) << i;
            EXPECT_EQ(bilan.issue_secrete[k], mene_ailleurs(lu.mat, T_GENRE::secret, i)) << i;
            for (std::int32_t j = 0; j < lu.n; ++j) {
                const T_PASSAGE passage = cellule(lu.mat, i, j);
                chatieres += passage.chatiere != 0;
                secrets += passage.secret;
            }
        }
        EXPECT_EQ(bilan.chatieres, chatieres);
        EXPECT_EQ(bilan.secrets, secrets);
    }
}
