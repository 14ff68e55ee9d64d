/*
 * Checks how a new game is set up: the room table with its food and passage moments, the
 * coefficient of a level, then the whole start-up dialogue. Random draws, clock and standard input
 * are replaced by fixed ones, so exact values can be expected. These replacements must be in place
 * before the set-up call that uses them. Tables are handed over still filled, to show that set-up
 * rewrites them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "U_GRAPH.h"
#include "U_LABY.h"
#include "console.h"
#include "hasard_horloge_fixes.h"
#include "test_commun.h"

namespace {

TEST(InitTabLab, NourritureEntiereDeZeroACinq) {
    std::int32_t n = 0;
    const T_MAT_LAB mat = matrice_de("40\r\n", n);
    // The list starts again when it runs out, as forty rooms take more than eight draws;
    // 2147483647 is the largest signed 32-bit value.
    fixer_tirages({0, 7, 2, 3, 10, 2147483647, 6, 11});
    T_TAB_LAB tab;
    tab.salles.resize(3);   // left from a smaller game
    init_tab_lab(tab, mat, n);
    ASSERT_EQ(tab.salles.size(), 40u);
    std::vector<bool> vues(NOURRITURE_MAX + 1, false);
    for (const TAB_LAB& salle : tab.salles) {
        // This has to stop the test, since the value serves as an index into vues just below.
        ASSERT_TRUE(salle.nourriture >= 0 && salle.nourriture <= NOURRITURE_MAX)
            << salle.nourriture;
        EXPECT_EQ(salle.nourriture, static_cast<std::int32_t>(salle.nourriture));
        vues[static_cast<std::size_t>(salle.nourriture)] = true;
    }
    EXPECT_EQ(vues, std::vector<bool>(NOURRITURE_MAX + 1, true));
    EXPECT_EQ(nombre_semis(), 1);
}

// The moment of set-up stands for every secret passage; only a press is
// recorded, and a new game forgets the presses of the last one.
TEST(InitTabLab, ChaquePassageSecretOuvertAuMomentDeLaMiseEnPlace) {
    // Secret passages 0->2, 0->1, 2->0 and 1->1, and a flap 1->2 that has none.
    std::int32_t n = 0;
    // After the room count comes one line of flaps per room, then one line of secret passages per
    // room: the flaps are empty, 2, empty; the secrets are 2 1, then 1, then 0.
    const T_MAT_LAB mat = matrice_de("3\r\n\r\n2\r\n\r\n2 1\r\n1\r\n0\r\n", n);
    constexpr TDateTime instant = 1234 * NANOSECONDES_PAR_SECONDE + 5;
    fixer_tirages({});
    T_TAB_LAB tab;
    tab.salles.resize(3);
    noter_ouverture(tab, 0, 2, 9);   // a press of the last game
    fixer_horloge(instant);
    init_tab_lab(tab, mat, n);
    // With the clock set to another time, ouverture can give instant only from what set-up stored.
    fixer_horloge(0);
    const std::pair<std::int32_t, std::int32_t> secrets[] = {{0, 1}, {0, 2}, {1, 1}, {2, 0}};
    for (const auto& [depuis, vers] : secrets)
        EXPECT_EQ(ouverture(tab, depuis, vers), instant) << depuis << "->" << vers;
    for (const TAB_LAB& salle : tab.salles) EXPECT_TRUE(salle.ouverture.empty());
}

TEST(NoterOuverture, SeulesLesDallesPresseesGardentLeurMoment) {
    T_TAB_LAB tab;
    tab.salles.resize(4);
    // The moment of set-up answers for a slab with no press of its own, so 1->1 gives 100 below.
    tab.mise_en_place = 100;
    noter_ouverture(tab, 1, 3, 300);
    noter_ouverture(tab, 1, 0, 200);
    noter_ouverture(tab, 1, 2, 250);
    noter_ouverture(tab, 1, 3, 400);   // pressed again: the later moment
    const std::pair<std::int32_t, TDateTime> moments[] = {{0, 200}, {1, 100}, {2, 250}, {3, 400}};
    for (const auto& [vers, moment] : moments) EXPECT_EQ(ouverture(tab, 1, vers), moment) << vers;
    EXPECT_EQ(ouverture(tab, 3, 1), 100) << "the slab of 1->3 opens nothing the other way";
    // The presses came for rooms 3, 0, 2 and 3 again, yet the list is kept in rising room order,
    // with 3 once.
    std::vector<std::int32_t> gardees;
    for (const T_OUVERTURE& o : tab.salles[1].ouverture) gardees.push_back(o.salle);
    EXPECT_EQ(gardees, (std::vector<std::int32_t>{0, 2, 3})) << "one moment per slab pressed";
}

TEST(CoefficientNiveau, ParLettreDansLesDeuxCasses) {
    const std::pair<char, double> cas[] = {{'F', 0.05}, {'f', 0.05}, {'M', 0.1}, {'m', 0.1},
                                           {'D', 0.25}, {'d', 0.25}, {'E', 0.5}, {'e', 0.5},
                                           {'x', -1},   {'\r', -1}};
    for (const auto& [lettre, attendu] : cas) {
        // No level has the coefficient -1, so it shows that an unknown letter leaves the variable
        // untouched.
        double coefficient = -1;
        coefficient_niveau(coefficient, lettre);
        EXPECT_EQ(coefficient, attendu) << lettre;
    }
}

// The set-up in its order: file, listing, mouse, level (asked until a level
// letter comes), cat, room table, coefficient; every value of the last game
// is rewritten.
TEST(InitialiserPartie, DansLOrdreEtSansRienGarder) {
    const std::string chemin = fichier_temporaire("2\r\n1\r\n\r\n\r\n0\r\n");
    // The answer x and the empty line are refused and expert counts by its first letter, so the
    // question appears three times; suite must remain unread.
    remplacer_entree_standard(chemin + "\r\nx\r\n\r\nexpert\r\nsuite\r\n");
    fixer_tirages({1, 4});   // the mouse in room 1, then food 4 and 1
    fixer_horloge(77);
    T_TAB_LAB tab;
    tab.salles.resize(5);
    T_MAT_LAB mat;
    std::int32_t n = 5;
    double coefficient = 0.05;
    std::int32_t souris = 4;
    T_CHAT chat{50, 9, 3, 4};
    const std::string niveau =
        "veuillez entrer un niveau de difficulte: facile(F),moyen(M),dur(D),expert(E)";
    EXPECT_EQ(sortie_de([&] { initialiser_partie(tab, mat, n, coefficient, souris, chat); }),
              "Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n"
              "(TRUE 0 FALSE) (TRUE 5 FALSE) \r\n"
              "(TRUE 0 TRUE) (TRUE 0 FALSE) \r\n" +
                  niveau + niveau + niveau);
    EXPECT_EQ(lire_ligne(), "suite");
    EXPECT_EQ(n, 2);
    EXPECT_EQ(souris, 1);
    EXPECT_EQ(coefficient, 0.5);
    EXPECT_EQ(chat.fatigue, 15);
    EXPECT_EQ(chat.reserve, 1);
    EXPECT_EQ(chat.taille, 2.5);
    EXPECT_EQ(chat.salle, 0);
    ASSERT_EQ(tab.salles.size(), 2u);
    EXPECT_EQ(tab.salles[0].nourriture, 4);
    EXPECT_EQ(tab.salles[1].nourriture, 1);
    EXPECT_EQ(tab.mise_en_place, 77);
    // One seeding for the mouse and one for the food; the second does not restart the list of
    // draws.
    EXPECT_EQ(nombre_semis(), 2);
    effacer(chemin);
}

}   // namespace
