#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#endif

#include "console.h"
#include "console_essai.h"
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

// A name past MAX_PATH, 300 characters here, is written, replaced, found and
// read as any other (on Windows through its absolute path's \\?\ form).
TEST(Noms, UnNomPlusLongQueMaxPathSOuvre) {
    const std::string dossier = dossier_temporaire();
    std::string chemin = dossier;
    for (const char lettre : {'a', 'b'}) {
        chemin += "/" + std::string(100, lettre);
        ASSERT_TRUE(std::filesystem::create_directory(chemin)) << chemin;
    }
    const std::string nom = chemin + "/" + std::string(100, 'c') + ".txt";
    ASSERT_GT(nom.size(), 300u);
    for (const std::string_view octets : {"1\r\n\r\n", "2\r\n\r\n\r\n"}) {
        T_REMPLACEMENT remplacement;
        ASSERT_EQ(commencer_remplacement(nom, -1, remplacement), 0);
        ASSERT_EQ(ecrire_descripteur(remplacement.descripteur, octets.data(), octets.size()), 0);
        ASSERT_EQ(achever_remplacement(remplacement), 0);
        EXPECT_TRUE(est_fichier_ordinaire(nom));
        int numero = 0;
        const int descripteur = ouvrir_en_lecture(nom, numero);
        ASSERT_GE(descripteur, 0) << numero;
        char lu[16];
        EXPECT_EQ(lire_descripteur(descripteur, lu, sizeof lu, numero),
                  static_cast<long>(octets.size()));
        fermer_descripteur(descripteur);
    }
#ifdef _WIN32
    // A signal's clean-up removes the temporary file of so long a name too
    // (it is named here), its descriptor closed first.
    T_REMPLACEMENT remplacement;
    ASSERT_EQ(commencer_remplacement(nom, -1, remplacement), 0);
    retirer_provisoire();
    int numero = 0;
    EXPECT_LT(ouvrir_en_lecture(remplacement.provisoire, numero), 0);
    std::filesystem::remove(L"\\\\?\\" + std::filesystem::absolute(nom).make_preferred().wstring());
#endif
    effacer(dossier);
}

#ifdef _WIN32
// What the console's next reads give, and standard input read from it.
void saisir_a_la_console(const std::wstring& saisie) {
    console_essai().entree = !saisie.empty();
    console_essai().saisie = saisie;
    preparer_systeme();
}
#endif

// In a console Ctrl-Z then Enter ends the input, as a code 26 does in a
// file; what is typed is read as the Latin-1 characters it holds, one
// outside Latin-1 a ?.
TEST(Console, CtrlZPuisEntreeFinitLEntree) {
#ifndef _WIN32
    GTEST_SKIP() << "only a Windows console reads Ctrl-Z then Enter as the end of input";
#else
    saisir_a_la_console(L"\u00E9t\u00E9 Micha\u0142.txt\r\n\x1a\r\n");
    T_FLUX flux = flux_sur(DESCRIPTEUR_ENTREE, 63);
    flux.entree_standard = true;
    EXPECT_EQ(lire_ligne(flux), "\xE9t\xE9 Micha?.txt");
    EXPECT_EQ(regarder(flux), FIN_ENTREE);
    EXPECT_TRUE(flux.fin_par_code_26);
    saisir_a_la_console(L"");
#endif
}

// The user's temporary folder may hold any character in its name.
TEST(Noms, LeDossierProvisoirePeutPorterTousLesCaracteres) {
#ifndef _WIN32
    GTEST_SKIP() << "a name is bytes on this system, taken as they are";
#else
    const std::string dossier = dossier_temporaire();
    const std::filesystem::path provisoire =
        std::filesystem::path(dossier) /
        std::filesystem::path(L"Jeux d\u2019\u00E9t\u00E9 \u2013 Micha\u0142");
    ASSERT_TRUE(std::filesystem::create_directory(provisoire));
    const std::wstring ancien = _wgetenv(L"TMP") != nullptr ? _wgetenv(L"TMP") : L"";
    SetEnvironmentVariableW(L"TMP", provisoire.wstring().c_str());
    std::string choisi;
    int numero = 0;
    const int descripteur = ouvrir_provisoire(choisi, numero);
    SetEnvironmentVariableW(L"TMP", ancien.empty() ? nullptr : ancien.c_str());
    ASSERT_GE(descripteur, 0) << numero;
    EXPECT_NE(choisi.find("Micha\xC5\x82"), std::string::npos) << choisi;
    EXPECT_FALSE(std::filesystem::is_empty(provisoire));
    fermer_descripteur(descripteur);
    EXPECT_TRUE(std::filesystem::is_empty(provisoire));
    effacer(dossier);
#endif
}

#ifdef _WIN32
// The access list of a file's rights, in the system's own notation.
std::wstring droits_de(const std::wstring& nom) {
    DWORD taille = 0;
    GetFileSecurityW(nom.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &taille);
    std::vector<char> droits(taille);
    wchar_t* texte = nullptr;
    if (taille == 0 ||
        !GetFileSecurityW(nom.c_str(), DACL_SECURITY_INFORMATION, droits.data(), taille, &taille) ||
        !ConvertSecurityDescriptorToStringSecurityDescriptorW(droits.data(), SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &texte,
                                                              nullptr))
        return L"";
    std::wstring droits_texte = texte;
    LocalFree(texte);
    return droits_texte;
}
#endif

// A file replaced keeps its own attributes and rights, as one edited in
// place does.
TEST(Noms, UnFichierRemplaceGardeSesAttributsEtSesDroits) {
#ifndef _WIN32
    GTEST_SKIP() << "only Windows gives a file attributes of its own";
#else
    const std::string dossier = dossier_temporaire();
    const std::string nom = dossier + "/laby.txt";
    std::ofstream(nom) << "1\r\n\r\n";
    const std::wstring large = std::filesystem::path(nom).wstring();
    ASSERT_TRUE(SetFileAttributesW(large.c_str(), FILE_ATTRIBUTE_HIDDEN));
    // Everyone may do anything with it, and its folder gives it nothing.
    PSECURITY_DESCRIPTOR tous = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;WD)",
                                                                     SDDL_REVISION_1, &tous,
                                                                     nullptr));
    ASSERT_TRUE(SetFileSecurityW(large.c_str(), DACL_SECURITY_INFORMATION, tous));
    LocalFree(tous);
    const std::wstring droits = droits_de(large);
    T_REMPLACEMENT remplacement;
    ASSERT_EQ(commencer_remplacement(nom, -1, remplacement), 0);
    ASSERT_EQ(ecrire_descripteur(remplacement.descripteur, "2\r\n\r\n\r\n", 7), 0);
    ASSERT_EQ(achever_remplacement(remplacement), 0);
    EXPECT_EQ(contenu_du_fichier(nom), "2\r\n\r\n\r\n");
    EXPECT_NE(GetFileAttributesW(large.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(droits_de(large), droits);
    effacer(dossier);
#endif
}

}   // namespace
