#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "U_GRAPH.h"
#include "console.h"
#include "test_commun.h"

namespace {

using T_PASSAGES = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The bytes of a labyrinth file and every passage it must declare.
struct T_CAS_FICHIER {
    const char* nom;
    std::string octets;
    std::int32_t nb_salles;
    // Each pair goes from the first room to the second and says nothing of the way back.
    T_PASSAGES chatieres;
    T_PASSAGES secrets;
};

// After the count, each line lists the rooms one room leads to: first a block of flaps, then a
// block of secret passages, then flaps again. With 2 rooms the sixth line is therefore room 1's
// flaps once more, which gives 1->0 in the three-block case. A blank before the line end carries
// the list on to the next line, and a number sought where the file has ended reads as 0, so "2 "
// at the end gives room 1 both 2 and 0. Code 26 ends the file early.
const T_CAS_FICHIER cas_fichiers[] = {
    {"trois salles", "3\r\n1\r\n2\r\n\r\n2\r\n\r\n0\r\n", 3, {{0, 1}, {1, 2}}, {{0, 2}, {2, 0}}},
    {"seulement le nombre", "3\r\n", 3, {}, {}},
    {"le nombre sans fin de ligne", "3", 3, {}, {}},
    {"fin apres les chatieres", "3\r\n1\r\n2\r\n0\r\n", 3, {{0, 1}, {1, 2}, {2, 0}}, {}},
    {"un blanc final continue la liste", "3\r\n1 \r\n2\r\n\r\n", 3, {{0, 1}, {0, 2}}, {}},
    {"le meme passage deux fois", "2\r\n1 1\r\n\r\n1\r\n1\r\n1\r\n", 2, {{0, 1}}, {{0, 1}, {1, 1}}},
    {"trois blocs: le troisieme ajoute des chatieres",
     "2\r\n1\r\n\r\n\r\n\r\n\r\n0\r\n",
     2,
     {{0, 1}, {1, 0}},
     {}},
    {"3, une ligne vide, 2 et un blanc", "3\r\n\r\n2 ", 3, {{1, 2}, {1, 0}}, {}},
    {"une ligne d'un seul blanc", "3\r\n \r\n2\r\n\r\n", 3, {{0, 2}}, {}},
    {"fins de ligne LF seules", "3\n1\n2\n\n2\n\n0\n", 3, {{0, 0}, {0, 1}, {0, 2}}, {}},
    {"un CR sans LF finit la liste, la suite est sautee",
     "3\r\n1\r9 9\r\n2\r\n",
     3,
     {{0, 1}, {1, 2}},
     {}},
    {"code 26 en tete de ligne",
     "3\r\n1\r\n\x1a"
     "2\r\n",
     3,
     {{0, 1}},
     {}},
    {"code 26 apres un nombre",
     "2\r\n1\x1a"
     "1\r\n",
     2,
     {{0, 1}},
     {}},
    {"une ligne de blancs apres des blocs complets", "2\r\n\r\n\r\n\r\n\r\n \r\n", 2, {{0, 0}}, {}},
    {"lignes vides et reste de la premiere ligne", "\r\n\r\n 2 reste\r\n1\r\n", 2, {{0, 1}}, {}},
    {"chatiere et passage secret sur la meme case",
     "2\r\n1\r\n\r\n1\r\n\r\n",
     2,
     {{0, 1}},
     {{0, 1}}},
    {"onze chiffres, puis un mot coupe",
     "3\r\n00000000002 " + std::string(40, '0') + "1\r\n",
     3,
     {{0, 2}, {0, 0}, {0, 1}},
     {}},
    {"blancs en tete, tabulation, hexadecimal",
     "3\r\n \t$2\t1\r\n\r\n\r\n0x0\r\n",
     3,
     {{0, 1}, {0, 2}},
     {{0, 0}}},
};

// Direction counts: the pair (i, j) is not found when just (j, i) is listed.
bool contient(const T_PASSAGES& passages, std::int32_t i, std::int32_t j) {
    return std::find(passages.begin(), passages.end(), std::pair{i, j}) != passages.end();
}

// Every cell is compared, not just the declared ones, so a passage put in the wrong place fails
// twice: where it is and where it should be.
TEST(LireLabyrinthe, ChaqueFichierDonneSesCases) {
    for (const T_CAS_FICHIER& cas : cas_fichiers) {
        std::int32_t n = 0;
        const T_MAT_LAB mat = matrice_de(cas.octets, n);
        // A wrong count stops the test here, since n bounds the loops and the cells read below.
        ASSERT_EQ(n, cas.nb_salles) << cas.nom;
        for (std::int32_t i = 0; i < n; ++i) {
            for (std::int32_t j = 0; j < n; ++j) {
                const bool chatiere = contient(cas.chatieres, i, j);
                const bool secret = contient(cas.secrets, i, j);
                const T_PASSAGE passage = cellule(mat, i, j);
                const std::string ou =
                    std::string(cas.nom) + " " + std::to_string(i) + "," + std::to_string(j);
                // A room is linked to itself even when the file says nothing of it, hence i == j.
                EXPECT_EQ(passage.lien, i == j || chatiere || secret) << ou;
                // The size stays 0 on the diagonal unless the file lists a flap from the room to
                // itself.
                EXPECT_EQ(passage.chatiere, chatiere ? 5 : 0) << ou;
                EXPECT_EQ(passage.secret, secret) << ou;
            }
        }
    }
}

// The message is the same throughout; the address tells the two kinds of failure apart. Numbers
// that read well but are out of range, such as room 2 in a labyrinth of rooms 0 and 1, give the
// first, and words that are no number give the second.
TEST(LireLabyrinthe, UnFichierQuiNePeutEtreJoueEstFatal) {
    const std::pair<const char*, const char*> cas[] = {
        {"0\r\n", "00401A20"},
        {"-1\r\n", "00401A20"},
        {"10001\r\n", "00401A20"},
        {"", "00401A20"},                          // no count at all reads 0
        {"2\r\n2\r\n", "00401A20"},                // a flap towards a room that does not exist
        {"2\r\n\r\n\r\n\r\n-1\r\n", "00401A20"},   // a secret passage towards room -1
        {"2\r\nabc\r\n", "00401A10"},
        {"deux\r\n", "00401A10"},
    };
    for (const auto& [octets, adresse] : cas) {
        // The reader ends the program instead of returning, so it runs under a helper that
        // collects the output and expects exit status 1.
        EXPECT_EQ(sortie_jusqu_a_la_fin(
                      [&, octets = octets] {
                          // The init-capture above gives the lambda its own copy of the pointer,
                          // because C++17 does not let a lambda capture a structured binding by
                          // its name.
                          T_FLUX fichier = flux_de_texte(octets, false);
                          T_MAT_LAB mat;
                          std::int32_t n = 0;
                          lire_labyrinthe(fichier, mat, n);
                      },
                      1),
                  rapport(adresse, "Saisie num\xE9rique incorrecte"))
            << octets;
    }
}

// What a detailed reading of a labyrinth text gives: both planes, whether
// the game refuses it and where, and every kind of finding, written out so
// that a difference shows.
std::string lecture_detaillee(const std::string& octets) {
    std::int32_t n = 0;
    T_RELEVE releve;
    T_VERDICT verdict;
    const T_MAT_LAB mat = matrice_de(octets, n, releve, verdict);
    std::string texte = std::to_string(n) + (verdict.refuse ? " refus " : " ") +
                        std::to_string(verdict.lieu) + "\n";
    for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret}) {
        const T_PLAN_BITS& plan = plan_de(mat, genre);
        for (std::size_t m = 0; m < plan.size(); ++m)
            if (plan[m] != 0) texte += std::to_string(m) + ":" + std::to_string(plan[m]) + " ";
    }
    for (const T_NATURE_RELEVEE& nature : releve.natures) {
        const T_CONSTAT& c = nature.premier;
        for (const std::int64_t v :
             {static_cast<std::int64_t>(c.nature), c.ligne, std::int64_t{c.salle},
              static_cast<std::int64_t>(c.genre), std::int64_t{c.valeur}, nature.lignes.premiere,
              nature.lignes.nombre, nature.lignes.derniere})
            texte.append(" ").append(std::to_string(v));
        texte += "\n";
    }
    return texte;
}

// The reader takes the plain numbers of a list by words of eight bytes, runs
// of one length at a time. With a tab in the place of every space it takes
// none that way, and its byte-by-byte reading must give the same: for each
// list, cut after each of its bytes, as a read block ends anywhere.
TEST(LireLabyrinthe, LesNombresLusParMotsCommeUnAUn) {
    const std::string listes[] = {
        "1 22 333 1999 4 55 666 0 7 1000 999 10 1 0 1",   // every length, each change of length
        "1998 1999 2000 1999 2001 7",                     // too big among plain ones
        "12 0012 0000012 000000012 13 00 0",              // leading zeros, in a word and past it
        "12345 123 99999999 7 123456789012 8",            // more digits than any room has
        "12  13 14 \t15 16 x 17 1x 18 2!3 4)5",           // two blanks, a tab after a blank, words
        "5 6\r7 8\r\n9 10\n11 12\r\n13",                  // a lone CR, a list's end, a lone LF
        "3 \x1a 4",                                       // code 26 after a number's space
    };
    for (const std::string& liste : listes) {
        const std::string octets = "2000\r\n" + liste + " 1\r\n1999 1998 \r\n";
        std::string tabulations = octets;
        std::replace(tabulations.begin(), tabulations.end(), ' ', '\t');
        for (std::size_t taille = 0; taille <= octets.size(); ++taille)
            ASSERT_EQ(lecture_detaillee(octets.substr(0, taille)),
                      lecture_detaillee(tabulations.substr(0, taille)))
                << liste << ", " << taille << " bytes";
    }
}

TEST(AfficherMatrice, OctetsDuListing) {
    T_FLUX fichier = flux_de_texte("3\r\n1\r\n2\r\n\r\n2\r\n\r\n0\r\n", false);
    T_MAT_LAB mat;
    std::int32_t n = 0;
    lire_labyrinthe(fichier, mat, n);
    // One line per room of departure, one group per room of arrival. Each group ends with a blank,
    // the last one included, so a blank stands before every line end.
    EXPECT_EQ(sortie_de([&] { afficher_matrice(mat, n); }),
              "(TRUE 0 FALSE) (TRUE 5 FALSE) (TRUE 0 TRUE) \r\n"
              "(FALSE 0 FALSE) (TRUE 0 FALSE) (TRUE 5 FALSE) \r\n"
              "(TRUE 0 TRUE) (FALSE 0 FALSE) (TRUE 0 FALSE) \r\n");
}

struct T_CAS_MARQUES {
    const char* nom;
    std::string fichier;
    std::int32_t depart;
    // One mark per room, in room order, as the walk must leave them.
    std::vector<bool> marques;
};

// The departure room is marked even if nothing leaves it. In the last case room 1 leads to 0 and
// 2, and a walk from 2 that read column 2 instead of row 2 would wrongly mark room 1.
const T_CAS_MARQUES cas_marques[] = {
    {"une salle", "1\r\n", 0, {true}},
    {"aucun passage: le depart seul", "3\r\n", 2, {false, false, true}},
    {"seulement 1 vers 0", "2\r\n\r\n0\r\n", 0, {true, false}},
    {"une chaine et un retour", "4\r\n1\r\n2\r\n0\r\n", 0, {true, true, true, false}},
    {"un passage secret compte", "3\r\n\r\n\r\n\r\n2\r\n", 0, {true, false, true}},
    {"les lignes seules, pas les colonnes", "3\r\n\r\n0 2\r\n\r\n", 2, {false, false, true}},
};

TEST(MarquerAccessibles, SallesAtteintesParLesLignes) {
    for (const T_CAS_MARQUES& cas : cas_marques) {
        std::int32_t n = 0;
        const T_MAT_LAB mat = matrice_de(cas.fichier, n);
        TTab_Marque marques;
        init_marques(n, marques);
        // init_marques sizes the marks to n as well as clearing them; marques is empty before the
        // call.
        EXPECT_EQ(marques, TTab_Marque(static_cast<std::size_t>(n), false));
        marquer_accessibles(mat, n, marques, cas.depart);
        EXPECT_EQ(marques, cas.marques) << cas.nom;
    }
}

// Each field is set alone, so that each is seen to be enough by itself. A flap or a secret passage
// without lien is not what cellule returns for a matrix, which sets lien for both.
TEST(EstRelie, LienChatiereOuSecret) {
    EXPECT_FALSE(est_relie({false, 0, false}));
    EXPECT_TRUE(est_relie({true, 0, false}));
    EXPECT_TRUE(est_relie({false, 5, false}));
    EXPECT_TRUE(est_relie({false, 0, true}));
}

// The largest labyrinth accepted, one long chain from room 0 to the last room:
// the deepest walk there can be.
TEST(MarquerAccessibles, LaPlusLongueChaineAcceptee) {
    std::string octets = std::to_string(NB_SALLES_MAX) + "\r\n";
    // Line k belongs to room k - 1 and lists room k. The last room gets no line, so the file ends
    // inside the flap block.
    for (std::int32_t k = 1; k < NB_SALLES_MAX; ++k) octets += std::to_string(k) + "\r\n";
    std::int32_t n = 0;
    const T_MAT_LAB mat = matrice_de(octets, n);
    ASSERT_EQ(n, NB_SALLES_MAX);
    // The last flap of the chain proves that the file was read to its end before the walk is
    // judged.
    EXPECT_EQ(cellule(mat, NB_SALLES_MAX - 2, NB_SALLES_MAX - 1).chatiere, 5);
    TTab_Marque marques;
    init_marques(n, marques);
    marquer_accessibles(mat, n, marques, 0);
    EXPECT_EQ(std::count(marques.begin(), marques.end(), true), NB_SALLES_MAX);
    // Without this reset the marks of the first walk would remain and the count below would be
    // wrong.
    init_marques(n, marques);
    marquer_accessibles(mat, n, marques, NB_SALLES_MAX / 2);
    // From room 5000 of 10000 the chain reaches rooms 5000 to 9999, which is 5000 rooms. The count
    // equals half the maximum because the maximum is even.
    EXPECT_EQ(std::count(marques.begin(), marques.end(), true), NB_SALLES_MAX / 2);
}

// The name is asked until a file of that name exists (a missing name, a
// folder, an empty name do not), and the file is closed once read.
TEST(ChargerLabyrinthe, DemandeLeNomPuisLitEtFermeLeFichier) {
    const std::string dossier = dossier_temporaire();
    const std::string nom = dossier + "/laby.txt";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk and its
    // descriptor is free before the next line looks.
    std::ofstream(nom, std::ios::binary) << "2\r\n1\r\n\r\n\r\n0\r\n";
    const int libre = premier_descripteur_libre();
    // Three answers that must be refused, then the good name, hence four questions. The line
    // "suite" must be left for the next reader.
    remplacer_entree_standard(dossier + "/absent.txt\r\n" + dossier + "\r\n\r\n" + nom +
                              "\r\nsuite\r\n");
    T_MAT_LAB mat;
    std::int32_t n = 0;
    const std::string question =
        "Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?\r\n";
    EXPECT_EQ(sortie_de([&] { charger_labyrinthe(mat, n); }),
              question + question + question + question);
    EXPECT_EQ(lire_ligne(), "suite");
    ASSERT_EQ(n, 2);
    EXPECT_EQ(cellule(mat, 0, 1).chatiere, 5);
    EXPECT_TRUE(cellule(mat, 1, 0).secret);
    EXPECT_EQ(premier_descripteur_libre(), libre) << "the labyrinth file is still open";
    effacer(dossier);
}

}   // namespace

// The four cells a file can make, on the diagonal and off it: every one is
// written "(lien chatiere secret) ", its booleans as TRUE or FALSE.
TEST(Cellule, LesQuatreSortesEtLaDiagonale) {
    struct T_CAS {
        bool chatiere;
        bool secret;
        const char* hors_diagonale;
        const char* sur_la_diagonale;
    };
    const T_CAS cas[] = {
        {false, false, "(FALSE 0 FALSE) ", "(TRUE 0 FALSE) "},
        {true, false, "(TRUE 5 FALSE) ", "(TRUE 5 FALSE) "},
        {false, true, "(TRUE 0 TRUE) ", "(TRUE 0 TRUE) "},
        {true, true, "(TRUE 5 TRUE) ", "(TRUE 5 TRUE) "},
    };
    for (const T_CAS& un : cas) {
        T_MAT_LAB mat;
        init_matrice(mat, 2);
        // The same passages are set off the diagonal and on it; cells (0,0) and (1,0) stay
        // untouched and show the two empty forms.
        for (const auto& [i, j] : {std::pair{0, 1}, std::pair{1, 1}}) {
            if (un.chatiere) poser_chatiere(mat, i, j);
            if (un.secret) poser_secret(mat, i, j);
        }
        EXPECT_EQ(cellule(mat, 0, 1).lien, un.chatiere || un.secret);
        EXPECT_EQ(cellule(mat, 0, 1).chatiere, un.chatiere ? TAILLE_CHATIERE : 0);
        EXPECT_EQ(cellule(mat, 0, 1).secret, un.secret);
        EXPECT_TRUE(cellule(mat, 1, 1).lien);
        EXPECT_EQ(sortie_de([&] { afficher_matrice(mat, 2); }),
                  std::string("(TRUE 0 FALSE) ") + un.hors_diagonale + "\r\n(FALSE 0 FALSE) " +
                      un.sur_la_diagonale + "\r\n");
    }
}

// Rows of several words, whole words of one kind among them, and a last
// word cut short: the listing writes each cell as its own text would.
TEST(AfficherMatrice, RangeesDePlusieursMots) {
    // Two full words and five cells of a third, so the listing has to stop in the middle of a
    // word.
    constexpr std::int32_t n = 2 * BITS_PAR_MOT + 5;
    T_MAT_LAB mat;
    init_matrice(mat, n);
    for (std::int32_t j = 0; j < n; ++j) {
        // Row 1 lacks its own flap, so its diagonal cell differs from its neighbours: linked, but
        // with size 0. Row 3 mixes the kinds, with both on the same cell at every multiple of 15.
        if (j != 1) poser_chatiere(mat, 1, j);   // every flap but to itself
        poser_chatiere(mat, 2, j);               // every flap
        if (j % 3 == 0) poser_secret(mat, 3, j);
        if (j % 5 == 0) poser_chatiere(mat, 3, j);
    }
    std::string attendu;
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            // The expected text is made from cellule one cell at a time, so the test holds the
            // listing to cellule, whose own values are checked in the tests above.
            const T_PASSAGE p = cellule(mat, i, j);
            attendu.append("(").append(p.lien ? "TRUE" : "FALSE").append(" ");
            attendu.append(std::to_string(p.chatiere)).append(" ");
            attendu.append(p.secret ? "TRUE" : "FALSE").append(") ");
        }
        attendu += "\r\n";
    }
    EXPECT_EQ(sortie_de([&] { afficher_matrice(mat, n); }), attendu);
}

TEST(MarquerAccessibles, SallesDejaMarqueesEtLabyrintheComplet) {
    // A chain 0 -> 1 -> 2 -> 3: a room marked beforehand is not walked from.
    T_MAT_LAB chaine;
    init_matrice(chaine, 4);
    for (std::int32_t i = 0; i < 3; ++i) poser_chatiere(chaine, i, i + 1);
    TTab_Marque marques;
    init_marques(4, marques);
    marques[2] = true;
    // Room 1 finds room 2 already marked and goes no further, so room 3 stays unmarked although
    // the chain leads there.
    marquer_accessibles(chaine, 4, marques, 0);
    EXPECT_EQ(marques, (TTab_Marque{true, true, true, false}));
    init_marques(4, marques);
    marquer_accessibles(chaine, 4, marques, 0);
    EXPECT_EQ(marques, (TTab_Marque{true, true, true, true}));

    // Every room leads to every other: all are marked from any room.
    T_MAT_LAB dense;
    init_matrice(dense, 5);
    for (std::int32_t i = 0; i < 5; ++i)
        for (std::int32_t j = 0; j < 5; ++j) poser_secret(dense, i, j);
    // The marks are cleared for each departure; otherwise the first walk would already satisfy the
    // later ones.
    for (std::int32_t depart = 0; depart < 5; ++depart) {
        init_marques(5, marques);
        marquer_accessibles(dense, 5, marques, depart);
        EXPECT_EQ(marques, TTab_Marque(5, true));
    }
}

namespace {

// The rooms marked from depart, found one passage at a time by
// passage_suivant: the walk's answer, reached another way.
TTab_Marque marquees_une_a_une(const T_MAT_LAB& mat, TTab_Marque marques, std::int32_t depart) {
    std::vector<std::int32_t> a_explorer{depart};
    marques[static_cast<std::size_t>(depart)] = true;
    while (!a_explorer.empty()) {
        const std::int32_t salle = a_explorer.back();
        a_explorer.pop_back();
        for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret})
            for (std::int32_t j = passage_suivant(mat, genre, salle, 0); j < mat.cote;
                 j = passage_suivant(mat, genre, salle, j + 1))
                if (!marques[static_cast<std::size_t>(j)]) {
                    marques[static_cast<std::size_t>(j)] = true;
                    a_explorer.push_back(j);
                }
    }
    return marques;
}

}   // namespace

// The walk reads the first rows in its copy of the words that hold a
// passage and the rest in the planes: 3000 rooms with 32 flaps each, into
// the first half, fill the copy before its last thousand rows. From a room of either part,
// with rooms marked beforehand or none, it marks what the passages reach.
TEST(MarquerAccessibles, LesRangeesHorsDeLaCopieSontLuesDansLesPlans) {
    constexpr std::int32_t n = 3000;
    std::mt19937 hasard(7);   // its draws are the same on every platform
    T_MAT_LAB mat;
    init_matrice(mat, n);
    for (std::int32_t i = 0; i < n; ++i) {
        for (int t = 0; t < 32; ++t)
            poser_chatiere(mat, i, static_cast<std::int32_t>(hasard() % (n / 2)));
        if (i % 7 == 0) poser_secret(mat, i, n / 2 + static_cast<std::int32_t>(hasard() % (n / 2)));
    }
    for (const std::int32_t depart : {0, 2500, n - 1}) {
        for (const bool deja : {false, true}) {
            TTab_Marque marques;
            init_marques(n, marques);
            for (std::int32_t k = 0; deja && k < n; k += 97)
                marques[static_cast<std::size_t>(k)] = true;
            const TTab_Marque attendues = marquees_une_a_une(mat, marques, depart);
            marquer_accessibles(mat, n, marques, depart);
            EXPECT_EQ(marques, attendues) << depart << (deja ? " avec des salles marquées" : "");
        }
    }
}

// A plane's block is zero, whole, and on Linux from a huge page on where it
// is large enough for one; given back by its own size.
TEST(AllouerZeros, BlocsNulsEtLesGrandsSurUneGrandePage) {
    constexpr std::size_t GRANDE_PAGE = std::size_t{2} << 20;
    for (const std::size_t taille : {std::size_t{1}, std::size_t{4096}, GRANDE_PAGE - 1,
                                     GRANDE_PAGE, GRANDE_PAGE + 1, std::size_t{12'500'000}}) {
        auto* const octets = static_cast<unsigned char*>(allouer_zeros(taille));
        EXPECT_TRUE(std::all_of(octets, octets + taille, [](unsigned char o) { return o == 0; }))
            << taille;
#ifdef __linux__
        if (taille >= GRANDE_PAGE) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(octets) % GRANDE_PAGE, 0U) << taille;
        }
#endif
        std::fill(octets, octets + taille, 0xFF);
        liberer_zeros(octets, taille);
    }
}
