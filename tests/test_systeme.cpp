#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "outils_essai.h"
#include "systeme.h"

namespace {

// On Windows a name opens by its characters: in UTF-8 as the tools are given
// it, in Latin-1 as the game is typed it; a ?, which stands for a character
// the game cannot hold, names no file.
TEST(Noms, UnNomAccentueOuvreSonFichierEnUtf8CommeEnLatin1) {
#ifndef _WIN32
    GTEST_SKIP() << "a name is bytes on this system, opened as they are: only Windows turns "
                    "names into characters";
#else
    const std::string dossier = dossier_temporaire();
    std::ofstream(std::filesystem::path(dossier) / std::filesystem::path(L"\u00E9t\u00E9.txt"))
        << "1\r\n\r\n";
    struct T_CAS {
        std::string nom;
        bool ouvert;
    };
    const std::vector<T_CAS> cas = {
        {"\xC3\xA9t\xC3\xA9.txt", true},
        {"\xE9t\xE9.txt", true},
        {"?t?.txt", false},
    };
    for (const T_CAS& c : cas) {
        const std::string nom = dossier + "/" + c.nom;
        EXPECT_EQ(est_fichier_ordinaire(nom), c.ouvert) << c.nom;
        int numero = 0;
        const int descripteur = ouvrir_en_lecture(nom, numero);
        EXPECT_EQ(descripteur >= 0, c.ouvert) << c.nom << " " << numero;
        if (descripteur >= 0) fermer_descripteur(descripteur);
    }
    effacer(dossier);
#endif
}

// A file replaced by an accented UTF-8 name, as the tools are given it, is
// made under that name, not under its bytes read in another code page.
TEST(Noms, UnFichierRemplaceGardeSonNomAccentue) {
#ifndef _WIN32
    GTEST_SKIP() << "a name is bytes on this system, written as they are";
#else
    const std::string dossier = dossier_temporaire();
    T_REMPLACEMENT remplacement;
    ASSERT_EQ(commencer_remplacement(dossier + "/\xC3\xA9t\xC3\xA9.txt", -1, remplacement), 0);
    ASSERT_EQ(ecrire_descripteur(remplacement.descripteur, "1\r\n\r\n", 5), 0);
    ASSERT_EQ(achever_remplacement(remplacement), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(dossier) /
                                                 std::filesystem::path(L"\u00E9t\u00E9.txt")));
    effacer(dossier);
#endif
}

}   // namespace
