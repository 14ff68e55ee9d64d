/*
 * Checks how a command line is read: bounded decimal numbers, a request for help or version
 * standing alone, and the text given when the line is wrong. The first two tests walk a table of
 * cases, while the last compares whole messages. No state passes from one test to another, so
 * their order is free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "U_OPTIONS.h"

namespace {

// Every program takes its numbers alike: decimal digits alone, within bounds.
TEST(LireNombre, ChiffresSeulsEntreLesBornes) {
    struct T_CAS {
        std::string texte;
        std::uint64_t min;
        std::uint64_t max;
        T_NOMBRE_LU attendu;
        std::uint64_t valeur;   // when lu
    };
    // Leading zeros do not count as overflow. 18446744073709551615 is the largest unsigned 64-bit
    // value; one more would wrap to 0 and fall within the bounds if overflow went unnoticed. An
    // empty text has its own answer, and the explicit length 2 keeps the null character in the
    // last text.
    const std::vector<T_CAS> cas = {
        {"7", 1, 10, T_NOMBRE_LU::lu, 7},
        {"1", 1, 10, T_NOMBRE_LU::lu, 1},
        {"10", 1, 10, T_NOMBRE_LU::lu, 10},
        {"0000000000000000000000010", 1, 10, T_NOMBRE_LU::lu, 10},
        {"0", 1, 10, T_NOMBRE_LU::hors_bornes, 0},
        {"11", 1, 10, T_NOMBRE_LU::hors_bornes, 0},
        {"18446744073709551615", 0, GRAINE_MAX, T_NOMBRE_LU::lu, GRAINE_MAX},
        {"18446744073709551616", 0, GRAINE_MAX, T_NOMBRE_LU::hors_bornes, 0},
        {"99999999999999999999999", 0, GRAINE_MAX, T_NOMBRE_LU::hors_bornes, 0},
        {"", 0, 10, T_NOMBRE_LU::vide, 0},
        {"12a", 0, 100, T_NOMBRE_LU::pas_en_chiffres, 0},
        {"-1", 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
        {"+1", 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
        {" 1", 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
        {"1 ", 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
        {"0x1", 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
        {"1.5", 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
        {std::string("1\0", 2), 0, 10, T_NOMBRE_LU::pas_en_chiffres, 0},
    };
    for (const T_CAS& c : cas) {
        // No case expects 99, so a variable left alone can be told from one that was written.
        std::uint64_t valeur = 99;
        EXPECT_EQ(lire_nombre(c.texte, c.min, c.max, valeur), c.attendu) << c.texte;
        // A number refused leaves the value as it was.
        EXPECT_EQ(valeur, c.attendu == T_NOMBRE_LU::lu ? c.valeur : 99) << c.texte;
    }
}

TEST(DemandeSeule, HelpEtVersionSeulsSurLaLigne) {
    struct T_CAS {
        std::vector<std::string> mots;   // after the program's name
        T_DEMANDE_SEULE attendu;
    };
    const std::vector<T_CAS> cas = {
        {{"--help"}, T_DEMANDE_SEULE::aide},
        {{"--version"}, T_DEMANDE_SEULE::version},
        {{}, T_DEMANDE_SEULE::aucune},
        {{"--help", "--version"}, T_DEMANDE_SEULE::aucune},
        {{"laby.txt", "--help"}, T_DEMANDE_SEULE::aucune},
        {{"-h"}, T_DEMANDE_SEULE::aucune},
        {{"--help="}, T_DEMANDE_SEULE::aucune},
    };
    for (const T_CAS& c : cas) {
        std::vector<std::string> mots = {"programme"};
        mots.insert(mots.end(), c.mots.begin(), c.mots.end());
        // These pointers lead into the strings of mots, which must be complete by now: growing it
        // later could move them.
        std::vector<char*> argv;
        argv.reserve(mots.size() + 1);
        for (std::string& mot : mots) argv.push_back(mot.data());
        // As in main, argv ends with a null pointer that the count leaves out.
        argv.push_back(nullptr);
        EXPECT_EQ(demande_seule(static_cast<int>(mots.size()), argv.data()), c.attendu)
            << mots.size() - 1 << " words";
    }
}

// The three lines of a wrong command line and the fault of an option that
// stands alone, in the words of a program of each kind.
TEST(LigneFausse, NomFauteUsageEtRenvoiALAide) {
    const T_PROGRAMME court = {"jeu", "[-x]"};
    // The third member selects the longer wording of the fault; an empty usage leaves no blank
    // after the program's name.
    const T_PROGRAMME en_entier = {"outil", "", true};
    EXPECT_EQ(texte_ligne_fausse(court, faute_pas_seule(court, "--help")),
              "jeu: --help s'emploie seul\nusage : jeu [-x]\nEssayez : jeu --help\n");
    EXPECT_EQ(texte_ligne_fausse(en_entier, faute_pas_seule(en_entier, "--version")),
              "outil: --version s'emploie seule sur la ligne de commande\nusage : outil\n"
              "Essayez : outil --help\n");
}

}   // namespace
