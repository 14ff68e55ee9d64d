#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "U_GENERE.h"
#include "U_OPTIONS.h"
#include "U_VERIF.h"
#include "outils_essai.h"
#include "systeme.h"

namespace {

// A labyrinth made as the maker makes it: its file written into a temporary
// one, and what the check of that file, read back from its start, finds.
struct T_FAIT {
    std::string octets;
    std::string defaut;
};

T_FAIT faire(const T_DEMANDE_LABY& demande) {
    T_LABY_TIRE laby = tirer_labyrinthe(demande);
    int numero = 0;
    std::string dossier;
    const int provisoire = ouvrir_provisoire(dossier, numero);
    EXPECT_GE(provisoire, 0) << numero;
    T_TRACE trace;
    EXPECT_EQ(ecrire_labyrinthe(laby, provisoire, trace), 0);
    EXPECT_TRUE(laby.mat.chatieres.empty() && laby.mat.secrets.empty()) << "matrix kept";
    T_FLUX relu = flux_sur(provisoire);
    relu.position = 0;
    T_FAIT fait{{}, defaut_du_labyrinthe(relu, trace, demande)};
    std::string bloc(TAILLE_BLOC_FICHIER, '\0');
    long lus = 0;
    while ((lus = lire_a_la_position(provisoire, static_cast<std::int64_t>(fait.octets.size()),
                                     bloc.data(), bloc.size(), numero)) > 0)
        fait.octets.append(bloc, 0, static_cast<std::size_t>(lus));
    EXPECT_EQ(static_cast<std::size_t>(trace.octets), fait.octets.size());
    fermer_descripteur(provisoire);
    return fait;
}

}   // namespace

// From the smallest labyrinth to the largest, with the secret passages an
// author gets by default: every one passes its own checks, and a seed
// always makes the same bytes and another seed another labyrinth.
TEST(Generation, ChaqueTailleDonneUnLabyrintheSansDefautToujoursLeMeme) {
    struct T_TAILLE {
        std::int32_t salles;
        std::uint64_t graines;
    };
    const std::vector<T_TAILLE> tailles = {{1, 20},  {2, 20},  {4, 20},
                                           {30, 20}, {500, 3}, {NB_SALLES_MAX, 1}};
    for (const T_TAILLE& taille : tailles) {
        std::set<std::string> differents;
        for (std::uint64_t g = 0; g < taille.graines; ++g) {
            const T_DEMANDE_LABY demande{taille.salles, secrets_par_defaut(taille.salles),
                                         GRAINE_MAX - g * 1000003};
            const T_FAIT fait = faire(demande);
            EXPECT_EQ(fait.defaut, "") << taille.salles << " salles, graine " << demande.graine;
            EXPECT_EQ(faire(demande).octets, fait.octets)
                << taille.salles << " salles, graine " << demande.graine;
            differents.insert(fait.octets);
        }
        if (taille.salles >= 30) {
            EXPECT_EQ(differents.size(), taille.graines) << taille.salles;
        }
    }
}

// Every number of secret passages an author may ask for, on twenty seeds:
// none, the fewest that leave a dead end, half the cells and just over
// (where the cells left empty are drawn instead, and a dead end must keep
// its way back), and every cell.
TEST(Generation, DeZeroPassageSecretAToutesLesCellules) {
    struct T_CAS {
        std::int32_t salles;
        std::int32_t secrets;
    };
    const std::vector<T_CAS> cas = {{2, 0},    {2, 2},    {3, 6},       {4, 0},  {4, 1},
                                    {4, 6},    {4, 7},    {4, 12},      {30, 0}, {30, 435},
                                    {30, 436}, {30, 870}, {500, 249500}};
    constexpr std::uint64_t GRAINES = 20;
    for (const T_CAS& c : cas) {
        for (std::uint64_t graine = 0; graine < GRAINES; ++graine) {
            const T_DEMANDE_LABY demande{c.salles, c.secrets, graine};
            EXPECT_EQ(faire(demande).defaut, "")
                << c.salles << " salles, " << c.secrets << " passages secrets, graine " << graine;
        }
    }
}

// One room has nowhere to lead a secret passage: by default it gets none.
TEST(Generation, LesPassagesSecretsParDefautEtAuPlus) {
    struct T_CAS {
        std::int32_t salles;
        std::int32_t par_defaut;
        std::int32_t au_plus;
    };
    const std::vector<T_CAS> cas = {{1, 0, 0},
                                    {2, 1, 2},
                                    {5, 1, 20},
                                    {12, 4, 132},
                                    {NB_SALLES_MAX, 3333, 99990000}};
    for (const T_CAS& c : cas) {
        EXPECT_EQ(secrets_par_defaut(c.salles), c.par_defaut) << c.salles;
        EXPECT_EQ(secrets_max(c.salles), c.au_plus) << c.salles;
    }
}

// Each promise the checks keep is broken once, in a file the game would
// still read without complaint wherever the checker has nothing to say. The
// trace is the file's own reading, with the ways back given and as many
// bytes as the file holds (or, where said, a few more).
TEST(Generation, LesVerificationsTrouventChaqueDefaut) {
    // Room 3, which the flap from room 1 leads into, is left only through
    // its secret passage back to room 0; room 1 goes back through room 2.
    const std::string bon = "4\r\n1\r\n2 3\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n";
    const std::vector<std::int32_t> retour_bon = {0, 2, 0, 0};
    struct T_CAS {
        const char* nom;
        std::string octets;
        T_DEMANDE_LABY demande;
        std::vector<std::int32_t> retour;
        std::string attendu;   // in the reason given, empty: no reason
        std::int64_t ecrits_en_plus = 0;
    };
    const std::vector<T_CAS> cas = {
        {"sans defaut", bon, {4, 1, 0}, retour_bon, ""},
        {"un blanc en fin de ligne",
         "4\r\n1 \r\n2 3\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n",
         {4, 1, 0},
         retour_bon,
         "le vérificateur trouve : labyrinthe:2: un blanc"},
        {"des fins de ligne LF",
         "4\n1\n2 3\n0\n\n\n\n\n0\n",
         {4, 1, 0},
         retour_bon,
         "le vérificateur trouve : labyrinthe:1: fin de ligne Unix"},
        {"une salle sans issue",
         "4\r\n1\r\n2 3\r\n0\r\n\r\n\r\n\r\n\r\n\r\n",
         {4, 0, 0},
         retour_bon,
         "sans issue"},
        {"une salle hors d'atteinte",
         "4\r\n1\r\n0\r\n3\r\n2\r\n\r\n\r\n\r\n\r\n",
         {4, 0, 0},
         {0, 0, 3, 2},
         "inaccessible"},
        {"une ligne vide de trop", bon + "\r\n", {4, 1, 0}, retour_bon, "forme sans piège"},
        {"sans le bloc des passages secrets",
         "4\r\n1\r\n2 3\r\n0\r\n0\r\n",
         {4, 0, 0},
         retour_bon,
         "forme sans piège"},
        {"deux blancs entre deux nombres",
         "4\r\n1\r\n2  3\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n",
         {4, 1, 0},
         retour_bon,
         "forme sans piège"},
        {"moins d'octets relus qu'écrits", bon, {4, 1, 0}, retour_bon, "forme sans piège", 2},
        {"un autre nombre de salles", bon, {5, 1, 0}, retour_bon, "pas le labyrinthe prévu"},
        {"un passage secret de moins",
         bon,
         {4, 2, 0},
         retour_bon,
         "1 passages secrets au lieu de 2"},
        {"un passage secret d'une salle vers elle-même",
         "4\r\n1\r\n2 3\r\n0\r\n\r\n\r\n\r\n\r\n0 3\r\n",
         {4, 2, 0},
         retour_bon,
         "à elle-même"},
        {"des salles qui ne ramènent pas à la salle 0",
         "4\r\n1\r\n2\r\n3\r\n2\r\n\r\n\r\n\r\n\r\n",
         {4, 0, 0},
         {0, 2, 3, 2},
         "ne mène pas à la salle 0"},
        {"un chemin de retour qui tourne en rond",
         "3\r\n1\r\n2\r\n0 1\r\n\r\n\r\n\r\n",
         {3, 0, 0},
         {0, 2, 1},
         "ne mène pas à la salle 0"},
        {"un chemin de retour par un passage absent",
         bon,
         {4, 1, 0},
         {0, 0, 0, 0},
         "ne mène pas à la salle 0"},
        {"un chemin de retour hors du labyrinthe",
         bon,
         {4, 1, 0},
         {0, 4, 0, 0},
         "ne mène pas à la salle 0"},
        {"des chemins de retour pour moins de salles",
         bon,
         {4, 1, 0},
         {0, 2, 0},
         "ne mène pas à la salle 0"},
        {"aucune salle quittée seulement en secret",
         "4\r\n1\r\n2\r\n3\r\n0\r\n2\r\n\r\n\r\n\r\n",
         {4, 1, 0},
         {0, 2, 3, 0},
         "aucune salle où mène une chatière"},
        {"la salle quittée en secret n'est atteinte qu'en secret",
         "4\r\n1\r\n2\r\n0\r\n\r\n3\r\n\r\n\r\n0\r\n",
         {4, 2, 0},
         {0, 2, 0, 0},
         "aucune salle où mène une chatière"},
    };
    for (const T_CAS& c : cas) {
        const T_TRACE trace =
            trace_de({lire_labyrinthe_en_memoire(c.octets).mat, c.retour},
                     static_cast<std::int64_t>(c.octets.size()) + c.ecrits_en_plus);
        T_FLUX fichier = flux_de_texte(c.octets, false);
        const std::string raison = defaut_du_labyrinthe(fichier, trace, c.demande);
        if (c.attendu.empty())
            EXPECT_EQ(raison, "") << c.nom;
        else
            EXPECT_NE(raison.find(c.attendu), std::string::npos) << c.nom << ": " << raison;
    }
    // The file of one plan, checked against others: a flap more, the secret
    // passage from another room, the same rooms listed but a flap moved to
    // the room before, and a room more.
    for (const std::string autre : {"4\r\n1 2\r\n2 3\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n",
                                    "4\r\n1\r\n2 3\r\n0\r\n\r\n\r\n\r\n0\r\n\r\n",
                                    "4\r\n1 2\r\n3\r\n0\r\n\r\n\r\n\r\n\r\n0\r\n",
                                    "5\r\n1\r\n2 3\r\n0\r\n\r\n\r\n\r\n\r\n\r\n0\r\n\r\n"}) {
        const T_TRACE trace = trace_de({lire_labyrinthe_en_memoire(autre).mat, retour_bon},
                                       static_cast<std::int64_t>(bon.size()));
        T_FLUX fichier = flux_de_texte(bon, false);
        EXPECT_EQ(defaut_du_labyrinthe(fichier, trace, {4, 1, 0}),
                  "le fichier relu n'est pas le labyrinthe prévu")
            << autre;
    }
}

// A write that fails is said, and the rest of the file is not formatted for
// nothing; the matrix is let go all the same.
TEST(Generation, UneEcritureRefuseeEstDite) {
    T_LABY_TIRE laby = tirer_labyrinthe({2000, 2000 * 1999, 1});
    T_TRACE trace;
    // A file open for reading only refuses every write.
    const std::string chemin = fichier_temporaire("");
    int numero = 0;
    const int descripteur = ouvrir_en_lecture(chemin, numero);
    ASSERT_GE(descripteur, 0) << numero;
    EXPECT_EQ(ecrire_labyrinthe(laby, descripteur, trace), EBADF);
    fermer_descripteur(descripteur);
    effacer(chemin);
    EXPECT_TRUE(laby.mat.chatieres.empty());
    EXPECT_LT(trace.octets, 1 << 20);
}
