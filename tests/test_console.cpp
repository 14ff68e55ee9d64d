#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "U_CHIFFRES.h"
#include "console.h"
#include "systeme.h"
#include "test_commun.h"

namespace {

struct T_CAS_REEL {
    double valeur;
    const char* texte;
};

// The 16th digit of the exact binary value decides the rounding, a dropped
// half or more going up.
const T_CAS_REEL cas_reels[] = {
    {4, " 4.00000000000000E+0000"},
    {0, " 0.00000000000000E+0000"},
    {-0.0, "-0.00000000000000E+0000"},
    {0.2, " 2.00000000000000E-0001"},
    {100, " 1.00000000000000E+0002"},
    {-3.5, "-3.50000000000000E+0000"},
    {9.999999999999998, " 1.00000000000000E+0001"},   // the carry raises the exponent
    {0.1, " 1.00000000000000E-0001"},
    {2.0 / 3.0, " 6.66666666666667E-0001"},
    {1000000000000005.0, " 1.00000000000001E+0015"},   // an exact half rounds up
    {-1000000000000005.0, "-1.00000000000001E+0015"},
    {1000000000000015.0, " 1.00000000000002E+0015"},
    {123456789012345.5, " 1.23456789012346E+0014"},
    // 1.0000000000000051...: its shortest form ends in 5, the exact value is above.
    {1.000000000000005, " 1.00000000000001E+0000"},
    // 1.0000000000000048...: its shortest form ends in 49, the exact value is below.
    {1.0000000000000049, " 1.00000000000000E+0000"},
    // 1.00005608330466499999999996...: rounding it to 24 digits carries into
    // the 16th, which must still be read as 4.
    {1.000056083304665, " 1.00005608330466E+0000"},
    {4.9406564584124654e-324, " 4.94065645841247E-0324"},   // the smallest denormal
    {2.2250738585072009e-308, " 2.22507385850720E-0308"},   // the largest denormal
    {DBL_MAX, " 1.79769313486232E+0308"},
    {-1e300, "-1.00000000000000E+0300"},
    {1e-300, " 1.00000000000000E-0300"},
    // Short forms the writer takes its digits from directly.
    {0.1 + 0.2, " 3.00000000000000E-0001"},
    {123456789012345, " 1.23456789012345E+0014"},
    {1234567890123456, " 1.23456789012346E+0015"},
    {1.0 / 3, " 3.33333333333333E-0001"},
    {6.3, " 6.30000000000000E+0000"},
    {2.5, " 2.50000000000000E+0000"},
    {999999999999999.4, " 9.99999999999999E+0014"},
    {1e23, " 1.00000000000000E+0023"},
};

TEST(EcrireReel, TexteExactPourChaqueCas) {
    for (const T_CAS_REEL& cas : cas_reels) {
        EXPECT_EQ(texte_reel(cas.valeur), cas.texte) << cas.valeur;
        EXPECT_EQ(sortie_de([&] { ecrire_reel(cas.valeur); }), cas.texte);
    }
}

TEST(Ecrire, EntiersBooleensTexteEtFinDeLigne) {
    EXPECT_EQ(sortie_de([] {
                  ecrire_entier(-2147483647 - 1);
                  ecrire_texte(" ");
                  ecrire_entier(2147483647);
                  ecrire_entier(0);
                  ecrire_booleen(true);
                  ecrire_booleen(false);
                  ecrire_texte("\xE9");
                  fin_ligne();
              }),
              "-2147483648 21474836470TRUEFALSE\xE9\r\n");
}

// What the integer reader gives, one read after another, from a file.
struct T_CAS_ENTIER {
    const char* nom;
    std::string octets;
    std::vector<std::int32_t> lus;
};

const std::string zeros_31(31, '0');

const T_CAS_ENTIER cas_entiers[] = {
    {"blancs et fins de ligne sautes", " \t\r\n\r\n\n  42\r\n", {42, 0}},
    {"jeton coupe au 32e caractere, la suite reste", zeros_31 + "1234 5\r\n", {1, 234, 5, 0}},
    {"chiffres seuls, avec ou sans blanc apres",
     "2147483647 2147483647\r\n0000000007 000000000012 +5 ",
     {2147483647, 2147483647, 7, 12, 5}},
    {"hexadecimal $", "$ff $FFFFFFFF $0 $7FFFFFFF", {255, -1, 0, 2147483647}},
    {"hexadecimal 0x, x", "0X1f 0x1F x1F X10 x0000000000ff", {31, 31, 31, 16, 255}},
    {"zeros en tete, signes", "007 +5 -0 -007", {7, 5, 0, -7}},
    {"bornes", "-2147483648 2147483647", {-2147483648, 2147483647}},
    {"dans un fichier, 7 8 donne 7 puis 8", "7 8\r\n", {7, 8, 0}},
    {"code 26: fin du texte",
     "12\x1a"
     "34",
     {12, 0, 0}},
    {"code 26 seul",
     "\x1a"
     "5",
     {0}},
    {"fin du fichier", "", {0, 0}},
    {"blancs jusqu'a la fin", "  \r\n ", {0}},
};

TEST(LireEntier, DansUnFichier) {
    for (const T_CAS_ENTIER& cas : cas_entiers) {
        T_FLUX flux = flux_de_texte(cas.octets, false);
        for (const std::int32_t attendu : cas.lus) EXPECT_EQ(lire_entier(flux), attendu) << cas.nom;
    }
}

// The quick readers' numbers: one to ten plain digits, then a blank that the
// buffer still holds; the rest is left to the full reader.
TEST(NombreDecimal, DeUnADixChiffresPuisUnBlanc) {
    const std::pair<std::string, std::int64_t> cas[] = {
        // -1: no such number
        {"7 ", 7},
        {"0000000012\r\n", 12},
        {"9999999999\t", 9999999999},
        {"00000000012 ", -1},   // eleven digits
        {std::string(1 << 20, '1') + " ", -1},
        {"12", -1},   // the next block may go on with it
        {"12x ", -1},
        {"$12 ", -1},
        {" 12", -1},
        {"", -1},
    };
    for (const auto& [texte, attendu] : cas) {
        std::uint64_t valeur = 0;
        const char* fin = nombre_decimal(texte.c_str(), texte.c_str() + texte.size(), valeur);
        if (attendu < 0) {
            EXPECT_EQ(fin, nullptr) << texte.substr(0, 20);
            continue;
        }
        ASSERT_NE(fin, nullptr) << texte;
        EXPECT_EQ(valeur, static_cast<std::uint64_t>(attendu)) << texte;
        EXPECT_EQ(fin, texte.c_str() + texte.find_first_not_of("0123456789")) << texte;
    }
}

TEST(LireEntier, SurLEntreeStandardLeResteDeLaLigneEstJete) {
    remplacer_entree_standard("7 8\r\n\r\n  9 x\r\n" + zeros_31 + "1234\r\n5\n6\r\n");
    for (const std::int32_t attendu : {7, 9, 1, 5, 6}) EXPECT_EQ(lire_entier(), attendu);
}

TEST(LireEntier, UnJetonQuiNEstPasUnEntierEstFatal) {
    const char* jetons[] = {"2147483648", "-2147483649", "-$10", "abc",
                            "7x",         "$",           "0x",   "x",
                            "$-1",        "+$1",         "+",    "-",
                            "$123456789", "0x1g",        "1.5",  "99999999999999999999"};
    for (const char* jeton : jetons) {
        std::int32_t valeur = 0;
        EXPECT_FALSE(convertir_entier(jeton, valeur)) << jeton;
        EXPECT_EQ(sortie_jusqu_a_la_fin(
                      [&] {
                          remplacer_entree_standard(std::string(jeton) + "\r\n");
                          lire_entier();
                      },
                      1),
                  rapport("00401A10", "Saisie num\xE9rique incorrecte"))
            << jeton;
    }
}

struct T_CAS_LETTRE {
    std::string octets;
    std::vector<char> lues;
};

const T_CAS_LETTRE cas_lettres[] = {
    {"Quitter\r\nc\r\n", {'Q', 'c'}}, {" Quitter\r\nc\r\n", {' ', 'c'}}, {"\r\nq\r\n", {'\r', 'q'}},
    {"\nq\r\n", {'\n', 'q'}},        // a bare line feed is a line of its own
    {"\rQ\r\nx\r\n", {'\r', 'x'}},   // a lone carriage return ends no line
};

TEST(LireCaractere, PremierCaractereEtLeResteDeLaLigneJete) {
    for (const T_CAS_LETTRE& cas : cas_lettres) {
        remplacer_entree_standard(cas.octets);
        for (const char attendue : cas.lues) EXPECT_EQ(lire_caractere(), attendue) << cas.octets;
    }
}

TEST(LireCaractere, FinDuFichierDonneLeCode26) {
    T_FLUX flux = flux_de_texte("", false);
    EXPECT_EQ(lire_caractere(flux), CODE_FIN_DE_TEXTE);
    T_FLUX arret = flux_de_texte(
        "\x1a"
        "F",
        false);
    EXPECT_EQ(lire_caractere(arret), CODE_FIN_DE_TEXTE);
    EXPECT_EQ(lire_caractere(arret), CODE_FIN_DE_TEXTE);
}

struct T_CAS_LIGNE {
    std::string octets;
    std::vector<std::string> lues;
};

const T_CAS_LIGNE cas_lignes[] = {
    {"laby1.txt\r\nsuite\r\n", {"laby1.txt", "suite"}},
    {"\r\n\r\nx\r\n", {"", "", "x"}},
    {"a\rb\r\n", {"ab"}},   // a lone carriage return is left out
    {" a b \r\n", {" a b "}},
    {"un\ndeux\r\n", {"un", "deux"}},
    {"fin sans ligne", {"fin sans ligne", "", ""}},
    {"avant\x1a"
     "apres\r\n",
     {"avant", ""}},
};

TEST(LireLigne, LigneSansSaFin) {
    for (const T_CAS_LIGNE& cas : cas_lignes) {
        T_FLUX flux = flux_de_texte(cas.octets, false);
        for (const std::string& attendue : cas.lues)
            EXPECT_EQ(lire_ligne(flux), attendue) << cas.octets;
    }
}

// On standard input a line is read to its end but held only up to one byte
// more than the longest path: memory does not grow with an answer.
TEST(LireLigne, SurLEntreeStandardBorneeAuCheminLePlusLong) {
    const std::string longue(200000, 'n');
    remplacer_entree_standard(longue + "\r\nsuite\r\n");
    EXPECT_EQ(lire_ligne(), longue.substr(0, longueur_chemin_max() + 1));
    EXPECT_EQ(lire_ligne(), "suite");
    T_FLUX fichier = flux_de_texte(longue + "\r\n", false);
    EXPECT_EQ(lire_ligne(fichier), longue);
}

// At the end of standard input, before any character of its answer, each
// reader ends the program: a line end, then status 0.
TEST(FinDeLEntreeStandard, ChaqueLecteurTermineLeProgramme) {
    using T_LECTEUR = void (*)();
    struct T_CAS {
        const char* lecteur;
        T_LECTEUR lire;
        const char* octets;
    };
    const T_LECTEUR entier = [] { lire_entier(); };
    const T_LECTEUR caractere = [] { lire_caractere(); };
    const T_LECTEUR ligne = [] { lire_ligne(); };
    // A line cut by the end is an answer: the reader that follows meets the end.
    const T_LECTEUR deux_lignes = [] {
        EXPECT_EQ(lire_ligne(), "derniere");
        lire_ligne();
    };
    const T_CAS cas[] = {
        {"entier", entier, ""},
        {"entier", entier, "  \r\n\r\n"},
        {"entier", entier,
         "\x1a"
         "12\r\n"},
        {"entier", entier, "\r\n\x1a"},
        {"caractere", caractere, ""},
        {"caractere", caractere,
         "\x1a"
         "C\r\n"},
        {"ligne", ligne, ""},
        {"ligne", deux_lignes, "derniere"},
    };
    for (const T_CAS& un : cas) {
        EXPECT_EQ(sortie_jusqu_a_la_fin(
                      [&] {
                          remplacer_entree_standard(un.octets);
                          un.lire();
                      },
                      0),
                  "\r\n")
            << un.lecteur << " " << un.octets;
    }
}

TEST(ErreurEs, TexteDeChaqueCode) {
    const std::pair<int, const char*> cas[] = {
        {2, "Fichier introuvable"},
        {3, "Nom de fichier incorrect"},
        {4, "Trop de fichiers ouverts"},
        {5, "Acc\xE8s au fichier refus\xE9"},
        {100, "Lecture au-del\xE0 de la fin de fichier"},
        {101, "Disque plein"},
        {106, "Saisie num\xE9rique incorrecte"},
        {0, "Erreur E/S 0"},
        {7, "Erreur E/S 7"},
        {-3, "Erreur E/S -3"},
        {1000, "Erreur E/S 1000"},
    };
    for (const auto& [code, texte] : cas) EXPECT_EQ(texte_erreur(code), texte) << code;
}

TEST(ErreurEs, CodeDesErreursDuSysteme) {
    const std::pair<int, int> cas[] = {
        {ENOENT, 2}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4}, {EACCES, 5}, {ENOSPC, 101},
    };
    for (const auto& [numero, code] : cas) EXPECT_EQ(code_erreur_systeme(numero), code) << numero;
    // Any other error keeps the system's own number in its text.
    for (const int numero : {EIO, EISDIR, EPIPE, EFBIG, EBADF})
        EXPECT_EQ(texte_erreur(code_erreur_systeme(numero)), "Erreur E/S " + std::to_string(numero))
            << numero;
}

TEST(ErreurEs, RapportOctetPourOctetEtStatut1) {
    struct T_CAS {
        int code;
        T_LIEU lieu;
        const char* attendu;
    };
    const T_CAS cas[] = {
        {106, LIEU_CONVERSION,
         "Exception EInOutError dans le module jeu.exe \xE0 00401A10.\n"
         "Saisie num\xE9rique incorrecte.\r\n"},
        {2, LIEU_OUVERTURE,
         "Exception EInOutError dans le module jeu.exe \xE0 00401B10.\nFichier introuvable.\r\n"},
        {code_erreur_systeme(EIO), LIEU_SORTIE,
         "Exception EInOutError dans le module jeu.exe \xE0 00401C20.\nErreur E/S 5.\r\n"},
        {32, LIEU_SORTIE,
         "Exception EInOutError dans le module jeu.exe \xE0 00401C20.\nErreur E/S 32.\r\n"},
    };
    for (const T_CAS& un : cas) {
        EXPECT_EQ(sortie_jusqu_a_la_fin(
                      [&] {
                          init_console("/un/dossier/jeu.exe");   // the base name, extension kept
                          ecrire_texte("question : ");           // flushed before the report
                          erreur_es(un.code, un.lieu);
                      },
                      1),
                  std::string("question : ") + un.attendu);
    }
}

// The child of a death test is forked, or started as a new run of the test
// program (the only way on Windows), which writes its banner before the
// test: the report's bytes are the same both ways.
TEST(ErreurEs, MemeRapportQuelQueSoitLeStyleDesTestsDeMort) {
#ifndef _WIN32
    const char* construction = std::getenv("CHAT_SOURIS_CONSTRUCTION");
    if (construction != nullptr && std::string_view(construction) == "emulateur")
        GTEST_SKIP() << "under qemu-user the test program cannot be started anew: this machine "
                        "does not run its code";
#endif
    const std::string style = GTEST_FLAG_GET(death_test_style);
    for (const char* essai : {"fast", "threadsafe"}) {
        GTEST_FLAG_SET(death_test_style, essai);
        EXPECT_EQ(sortie_jusqu_a_la_fin([] { erreur_es(2, LIEU_OUVERTURE); }, 1),
                  rapport("00401B10", "Fichier introuvable"))
            << essai;
    }
    GTEST_FLAG_SET(death_test_style, style);
}

}   // namespace

namespace {

// A write that fails ends the program with status 1, never by a signal, even
// when the report itself cannot be written.
TEST(Sortie, UneEcritureQuiEchoueEstFatale) {
#ifdef _WIN32
    GTEST_SKIP() << "a closed pipe and /dev/full are tried on Linux";
#else
    const auto ecrire_vers = [](auto&& preparer) {
        EXPECT_EXIT(
            {
                preparer();
                init_console("chat_souris");
                ecrire_texte("une question : ");
                envoyer_sortie();
            },
            testing::ExitedWithCode(1), "");
    };
    ecrire_vers([] {   // a closed pipe
        int tube[2];
        if (::pipe(tube) != 0) std::abort();
        ::close(tube[0]);
        ::dup2(tube[1], STDOUT_FILENO);
    });
    ecrire_vers([] { rediriger_sortie("/dev/full"); });   // a full disk
#endif
}

TEST(OuvrirFichier, EchecsDuSystemeRapportesUnDossierRedemande) {
    const std::string dossier = dossier_temporaire();
    EXPECT_EQ(sortie_jusqu_a_la_fin(
                  [&] {
                      T_FLUX flux;
                      ouvrir_fichier(dossier + "/absent/laby.txt", flux);
                  },
                  1),
              rapport("00401B10", "Fichier introuvable"));
    // What opens as no regular file is no labyrinth: the name is asked again.
    T_FLUX flux;
    EXPECT_FALSE(ouvrir_fichier(dossier, flux));
    effacer(dossier);
}

// In a file, the reader's quick path for plain digits must still refuse
// what is no 32-bit integer.
TEST(LireEntierDeathTest, TropGrandOuMalFormeDansUnFichier) {
    for (const char* texte :
         {"2147483648", "2147483648 ", "9999999999\r\n", "12x", "12x ", "-$10"}) {
        T_FLUX flux = flux_de_texte(texte, false);
        EXPECT_EXIT(lire_entier(flux), testing::ExitedWithCode(1), "") << texte;
    }
}

TEST(LireEntier, NombreAChevalSurDeuxBlocsDuFichier) {
    // The file is read in blocks: this number spans two of them.
    const std::string nom =
        fichier_temporaire(std::string(TAILLE_BLOC_FICHIER - 3, ' ') + "123456 7");
    T_FLUX flux;
    ASSERT_TRUE(ouvrir_fichier(nom, flux));
    EXPECT_EQ(lire_entier(flux), 123456);
    EXPECT_EQ(lire_entier(flux), 7);
    EXPECT_EQ(lire_entier(flux), 0);
    fermer_fichier(flux);
    effacer(nom);
}

// A failed read ends the stream and is kept in it; only the game's readers
// make it the fatal report.
TEST(Flux, UneLectureQuiEchoueFinitLeFluxEtSeGarde) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder cannot be opened as a file there";
#else
    const std::string dossier = dossier_temporaire();
    const int descripteur = open(dossier.c_str(), O_RDONLY);
    ASSERT_GE(descripteur, 0);
    T_FLUX flux = flux_sur(descripteur);
    std::int32_t valeur = 1;
    EXPECT_TRUE(lire_jeton_entier(flux, valeur));
    EXPECT_EQ(valeur, 0);
    EXPECT_EQ(flux.erreur, EISDIR);
    EXPECT_EQ(regarder(flux), FIN_ENTREE);
    EXPECT_EXIT(verifier_lecture(flux), testing::ExitedWithCode(1), "");
    close(descripteur);
    effacer(dossier);
#endif
}

// Only a regular file is a labyrinth; a NUL byte would silently cut the name short.
TEST(FichierExiste, SeulUnFichierOrdinaireDeCeNomExact) {
    const std::string dossier = dossier_temporaire();
    const std::string laby = dossier + "/laby";
    std::ofstream(laby) << "1\r\n";
    EXPECT_TRUE(fichier_existe(laby));
    EXPECT_FALSE(fichier_existe(laby + std::string(1, '\0') + "x"));
    EXPECT_FALSE(fichier_existe(""));
    EXPECT_FALSE(fichier_existe(dossier));
    EXPECT_FALSE(fichier_existe(peripherique_nul()));
    EXPECT_FALSE(fichier_existe(laby + "2"));
    effacer(dossier);
}

}   // namespace
