#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "U_CORRIGE.h"
#include "U_NOMS.h"
#include "outils_essai.h"

namespace {

// The file bytes mended in memory, as --corriger writes them.
std::string corrige_en_memoire(const std::string& octets, T_CORRECTIONS& faites) {
    T_FLUX entree = flux_de_texte(octets, false);
    T_SORTIE_TEXTE sortie{-1, {}};
    corriger(entree, sortie, faites);
    return std::string(texte(sortie));
}

void ecrire_fichier(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary)
        .write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// What --corriger SORTIE FICHIER ends with and writes on its error output.
struct T_CORRECTION_ESSAYEE {
    int statut = 0;
    std::string erreurs;
};

T_CORRECTION_ESSAYEE corriger_dans(const std::string& sortie, const std::string& fichier) {
    T_SORTIE_TEXTE rapport{-1, {}};
    T_SORTIE_TEXTE erreurs{-1, {}};
    T_CORRIGE corrige;
    if (!preparer_corrige(sortie, fichier, corrige, erreurs) ||
        !remplacer_par_corrige(sortie, fichier, corrige, rapport, erreurs))
        return {STATUT_NON_CORRIGE, std::string(texte(erreurs))};
    return {rapporter_corrige(sortie, corrige, rapport, erreurs), std::string(texte(erreurs))};
}

}   // namespace

// Every line end stays one: CR LF, a line feed alone, a carriage return
// alone; carriage returns right before a line feed make one line end with it.
TEST(Corriger, ChaqueFinDeLigneResteUneFinDeLigne) {
    const struct {
        std::string octets;
        std::string corrige;
    } cas[] = {
        {"2\r1\r\r\r0\r", "2\r\n1\r\n\r\n\r\n0\r\n"},   // empty lines of bare CRs stay
        {"2\r\n1\r\r\r\n0\r\r\n", "2\r\n1\r\n0\r\n"},   // a run of CRs before an LF
        {"2\n1\n\n\n0\n", "2\r\n1\r\n\r\n\r\n0\r\n"},
        {"1\r \r\n0", "1\r\n\r\n0"},            // a blank between the CRs
        {"3\r\n1 \t2\r\n", "3\r\n1 \t2\r\n"},   // blanks inside a line kept
        {"3\r\n1 \r\n  \r\n\x1a"
         "0\r\n",
         "3\r\n1\r\n\r\n"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "1\r\n0  ",
         "1\r\n0"},
    };
    for (const auto& [octets, corrige] : cas) {
        T_CORRECTIONS faites{};
        EXPECT_EQ(corrige_en_memoire(octets, faites), corrige) << testing::PrintToString(octets);
        T_CORRECTIONS encore{};
        EXPECT_EQ(corrige_en_memoire(corrige, encore), corrige) << "mended twice: " << corrige;
    }
}

// Blanks that began in an earlier block of the file are read again from
// it, byte for byte, and so are those within one block.
TEST(Corriger, LesBlancsDUnBlocPrecedentSontRelusDuFichier) {
    const std::string dossier = dossier_temporaire();
    for (const std::size_t avant : {TAILLE_BLOC_FICHIER - 5, TAILLE_BLOC_FICHIER + 7}) {
        std::string blancs(3 * TAILLE_BLOC_FICHIER + 11, ' ');
        for (std::size_t i = 0; i < blancs.size(); i += 97) blancs[i] = '\t';
        std::string mot = "1\r\n";
        while (mot.size() < avant) mot += "0 ";
        mot.back() = '0';
        const std::string fichier = dossier + "/laby.txt";
        const std::string sortie = dossier + "/sortie.txt";
        ecrire_fichier(fichier, mot + blancs + "0 \r\n");
        const T_CORRECTION_ESSAYEE essai = corriger_dans(sortie, fichier);
        EXPECT_EQ(essai.erreurs, "");
        EXPECT_EQ(contenu_du_fichier(sortie), mot + blancs + "0\r\n") << avant;
    }
    effacer(dossier);
}

// SORTIE is replaced whole, and never when it is FICHIER under any name.
TEST(Corriger, LaSortieEstRemplaceeMaisJamaisLeFichierLu) {
    const std::string dossier = dossier_temporaire();
    const std::string fichier = dossier + "/laby.txt";
    const std::string sortie = dossier + "/sortie.txt";
    ecrire_fichier(fichier, "1\n0\n0\n");
    ecrire_fichier(sortie, "un ancien fichier, plus long que le nouveau\r\n");
    T_CORRECTION_ESSAYEE essai = corriger_dans(sortie, fichier);
    EXPECT_EQ(essai.statut, STATUT_SANS_CONSTAT) << essai.erreurs;
    EXPECT_EQ(contenu_du_fichier(sortie), "1\r\n0\r\n0\r\n");
    for (const std::string& meme : {fichier, dossier + "/./laby.txt", dossier + "//laby.txt"}) {
        essai = corriger_dans(meme, fichier);
        EXPECT_EQ(essai.statut, STATUT_NON_CORRIGE);
        // On Windows the temporary folder's name holds backslashes, written \\ in the report.
        EXPECT_EQ(essai.erreurs,
                  "verifier_labyrinthe: " + nom_affiche(meme) +
                      ": c'est le fichier à corriger : choisissez une autre sortie\n");
        EXPECT_EQ(contenu_du_fichier(fichier), "1\n0\n0\n");
    }
    effacer(fichier);
    effacer(sortie);
    // Nothing but the two files was ever there: no temporary file is left.
    EXPECT_TRUE(std::filesystem::is_empty(dossier));
    effacer(dossier);
}

namespace {

// The text in UTF-16 with its byte-order mark, each character a unit of the
// Latin-1 byte's number.
std::string en_utf16(std::string_view texte, bool poids_fort_d_abord) {
    std::string octets = poids_fort_d_abord ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : texte) {
        octets += poids_fort_d_abord ? '\0' : c;
        octets += poids_fort_d_abord ? c : '\0';
    }
    return octets;
}

}   // namespace

// A UTF-16 text, in either byte order, is mended as its single bytes are,
// blanks that began in an earlier block read again from them. A character
// outside ASCII, or a last unit cut short, and nothing is written: the
// refusal names its line.
TEST(Corriger, UnTexteUtf16EstCorrigeEnOctetsSimples) {
    const std::string dossier = dossier_temporaire();
    const std::string fichier = dossier + "/laby.txt";
    const std::string sortie = dossier + "/sortie.txt";
    const std::string blancs(TAILLE_BLOC_FICHIER + 3, ' ');
    const std::string texte = "1\n0" + blancs + "0 \r\n";
    for (const bool poids_fort_d_abord : {false, true}) {
        ecrire_fichier(fichier, en_utf16(texte, poids_fort_d_abord));
        const T_CORRECTION_ESSAYEE essai = corriger_dans(sortie, fichier);
        EXPECT_EQ(essai.erreurs, "");
        EXPECT_EQ(contenu_du_fichier(sortie), "1\r\n0" + blancs + "0\r\n") << poids_fort_d_abord;
    }
    const struct {
        std::string octets;
        std::string ligne;
    } refus[] = {
        {en_utf16("1\r\n\r\n\xE9\r\n", false), "ligne 3 "},
        {en_utf16("1\r\n\r\n\r\n", true) + "\x01\x42", "ligne 4 "},   // a letter past Latin-1
        {en_utf16(texte, false) + "0", "ligne 3 "},
    };
    for (const auto& [octets, ligne] : refus) {
        ecrire_fichier(sortie, "avant");
        ecrire_fichier(fichier, octets);
        const T_CORRECTION_ESSAYEE essai = corriger_dans(sortie, fichier);
        EXPECT_EQ(essai.statut, STATUT_NON_CORRIGE);
        EXPECT_NE(essai.erreurs.find("hors de l'ASCII dans le texte UTF-16, " + ligne),
                  std::string::npos)
            << essai.erreurs;
        EXPECT_EQ(contenu_du_fichier(sortie), "avant");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier),
                                std::filesystem::directory_iterator()),
                  2);
    }
    effacer(dossier);
}
