#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "U_VERIF.h"
#include "outils_essai.h"

namespace {

// The lines on which the reading met a finding, all kinds together.
std::int64_t lignes_relevees(const T_RELEVE& releve) {
    std::int64_t lignes = 0;
    for (const T_SORTE_RELEVEE& sorte : releve.sortes) lignes += sorte.lignes.nombre;
    return lignes;
}

}  // namespace

// The checker must see the labyrinth the game plays, traps included.
TEST(Releve, LeVerificateurLitLeLabyrintheQueLeJeuJoue) {
    std::vector<std::string> fichiers = {
        "3\r\n1 \r\n2\r\n0\r\n",        // a list carried onto the next line
        "3\n1\n2\n0\n",                 // bare line feeds
        "3\r\n1\r\n2\r\n0\r\n\r\n\r\n\r\n  ",   // a final line of blanks
        "3\r\n1\r2\r\n2\r\n0\r\n",      // a carriage return alone
        "3\r\n1\r\n2\x1a" "0 0\r\n",    // code 26 ends the file
    };
    for (const char* echantillon : {"laby1", "laby2", "laby3", "laby4", "laby5"})
        fichiers.push_back(
            contenu_du_fichier(CHAT_SOURIS_LABYRINTHES "/" + std::string(echantillon) + ".txt"));
    for (const std::string& octets : fichiers) {
        ASSERT_FALSE(octets.empty());
        T_FLUX flux = flux_de_texte(octets, false);
        T_MAT_LAB mat;
        std::int32_t n = 0;
        lire_labyrinthe(flux, mat, n);
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(octets);
        EXPECT_EQ(lu.n, n) << octets;
        EXPECT_TRUE(memes_matrices(lu.mat, mat)) << octets;
        EXPECT_FALSE(lu.releve.refuse) << octets;
    }
}

// The game stops at the first refusal and reports its place; the checker
// reads on and keeps every refusal.
TEST(Releve, LeJeuSArreteAuPremierRefusLeVerificateurContinue) {
    struct T_CAS {
        std::string octets;
        T_LIEU lieu;
        std::int64_t lignes_du_verificateur;
    };
    const std::vector<T_CAS> cas = {
        {"3\r\n5\r\n7\r\n", LIEU_SALLES, 2},
        {"3\r\n1 x 9\r\n", LIEU_CONVERSION, 2},
        {"-2\r\n1\r\n", LIEU_SALLES, 1},
        {"zz\r\n", LIEU_CONVERSION, 1},
    };
    for (const T_CAS& c : cas) {
        T_FLUX flux = flux_de_texte(c.octets, false);
        T_MAT_LAB mat;
        std::int32_t n = 0;
        T_RELEVE releve;
        lire_labyrinthe(flux, mat, n, releve);
        EXPECT_TRUE(releve.refuse) << c.octets;
        EXPECT_EQ(releve.lieu_refus, c.lieu) << c.octets;
        EXPECT_EQ(lignes_relevees(releve), 1) << c.octets;
        EXPECT_EQ(lignes_relevees(lire_labyrinthe_en_memoire(c.octets).releve),
                  c.lignes_du_verificateur)
            << c.octets;
    }
}

// The report's walks read a copy of the words that hold a passage, and the
// planes for the rows the copy leaves out: either way they must reach what
// the game's own walk reaches. 3000 rooms with 32 flaps each, spread over
// as many words of their row, leave most rows out of the copy.
TEST(Bilan, LesMarchesDuRapportAtteignentCeQueLeJeuAtteint) {
    constexpr std::int32_t n = 3000;
    std::mt19937 hasard(19);   // its draws are the same on every platform
    std::string octets = std::to_string(n) + "\r\n";
    for (std::int32_t k = 0; k < n; ++k) {   // flaps only into the first half
        for (int t = 0; t < 32; ++t) octets += (t ? " " : "") + std::to_string(hasard() % (n / 2));
        octets += "\r\n";
    }
    for (std::int32_t k = 0; k < n; ++k)   // the second half only through secret passages
        octets += (k % 5 == 0 ? std::to_string(n / 2 + hasard() % (n / 2)) : "") + "\r\n";
    for (const std::string& fichier : {octets, std::string("4\r\n1\r\n0\r\n\r\n\r\n\r\n3\r\n\r\n\r\n")}) {
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(fichier);
        ASSERT_GT(lu.n, 0);
        TTab_Marque toutes;
        TTab_Marque par_chatieres;
        init_marques(lu.n, toutes);
        init_marques(lu.n, par_chatieres);
        marquer_accessibles(lu.mat, lu.n, toutes, 0);
        marquer_par_chatieres(lu.mat, par_chatieres, 0);
        EXPECT_EQ(lu.bilan.atteintes, toutes);
        EXPECT_EQ(lu.bilan.par_chatieres, par_chatieres);
        EXPECT_NE(lu.bilan.atteintes, lu.bilan.par_chatieres);
        std::int64_t chatieres = 0;
        std::int64_t secrets = 0;
        for (std::int32_t i = 0; i < lu.n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(lu.bilan.issue_chatiere[k], mene_ailleurs(lu.mat, T_GENRE::chatiere, i)) << i;
            EXPECT_EQ(lu.bilan.issue_secrete[k], mene_ailleurs(lu.mat, T_GENRE::secret, i)) << i;
            for (std::int32_t j = 0; j < lu.n; ++j) {
                const T_PASSAGE passage = cellule(lu.mat, i, j);
                chatieres += passage.chatiere != 0;
                secrets += passage.secret;
            }
        }
        EXPECT_EQ(lu.bilan.chatieres, chatieres);
        EXPECT_EQ(lu.bilan.secrets, secrets);
    }
}
