#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "U_CHEMIN.h"
#include "U_VERIF.h"
#include "outils_essai.h"

namespace {

// A labyrinth file of n rooms: the flap lists, then the secret passage
// lists, one line a room, in CR LF.
std::string fichier(std::int32_t n, const std::vector<std::string>& chatieres,
                    const std::vector<std::string>& secrets) {
    std::string octets = std::to_string(n) + "\r\n";
    for (const auto* listes : {&chatieres, &secrets})
        for (std::int32_t k = 0; k < n; ++k)
            octets += (static_cast<std::size_t>(k) < listes->size()
                           ? (*listes)[static_cast<std::size_t>(k)]
                           : std::string()) +
                      "\r\n";
    return octets;
}

// A chain of n rooms, each leading to the next by a flap.
std::string chaine(std::int32_t n) {
    std::vector<std::string> chatieres;
    for (std::int32_t k = 0; k + 1 < n; ++k) chatieres.push_back(std::to_string(k + 1));
    return fichier(n, chatieres, {});
}

// The way as text: "0-1" for a flap, "1=2" for a secret passage.
std::string texte(const T_CHEMIN& chemin) {
    if (!chemin.atteinte) return "hors d'atteinte";
    std::string pas_ecrits = "0";
    for (const T_PAS& pas : chemin.pas) {
        pas_ecrits += pas.genre == T_GENRE::chatiere ? '-' : '=';
        pas_ecrits += std::to_string(pas.vers);
    }
    return pas_ecrits;
}

const T_NIVEAU& niveau(char lettre) { return *niveau_de(lettre); }

struct T_CAS_CHEMIN {
    const char* nom;
    std::string octets;
    std::int32_t salle;
    std::string attendu;
};

TEST(Chemin, LeMoinsDeToursDepuisLaSalle0AEgaliteParLesPlusPetitesSalles) {
    const std::vector<T_CAS_CHEMIN> cas = {
        {"room 0 itself", chaine(3), 0, "0"},
        {"a chain", chaine(4), 3, "0-1-2-3"},
        {"a secret passage on the way", fichier(3, {"1"}, {"", "2"}), 2, "0-1=2"},
        {"a secret passage against three flaps", fichier(4, {"1", "2", "3"}, {"3"}), 3, "0=3"},
        {"a secret passage against one flap to the same room", fichier(2, {"1"}, {"1"}), 1, "0-1"},
        {"two flaps against a secret passage: the lower room first", fichier(4, {"1", "3"}, {"3"}),
         3, "0=3"},
        {"entered from the lowest room, though a higher one was left first",
         fichier(5, {"1", "2", "4", "4"}, {"3"}), 4, "0-1-2-4"},
        {"two ways of flaps: the lower room", fichier(4, {"2 1", "3", "3"}, {}), 3, "0-1-3"},
        {"a room out of reach", fichier(3, {"1", "", "1"}, {}), 2, "hors d'atteinte"},
        {"a passage into room 0 leads nowhere", fichier(2, {}, {"", "0"}), 1, "hors d'atteinte"},
    };
    for (const T_CAS_CHEMIN& c : cas) {
        const T_LABY_LU lu = lire_labyrinthe_en_memoire(c.octets);
        ASSERT_FALSE(lu.verdict.refuse) << c.nom;
        EXPECT_EQ(texte(chemin_vers(lu.mat, c.salle)), c.attendu) << c.nom;
    }
}

// Each level's cat along a way of flaps and secret passages: the game's own
// cost of a move, one turn a flap, two a secret passage (the slab, then the
// passage), from the level's own start.
TEST(Chemin, LaFatigueDeChaqueNiveauApresChaqueTour) {
    const std::vector<T_PAS> pas = {{0, 1, T_GENRE::chatiere}, {1, 2, T_GENRE::secret}};
    const T_FATIGUES moyen = fatigues_en_chemin(niveau('M'), pas);
    ASSERT_EQ(moyen.tours.size(), 3U);
    EXPECT_EQ(moyen.dalles, (std::vector<bool>{false, true, false}));
    // 1 + 0.1 x 3 a turn from 5, as the game reckons it.
    T_CHAT chat{5, 3, 1.5, 0};
    for (const T_EFFORT& tour : moyen.tours) {
        chat.fatigue = fatigue_apres_effort(chat, 0.1).fatigue;
        EXPECT_EQ(tour.fatigue, chat.fatigue);
    }
    EXPECT_TRUE(moyen.arrive);
    EXPECT_TRUE(fatigues_en_chemin(niveau('E'), {}).arrive);
}

// The expert gains 1.5 a turn from 15: the 57th move would take it to 100.5
// and is refused. The hard cat gains 1.5 from 10 and ends its 60th at
// exactly 100, which a move may: it wins if it is then with the mouse.
TEST(Chemin, LeChatArriveSiAucunTourAvantLeDernierNAtteint100EtQueLeDernierNEstPasRefuse) {
    const T_LABY_LU lu = lire_labyrinthe_en_memoire(chaine(61));
    const T_CHEMIN jusqu_a_57 = chemin_vers(lu.mat, 57);
    const T_FATIGUES expert = fatigues_en_chemin(niveau('E'), jusqu_a_57.pas);
    EXPECT_EQ(expert.tours.back().fatigue, 100.5);
    EXPECT_FALSE(expert.arrive);
    EXPECT_TRUE(fatigues_en_chemin(niveau('E'), chemin_vers(lu.mat, 56).pas).arrive);
    const T_CHEMIN jusqu_a_60 = chemin_vers(lu.mat, 60);
    const T_FATIGUES dur = fatigues_en_chemin(niveau('D'), jusqu_a_60.pas);
    EXPECT_EQ(dur.tours.back().fatigue, 100.0);
    EXPECT_TRUE(dur.arrive);
    // One more turn after 100 is one too many: the game is lost at its end.
    const T_LABY_LU plus_long = lire_labyrinthe_en_memoire(chaine(62));
    EXPECT_FALSE(fatigues_en_chemin(niveau('D'), chemin_vers(plus_long.mat, 61).pas).arrive);
    // A slab that ends a turn at 100 loses the game before its passage is taken.
    std::vector<T_PAS> pas = jusqu_a_60.pas;
    pas.back().genre = T_GENRE::secret;
    const T_FATIGUES dalle = fatigues_en_chemin(niveau('D'), pas);
    EXPECT_EQ(dalle.tours[dalle.tours.size() - 2].fatigue, 100.0);
    EXPECT_FALSE(dalle.arrive);
}

std::vector<std::int32_t> salles(const TTab_Marque& marques) {
    std::vector<std::int32_t> numeros;
    for (std::size_t k = 0; k < marques.size(); ++k)
        if (marques[k]) numeros.push_back(static_cast<std::int32_t>(k));
    return numeros;
}

// Arrows are followed either way, each counted once, whatever its kind.
TEST(Chemin, LesSallesAutourDUneSalleDansUneChaineEtUneEtoile) {
    const T_LABY_LU ligne = lire_labyrinthe_en_memoire(chaine(6));
    using T_SALLES = std::vector<std::int32_t>;
    EXPECT_EQ(salles(salles_autour(ligne.mat, 2, 0)), (T_SALLES{2}));
    EXPECT_EQ(salles(salles_autour(ligne.mat, 2, 1)), (T_SALLES{1, 2, 3}));
    EXPECT_EQ(salles(salles_autour(ligne.mat, 2, 2)), (T_SALLES{0, 1, 2, 3, 4}));
    EXPECT_EQ(salles(salles_autour(ligne.mat, 5, 10000)), (T_SALLES{0, 1, 2, 3, 4, 5}));
    // Room 0 leads to 1 to 4 by flaps, 5 by a secret passage, and 6 leads to it.
    const T_LABY_LU etoile =
        lire_labyrinthe_en_memoire(fichier(8, {"1 2 3 4", "", "", "", "", "", "0", "6"}, {"5"}));
    EXPECT_EQ(salles(salles_autour(etoile.mat, 0, 1)), (T_SALLES{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(salles(salles_autour(etoile.mat, 3, 1)), (T_SALLES{0, 3}));
    EXPECT_EQ(salles(salles_autour(etoile.mat, 3, 2)), (T_SALLES{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(salles(salles_autour(etoile.mat, 3, 3)), (T_SALLES{0, 1, 2, 3, 4, 5, 6, 7}));
}

}   // namespace
