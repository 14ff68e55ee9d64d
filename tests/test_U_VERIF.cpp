#include <gtest/gtest.h>

#include <cerrno>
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

// A system error is said in French, then with its number.
TEST(Raisons, UneErreurDuSystemeEstDiteEnFrancaisPuisAvecSonNumero) {
    for (const int numero : {EBADF, ENOTDIR, EISDIR, EMFILE, ETXTBSY, EFBIG, ENAMETOOLONG, ELOOP}) {
        const std::string numero_dit = " (erreur système " + std::to_string(numero) + ")";
        const std::string lecture = raison_illisible(numero);
        EXPECT_GT(lecture.size(), numero_dit.size() + 8) << lecture;
        EXPECT_EQ(lecture.substr(lecture.size() - numero_dit.size()), numero_dit) << lecture;
        EXPECT_EQ(lecture.find("impossible"), std::string::npos) << lecture;
    }
    EXPECT_EQ(raison_ecriture_impossible(EFBIG), "disque plein");
    EXPECT_EQ(raison_ecriture_impossible(ENOSPC), "disque plein");
    EXPECT_EQ(raison_ecriture_impossible(EACCES), "accès refusé");
    EXPECT_EQ(raison_ecriture_impossible(ENOENT), "dossier introuvable");
    EXPECT_EQ(raison_ecriture_impossible(EBADF), "la sortie est fermée");
}
