#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "U_GRAPH.h"

namespace {

// Everything the game writes while the call runs, through a file put in
// place of standard output.
template <typename F>
std::string sortie_de(F appel) {
    std::FILE* fichier = std::tmpfile();
    const int ancienne = ::dup(STDOUT_FILENO);
    ::dup2(::fileno(fichier), STDOUT_FILENO);
    appel();
    envoyer_sortie();
    ::dup2(ancienne, STDOUT_FILENO);
    ::close(ancienne);
    std::string texte;
    std::rewind(fichier);
    for (int c = std::fgetc(fichier); c != EOF; c = std::fgetc(fichier))
        texte += static_cast<char>(c);
    std::fclose(fichier);
    return texte;
}

}  // namespace

TEST(AfficherMatrice, ToutesSortesDeCellules) {
    // Cells a file makes and cells it never makes (other flap sizes, the widest text).
    T_MAT_LAB mat;
    init_matrice(mat, 3);
    cellule(mat, 0, 1) = {true, 12, true};
    cellule(mat, 0, 2) = {false, -3, false};
    cellule(mat, 1, 0) = {true, TAILLE_CHATIERE, false};
    cellule(mat, 1, 2) = {false, INT32_MIN, false};
    cellule(mat, 2, 0) = {true, 9, true};
    cellule(mat, 2, 2) = {false, 0, true};
    EXPECT_EQ(sortie_de([&] { afficher_matrice(mat, 3); }),
              "(TRUE 0 FALSE) (TRUE 12 TRUE) (FALSE -3 FALSE) \r\n"
              "(TRUE 5 FALSE) (TRUE 0 FALSE) (FALSE -2147483648 FALSE) \r\n"
              "(TRUE 9 TRUE) (FALSE 0 FALSE) (FALSE 0 TRUE) \r\n");
}

TEST(MarquerAccessibles, SallesDejaMarqueesEtLabyrintheComplet) {
    // A chain 0 -> 1 -> 2 -> 3: a room marked beforehand is not walked from.
    T_MAT_LAB chaine;
    init_matrice(chaine, 4);
    for (std::int32_t i = 0; i < 3; ++i) cellule(chaine, i, i + 1).chatiere = TAILLE_CHATIERE;
    TTab_Marque marques;
    init_marques(4, marques);
    marques[2] = true;
    marquer_accessibles(chaine, 4, marques, 0);
    EXPECT_EQ(marques, (TTab_Marque{true, true, true, false}));
    init_marques(4, marques);
    marquer_accessibles(chaine, 4, marques, 0);
    EXPECT_EQ(marques, (TTab_Marque{true, true, true, true}));

    // Every room leads to every other: all are marked from any room.
    T_MAT_LAB dense;
    init_matrice(dense, 5);
    for (T_PASSAGE& passage : dense.cellules) passage.secret = true;
    for (std::int32_t depart = 0; depart < 5; ++depart) {
        init_marques(5, marques);
        marquer_accessibles(dense, 5, marques, depart);
        EXPECT_EQ(marques, TTab_Marque(5, true));
    }
}
