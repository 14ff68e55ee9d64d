#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "U_DOSSIER.h"
#include "outils_essai.h"

namespace {

struct T_CAS_NOM {
    const char* nom;
    bool dossier_sous_linux;
    bool dossier_sous_windows;
};

// A backslash or a drive letter counts as a folder on Windows only; \"..\" has no separator and
// counts on neither.
const T_CAS_NOM cas_noms[] = {
    {"laby2.txt", false, false},
    {"laby 2.txt", false, false},
    {"", false, false},
    {"..", false, false},
    {"./laby2.txt", true, true},
    {"labyrinthes/laby2.txt", true, true},
    {"/tmp/laby2.txt", true, true},
    {"laby2.txt/", true, true},
    {"labyrinthes\\laby2.txt", false, true},
    {"C:laby2.txt", false, true},
};

TEST(U_DOSSIER, UnNomAvecUnDossierEstPrisTelQuel) {
    for (const T_CAS_NOM& cas : cas_noms) {
#ifdef _WIN32
        EXPECT_EQ(a_un_dossier(cas.nom), cas.dossier_sous_windows) << cas.nom;
#else
        EXPECT_EQ(a_un_dossier(cas.nom), cas.dossier_sous_linux) << cas.nom;
#endif
    }
}

// A labyrinth folder and a folder to start the game in, each with its own
// laby.txt; the test runs in the second.
class U_DOSSIER_Chemin : public testing::Test {
protected:
    void SetUp() override {
        // Read before the move below, or the way back would be lost.
        depart = std::filesystem::current_path();
        std::filesystem::current_path(ici);
        const std::string laby = fichier_temporaire("1\r\n\r\n\r\n");
        for (const std::string& dossier : {installe, ici})
            std::filesystem::copy_file(laby, dossier + "/laby.txt");
        effacer(laby);
    }
    void TearDown() override {
        // Leaves the folder before erasing it: Windows refuses to remove a current folder.
        std::filesystem::current_path(depart);
        effacer(installe);
        effacer(ici);
    }
    std::filesystem::path depart;
    const std::string installe = dossier_temporaire();
    const std::string ici = dossier_temporaire();
};

TEST_F(U_DOSSIER_Chemin, UnFichierIciPasseAvantLeDossierDuJeu) {
    EXPECT_EQ(chemin_du_labyrinthe("laby.txt", installe), "laby.txt");
    std::filesystem::remove(ici + "/laby.txt");
    EXPECT_EQ(chemin_du_labyrinthe("laby.txt", installe), installe + "/laby.txt");
    // A folder of that name here names no file.
    std::filesystem::create_directory(ici + "/laby.txt");
    EXPECT_EQ(chemin_du_labyrinthe("laby.txt", installe), installe + "/laby.txt");
}

TEST_F(U_DOSSIER_Chemin, UnNomIntrouvableResteLeNomTape) {
    std::filesystem::remove(ici + "/laby.txt");
    // The game's folder still holds laby.txt, yet \"./laby.txt\" does not fall back to it.
    for (const std::string nom : {"absent.txt", "./laby.txt", "", "."})
        EXPECT_EQ(chemin_du_labyrinthe(nom, installe), nom) << nom;
    // No folder known for the game (a build tree elsewhere than Linux).
    EXPECT_EQ(chemin_du_labyrinthe("laby.txt", ""), "laby.txt");
}

// The game's folder as the system names it, beyond Latin-1, and a name
// typed in Latin-1: the file is the one of that name in that folder. Its
// name is the bytes typed on Linux; Windows holds names in characters.
TEST_F(U_DOSSIER_Chemin, UnNomTapeEnLatin1SeJointAuDossierDuJeu) {
    const std::string coeur = installe + "/C\xC5\x93ur de chat";
#ifdef _WIN32
    const std::string ete = "\xC3\xA9t\xC3\xA9.txt";
#else
    const std::string ete = "\xE9t\xE9.txt";
#endif
    std::filesystem::create_directory(std::filesystem::u8path(coeur));
    std::filesystem::copy_file(ici + "/laby.txt", std::filesystem::u8path(coeur + "/" + ete));
    EXPECT_EQ(chemin_du_labyrinthe("\xE9t\xE9.txt", coeur), coeur + "/" + ete);
}

}   // namespace
