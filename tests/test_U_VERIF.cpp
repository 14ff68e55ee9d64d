#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "U_VERIF.h"
#include "outils_essai.h"
#include "systeme.h"

namespace {

// The lines on which the reading met a finding, all kinds together.
std::int64_t lignes_relevees(const T_RELEVE& releve) {
    std::int64_t lignes = 0;
    for (const T_NATURE_RELEVEE& nature : releve.natures) lignes += nature.lignes.nombre;
    return lignes;
}

}   // namespace

// The checker must see the labyrinth the game plays, traps included.
TEST(Releve, LeVerificateurLitLeLabyrintheQueLeJeuJoue) {
    std::vector<std::string> fichiers = {
        "3\r\n1 \r\n2\r\n0\r\n",                // a list carried onto the next line
        "3\n1\n2\n0\n",                         // bare line feeds
        "3\r\n1\r\n2\r\n0\r\n\r\n\r\n\r\n  ",   // a final line of blanks
        "3\r\n1\r2\r\n2\r\n0\r\n",              // a carriage return alone
        "3\r\n1\r\n2\0320 0\r\n",               // code 26 ends the file
        "3\r\n$1 x2\r\n0X0\r\n0x2\r\n",         // hexadecimal numbers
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
        EXPECT_FALSE(lu.verdict.refuse) << octets;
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
        const T_VERDICT verdict = lire_labyrinthe(flux, mat, n, nullptr);
        EXPECT_TRUE(verdict.refuse) << c.octets;
        EXPECT_EQ(verdict.lieu, c.lieu) << c.octets;
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(c.octets);
        EXPECT_TRUE(lu.verdict.refuse) << c.octets;
        EXPECT_EQ(lu.verdict.lieu, c.lieu) << c.octets;
        EXPECT_EQ(lignes_relevees(lu.releve), c.lignes_du_verificateur) << c.octets;
    }
}

// A hexadecimal number is read as the game reads it, and noted with the
// number it stands for, in a list as in the room count.
TEST(Releve, UnNombreHexadecimalEstNoteAvecLeNombreLu) {
    struct T_CAS {
        std::string octets;
        std::int64_t ligne;
        std::int32_t salle;   // -1: the room count
        std::int32_t valeur;
        std::int64_t lignes;
    };
    const std::vector<T_CAS> cas = {
        {"2\r\nx1\r\n$0\r\n", 2, 0, 1, 2},
        {"3\r\n\r\n0X2 0x0\r\nX1\r\n", 3, 1, 2, 2},
        {"$3\r\n", 1, -1, 3, 1},
        {"2\r\n1\r\n$FFFFFFFF\r\n", 3, 1, -1, 1},   // a 32-bit pattern: room -1, refused
    };
    for (const T_CAS& c : cas) {
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(c.octets);
        const T_NATURE_RELEVEE& hexa =
            lu.releve.natures[static_cast<std::size_t>(T_NATURE_CONSTAT::nombre_hexadecimal)];
        EXPECT_EQ(hexa.lignes.premiere, c.ligne) << c.octets;
        EXPECT_EQ(hexa.lignes.nombre, c.lignes) << c.octets;
        EXPECT_EQ(hexa.premier.salle, c.salle) << c.octets;
        EXPECT_EQ(hexa.premier.valeur, c.valeur) << c.octets;
    }
    // Decimal numbers, and words that only look hexadecimal, are no such finding.
    for (const char* octets : {"2\r\n1\r\n0\r\n", "2\r\n0y1\r\n", "2\r\n+1 -0\r\n"}) {
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(octets);
        EXPECT_EQ(lu.releve.natures[static_cast<std::size_t>(T_NATURE_CONSTAT::nombre_hexadecimal)]
                      .lignes.nombre,
                  0)
            << octets;
    }
}

// The converted text is what sed 's/\r*$/\r/' writes, but for a run of
// carriage returns inside a line, which becomes one: the reader skips the
// rest of the line after the first all the same.
TEST(FinsUnix, CommeSedLesConvertit) {
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"", ""},
        {"3\n1 \n2\n", "3\r\n1 \r\n2\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"3\r\n1\r\r\n", "3\r\n1\r\n"},   // already converted, or CRs before the LF
        {"1\n2", "1\r\n2\r"},             // a last line without its line feed
        {"1\n2\r\r", "1\r\n2\r"},
        {"1\r\r2\n", "1\r2\r\n"},
        {"1 \x1a\n", "1 \x1a\r\n"},
    };
    for (const auto& [octets, converti] : cas)
        EXPECT_EQ(convertir_fins_unix(octets), converti) << octets;
}

// Read from a file in blocks, the conversion gives what the whole text
// converted gives, wherever a block ends: in a run of carriage returns, or
// between a carriage return and its line feed.
TEST(FinsUnix, LaLectureConvertieDUnFichierVautCelleDuTexteConverti) {
    const std::size_t bloc = TAILLE_BLOC_FICHIER / CROISSANCE_CONVERSION;
    const std::vector<std::string> fichiers = {
        "3\n1 \n2\n\n2\n\n0\n",
        "2\n1" + std::string(3 * bloc, '\r') + "x\n1 \n0 \n",
        "2\n" + std::string(bloc - 3, ' ') + "1\r\n0 \n\n1\n",
        "2\n" + std::string(bloc - 2, ' ') + "1\r\n0 \n\n1",
    };
    for (const std::string& octets : fichiers) {
        const std::string chemin = fichier_temporaire(octets);
        T_LABY_LU lu;
        int numero = 0;
        ASSERT_TRUE(lire_labyrinthe_nomme(chemin, lu, numero, true));
        effacer(chemin);
        const T_LABY_LU attendu = lire_labyrinthe_en_memoire(convertir_fins_unix(octets));
        EXPECT_EQ(lu.n, attendu.n);
        EXPECT_TRUE(memes_matrices(lu.mat, attendu.mat));
        for (std::size_t nature = 0; nature < NB_NATURES_CONSTAT; ++nature) {
            EXPECT_EQ(lu.releve.natures[nature].lignes.premiere,
                      attendu.releve.natures[nature].lignes.premiere)
                << nature;
            EXPECT_EQ(lu.releve.natures[nature].lignes.nombre,
                      attendu.releve.natures[nature].lignes.nombre)
                << nature;
        }
    }
}

// The graph of a labyrinth of many blocks of arrows, with every kind of
// cell, is the text written arrow by arrow, whether it is kept whole or
// written to a file as it is made.
TEST(Graphe, ChaqueFlecheEstCelleDuTexteAttendu) {
    constexpr std::int32_t SALLES = 700;
    T_MAT_LAB mat;
    init_matrice(mat, SALLES);
    std::mt19937 hasard(26);
    std::string attendu =
        "digraph labyrinthe {\n"
        "  label=\"chatières : traits pleins ; passages secrets : tirets ; départ : salle 0\";\n"
        "  node [shape=circle];\n";
    for (std::int32_t k = 0; k < SALLES; ++k)
        attendu += "  " + std::to_string(k) + (k == 0 ? " [shape=doublecircle];\n" : ";\n");
    for (std::int32_t i = 0; i < SALLES; ++i)
        for (std::int32_t j = 0; j < SALLES; ++j) {
            const auto nature = hasard() % 4;
            const std::string fleche = "  " + std::to_string(i) + " -> " + std::to_string(j);
            if ((nature & 1U) != 0) {
                poser_chatiere(mat, i, j);
                attendu += fleche + ";\n";
            }
            if ((nature & 2U) != 0) {
                poser_secret(mat, i, j);
                attendu += fleche + " [style=dashed, color=red];\n";
            }
        }
    attendu += "}\n";
    T_SORTIE_TEXTE entier{-1, {}};
    ecrire_graphe_dot(entier, mat, {});
    EXPECT_TRUE(texte(entier) == attendu);
    int numero = 0;
    std::string dossier;
    T_SORTIE_TEXTE fichier{ouvrir_provisoire(dossier, numero), {}};
    ASSERT_GE(fichier.descripteur, 0) << numero;
    ecrire_graphe_dot(fichier, mat, {});
    envoyer(fichier);
    EXPECT_EQ(fichier.erreur, 0);
    std::string ecrit;
    std::string bloc(TAILLE_BLOC_FICHIER, '\0');
    long lus = 0;
    while ((lus = lire_a_la_position(fichier.descripteur, static_cast<std::int64_t>(ecrit.size()),
                                     bloc.data(), bloc.size(), numero)) > 0)
        ecrit.append(bloc, 0, static_cast<std::size_t>(lus));
    fermer_descripteur(fichier.descripteur);
    EXPECT_TRUE(ecrit == attendu);
}
