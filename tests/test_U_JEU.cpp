/*
 * Runs the cat's actions and whole games on typed answers, then checks the text they write and the
 * cat they leave. The tables give the cat before, the answers and what must follow, with T_CHAT
 * values in the order fatigue, reserves, size, room. trois_salles builds a small labyrinth with
 * the draws and the clock fixed, so a result depends on the answers and the moments a test sets.
 * avec_reponses ties input to output and checks that an action reads exactly its answers.
 * jouer_etapes chains several actions on one game, for the rules that depend on time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "U_GRAPH.h"
#include "U_JEU.h"
#include "U_LABY.h"
#include "console.h"
#include "hasard_horloge_fixes.h"
#include "test_commun.h"

namespace {

// Moments are whole nanoseconds, so a test can stand exactly on a limit or one unit past it, as 30
// * SECONDE + 1 does.
constexpr TDateTime SECONDE = NANOSECONDES_PAR_SECONDE;
// The moment of set-up in these tests.
constexpr TDateTime MISE_EN_PLACE = 1000 * SECONDE;

// The two refusals begin with the same words, and the comparisons take the whole text, line end
// included, so one cannot pass for the other: this one is for too much fatigue or no way out,
// FERME for a passage whose time has run out.
const std::string IMPOSSIBLE = "ce d\xE9placement est impossible pour le chat\r\n";
const std::string FERME =
    "ce d\xE9placement est impossible pour le chat,il faut d'abord ouvrir le passage\r\n";
const std::string QUESTION = "dans quelle salle voulez vous aller? : ";
// The constants built from this one and from QUESTION, such as DALLE and the tables' expected
// texts, must stay below them: strings of one source file are initialised in the order of their
// definitions.
const std::string QUESTION_DALLE =
    "dans quelle salle voulez vous aller?(quel dalle voulez vous actionee)? : ";

// Flaps 0->1 and 1->2, secret passages 0->2 and 2->0: room 1 has no secret
// passage, room 2 no flap.
struct T_PARTIE {
    T_MAT_LAB mat;
    std::int32_t n = 0;
    T_TAB_LAB tab;
};

T_PARTIE trois_salles() {
    T_PARTIE partie;
    T_FLUX fichier = flux_de_texte("3\r\n1\r\n2\r\n\r\n2\r\n\r\n0\r\n", false);
    lire_labyrinthe(fichier, partie.mat, partie.n);
    fixer_tirages({});   // no food anywhere
    // The clock must be set before init_tab_lab: secret passages start open and their 30 seconds
    // run from the set-up, so the steps' offsets from MISE_EN_PLACE are true ages only if the
    // set-up sees this moment.
    fixer_horloge(MISE_EN_PLACE);
    init_tab_lab(partie.tab, partie.mat, partie.n);
    return partie;
}

// What an action writes when the player gives these answers. The answers
// end with a word no action takes as an amount or a room, so an action that
// asks once too often ends the test program with the fatal report.
template <typename F>
std::string avec_reponses(const std::string& reponses, F&& action) {
    remplacer_entree_standard(reponses + "FIN\r\n");
    std::string sortie = sortie_de(action);
    // Reading FIN back shows that the action stopped at the right answer: if it asked too few
    // questions, one of its own answers would come out here instead.
    EXPECT_EQ(lire_ligne(), "FIN") << "answers left unread: " << reponses;
    return sortie;
}

std::string rapport_chat(const T_CHAT& chat) {
    return sortie_de([&] { afficher_chat(chat); });
}

// One row for a meal or for a storing, the two actions that ask for an amount. An amount above
// what is available is asked again, so questions counts the refused answers and the accepted one.
struct T_CAS_QUANTITE {
    const char* nom;
    T_CHAT avant;
    double nourriture;   // in the cat's room (storing only)
    std::string reponses;
    int questions;
    T_CHAT apres;
};

// A meal of q takes 4q from the fatigue, q from the reserves and q/4 from the size: 2 eaten at
// {10, 4, 2} gives 10 - 8 = 2, 4 - 2 = 2 and 2 - 0.5 = 1.5. Size and reserves are then bounded but
// fatigue is not, hence -4 in the second row. A negative amount runs the same sums backwards, and
// the smallest 32-bit integer must not wrap when its sign is turned.
const T_CAS_QUANTITE cas_repas[] = {
    {"2 de 4 a fatigue 10 et taille 2", {10, 4, 2, 0}, 0, "2\r\n", 1, {2, 2, 1.5, 0}},
    {"1 a taille 1: la taille reste 1", {0, 1, 1, 0}, 0, "1\r\n", 1, {-4, 0, 1, 0}},
    {"plus que les reserves: redemande",
     {10, 4, 2, 0},
     0,
     "5\r\n2147483647\r\n0\r\n",
     3,
     {10, 4, 2, 0}},
    {"une quantite negative s'applique", {10, 4, 2, 0}, 0, "-2\r\n", 1, {18, 6, 2.5, 0}},
    {"la plus petite quantite, sans debordement",
     {10, 4, 2, 0},
     0,
     "-2147483648\r\n",
     1,
     {10 + 4.0 * 2147483648.0, 20, 5, 0}},
};

TEST(SeNourrir, ParLesNombresDuJeu) {
    for (const T_CAS_QUANTITE& cas : cas_repas) {
        T_CHAT chat = cas.avant;
        const std::string sortie = avec_reponses(cas.reponses, [&] { se_nourrir(chat); });
        attendre_chat(chat, cas.apres, cas.nom);
        // The cat's report comes once before the questions and once after the meal, even when the
        // amount is 0 and nothing changes; a refused amount brings back the question alone.
        std::string attendu = rapport_chat(cas.avant);
        for (int k = 0; k < cas.questions; ++k)
            attendu += "combien de reserve souhaitez vous consomer? : ";
        EXPECT_EQ(sortie, attendu + rapport_chat(cas.apres)) << cas.nom;
    }
}

// Storing q adds q to the reserves and q/4 to the size. The size follows the amount asked, not the
// part that fits: 5 stored on 18 reserves stops at 20, yet the size gains 1.25 and not 0.5.
const T_CAS_QUANTITE cas_stocks[] = {
    {"5 avec 18 reserves: borne a 20, taille + 1.25",
     {3, 18, 1, 0},
     5,
     "5\r\n",
     1,
     {3, 20, 2.25, 0}},
    {"plus que la nourriture: redemande",
     {3, 2, 1, 0},
     0,
     "1\r\n2147483647\r\n0\r\n",
     3,
     {3, 2, 1, 0}},
    {"toute la nourriture", {3, 2, 4.5, 0}, 4, "4\r\n", 1, {3, 6, 5, 0}},
    {"une quantite negative s'applique", {3, 2, 2, 0}, 3, "-1\r\n", 1, {3, 1, 1.75, 0}},
    {"la plus petite quantite, sans debordement",
     {3, 2, 2, 0},
     3,
     "-2147483648\r\n",
     1,
     {3, 0, 1, 0}},
};

TEST(StockerNourriture, ParLesNombresDuJeu) {
    for (const T_CAS_QUANTITE& cas : cas_stocks) {
        T_TAB_LAB tab;
        // One room is enough, since the cats of cas_stocks are all in room 0 and storing needs no
        // labyrinth.
        tab.salles.resize(1);
        tab.salles[0].nourriture = cas.nourriture;
        T_CHAT chat = cas.avant;
        const std::string sortie =
            avec_reponses(cas.reponses, [&] { stocker_nourriture(chat, tab); });
        attendre_chat(chat, cas.apres, cas.nom);
        EXPECT_EQ(tab.salles[0].nourriture, cas.nourriture) << "the food stays in the room";
        std::string attendu = rapport_chat(cas.avant) + "il y a " + texte_reel(cas.nourriture) +
                              "reserve(s) dans cette salle\r\n";
        for (int k = 0; k < cas.questions; ++k)
            attendu += "combien de nouritures souhaitez vous stocker? : ";
        EXPECT_EQ(sortie, attendu + rapport_chat(cas.apres)) << cas.nom;
    }
}

// One attempt to go through a flap; sortie is the whole text expected, with one QUESTION for each
// answer read.
struct T_CAS_CHATIERE {
    const char* nom;
    T_CHAT avant;
    double coefficient;
    std::string reponses;
    std::string sortie;
    T_CHAT apres;
};

// A step costs 1 plus the coefficient times the reserves: 5 + 1 + 0.1 * 3 = 6.3. The room is
// chosen first and the fatigue judged after, so a refused move has still asked its question, while
// a room without a flap out asks nothing. Reaching 100 is allowed, going past it is not, and a
// refusal leaves the cat as it was. Rooms that are no flap's end, the cat's own among them, are
// asked again.
const T_CAS_CHATIERE cas_chatieres[] = {
    {"niveau M: premier pas de 5 a 6.3",
     {5, 3, 1.5, 0},
     0.1,
     "1\r\n",
     QUESTION + "le chat est dans la salle: 1 son deg de fatigue est:  6.30000000000000E+0000\r\n",
     {6.3, 3, 1.5, 1}},
    {"salle sans chatiere, hors du labyrinthe, ou la sienne: redemande",
     {0, 0, 1, 0},
     0,
     "2\r\n-1\r\n3\r\n2147483647\r\n-2147483648\r\n0\r\n1\r\n",
     QUESTION + QUESTION + QUESTION + QUESTION + QUESTION + QUESTION + QUESTION +
         "le chat est dans la salle: 1 son deg de fatigue est:  1.00000000000000E+0000\r\n",
     {1, 0, 1, 1}},
    {"niveau F, 20 reserves, fatigue 98: refuse",
     {98, 20, 1, 0},
     0.05,
     "1\r\n",
     QUESTION + IMPOSSIBLE,
     {98, 20, 1, 0}},
    {"arriver a exactement 100 est permis",
     {99, 0, 1, 0},
     0.05,
     "1\r\n",
     QUESTION + "le chat est dans la salle: 1 son deg de fatigue est:  1.00000000000000E+0002\r\n",
     {100, 0, 1, 1}},
    {"deja a 100: refuse", {100, 0, 1, 0}, 0, "1\r\n", QUESTION + IMPOSSIBLE, {100, 0, 1, 0}},
    {"taille 5, la plus grande: la chatiere de 5 passe encore",
     {0, 0, 5, 0},
     0,
     "1\r\n",
     QUESTION + "le chat est dans la salle: 1 son deg de fatigue est:  1.00000000000000E+0000\r\n",
     {1, 0, 5, 1}},
    {"les bornes apres le pas",
     {0, 25, 0.5, 0},
     0,
     "1\r\n",
     QUESTION + "le chat est dans la salle: 1 son deg de fatigue est:  1.00000000000000E+0000\r\n",
     {1, 20, 1, 1}},
    {"aucune chatiere ne sort: ni question ni changement",
     {7, 2, 1, 2},
     0.1,
     "",
     IMPOSSIBLE,
     {7, 2, 1, 2}},
};

TEST(PasserChatiere, ParLesNombresDuJeu) {
    // The game can be const and shared by the rows: a flap needs just the matrix, and the cat is
    // the one thing that changes.
    const T_PARTIE partie = trois_salles();
    for (const T_CAS_CHATIERE& cas : cas_chatieres) {
        T_CHAT chat = cas.avant;
        EXPECT_EQ(avec_reponses(cas.reponses,
                                [&] { passer_chatiere(partie.mat, chat, cas.coefficient); }),
                  cas.sortie)
            << cas.nom;
        attendre_chat(chat, cas.apres, cas.nom);
    }
}

// The level F move at fatigue 98 is refused, on this machine and where the
// sum is reckoned in integers, though the fatigue it would keep is 100.
TEST(FatigueApresEffort, CalculeeAvecUneMantisseDe64Bits) {
    // The double nearest to 0.05 lies slightly above it, so 20 times it is slightly above 1.
    // Rounded to double, the sum falls back to 100; a 64-bit mantissa keeps the excess, and the
    // move is over the limit.
    EXPECT_EQ(98.0 + 1 + 0.05 * 20, 100.0);   // plain double would let the cat move
    const T_EFFORT ici = fatigue_apres_effort({98, 20, 1, 0}, 0.05);
    const T_EFFORT en_entiers = fatigue_apres_effort_en_entiers({98, 20, 1, 0}, 0.05);
    // The verdict must be taken before the sum is rounded to a double: the stored fatigue is 100
    // in both results, so comparing it with the maximum afterwards would say the move is allowed.
    EXPECT_TRUE(ici.au_dela_du_max);
    EXPECT_TRUE(en_entiers.au_dela_du_max);
    EXPECT_EQ(ici.fatigue, 100.0);
    EXPECT_EQ(en_entiers.fatigue, 100.0);
}

// One step of a secret-passage test: the clock, the action, the answers, what
// it writes and the cat after it.
struct T_ETAPE {
    // apres is also the cat the next step starts from, so the rows of a list cannot be reordered
    // or removed without reworking those that follow.
    const char* nom;
    TDateTime horloge;   // after set-up
    bool dalle;          // actionner_dalle, else passer_passage_secret
    std::string reponses;
    std::string sortie;
    T_CHAT apres;
};

// The cat is a copy that lives through all the steps, and the game is taken by reference so that a
// slab pressed in one step still counts in later ones. The clock is set afresh before each action
// and stands still while it runs.
void jouer_etapes(T_PARTIE& partie, T_CHAT chat, double coefficient,
                  const std::vector<T_ETAPE>& etapes) {
    for (const T_ETAPE& etape : etapes) {
        fixer_horloge(MISE_EN_PLACE + etape.horloge);
        EXPECT_EQ(avec_reponses(etape.reponses,
                                [&] {
                                    if (etape.dalle)
                                        actionner_dalle(partie.tab, partie.mat, chat, coefficient);
                                    else
                                        passer_passage_secret(partie.tab, partie.mat, coefficient,
                                                              chat);
                                }),
                  etape.sortie)
            << etape.nom;
        attendre_chat(chat, etape.apres, etape.nom);
    }
}

// The question is already part of this text. A step with a refused room first therefore expects
// QUESTION + arrivee(...), which is two questions.
std::string arrivee(std::int32_t salle, const char* fatigue) {
    return QUESTION + "le chat est dans la salle: " + std::to_string(salle) +
           " son deg de fatigue est: " + fatigue + "\r\n";
}

const std::string DALLE = QUESTION_DALLE + "le passage est ouvert pendant 30 seconde!!\r\n";

// The limit is inclusive: at exactly 30 s the passage lets the cat through, one nanosecond later
// it does not. A closed passage costs no fatigue, so the cat stays at 11.
TEST(PassageSecret, OuvertTrenteSecondesApresLaMiseEnPlace) {
    T_PARTIE partie = trois_salles();
    jouer_etapes(partie, {10, 0, 1, 0}, 0,
                 {{"a 30 s: encore ouvert",
                   30 * SECONDE,
                   false,
                   "2\r\n",
                   arrivee(2, " 1.10000000000000E+0001"),
                   {11, 0, 1, 2}},
                  {"le retour a 30 s + 1 ns: ferme, sans fatigue",
                   30 * SECONDE + 1,
                   false,
                   "0\r\n",
                   QUESTION + FERME,
                   {11, 0, 1, 2}}});
    // A new game is needed here, as the cat of the first one has already moved to room 2.
    T_PARTIE autre = trois_salles();
    jouer_etapes(
        autre, {10, 0, 1, 0}, 0,
        {{"a 31 s: ferme", 31 * SECONDE, false, "2\r\n", QUESTION + FERME, {10, 0, 1, 0}}});
}

// With 2 reserves and a coefficient of 0.25 each effort costs 1 + 0.5 = 1.5, for a slab as for a
// crossing: 10, 11.5, 13, 14.5, 16, 17.5. Answers asked again cost nothing. The last step is
// refused because 0->2 was last opened at 100 s, 131 s before; the slab pressed at 200 s was that
// of 2->0.
TEST(PassageSecret, LaDalleRouvreEtCouteToujours) {
    T_PARTIE partie = trois_salles();
    jouer_etapes(
        partie, {10, 2, 1, 0}, 0.25,
        {{"dalle quand c'est encore ouvert: coute quand meme",
          5 * SECONDE,
          true,
          "2\r\n",
          DALLE,
          {11.5, 2, 1, 0}},
         {"salle sans passage secret, hors du labyrinthe: redemande",
          100 * SECONDE,
          true,
          "1\r\n0\r\n3\r\n-1\r\n2\r\n",
          QUESTION_DALLE + QUESTION_DALLE + QUESTION_DALLE + QUESTION_DALLE + DALLE,
          {13, 2, 1, 0}},
         {"30 s apres la dalle: ouvert",
          130 * SECONDE,
          false,
          "1\r\n2\r\n",
          QUESTION + arrivee(2, " 1.45000000000000E+0001"),
          {14.5, 2, 1, 2}},
         // The slab of 0->2 opened nothing the other way.
         {"le passage 2->0 a son propre moment",
          130 * SECONDE,
          false,
          "0\r\n",
          QUESTION + FERME,
          {14.5, 2, 1, 2}},
         {"la dalle de 2->0 puis le passage", 200 * SECONDE, true, "0\r\n", DALLE, {16, 2, 1, 2}},
         {"a 230 s",
          230 * SECONDE,
          false,
          "0\r\n",
          arrivee(0, " 1.75000000000000E+0001"),
          {17.5, 2, 1, 0}},
         {"puis 0->2 rouvert 131 s plus tot: ferme",
          231 * SECONDE,
          false,
          "2\r\n",
          QUESTION + FERME,
          {17.5, 2, 1, 0}}});
}

// A slab, unlike a crossing, is not refused past 100: 99.5 + 1 = 100.5 is kept, and the size stays
// at 0.5, below its minimum. One nanosecond later the passage is open, so the refusal is the one
// for fatigue and not FERME.
TEST(PassageSecret, DalleA99Virgule5SansBornes) {
    T_PARTIE partie = trois_salles();
    jouer_etapes(partie, {99.5, 0, 0.5, 0}, 0.05,
                 {{"la dalle porte la fatigue a 100.5, sans borner la taille",
                   0,
                   true,
                   "2\r\n",
                   DALLE,
                   {100.5, 0, 0.5, 0}},
                  {"a 100.5 le passage ouvert est refuse",
                   1,
                   false,
                   "2\r\n",
                   QUESTION + IMPOSSIBLE,
                   {100.5, 0, 0.5, 0}}});
}

// From room 1 both actions must give up before asking, since no answer could be accepted. No
// opening is recorded in any room, either by the set-up or by the refused slab.
TEST(PassageSecret, AucunPassageNeSort) {
    T_PARTIE partie = trois_salles();
    jouer_etapes(partie, {7, 2, 1, 1}, 0.1,
                 {{"dalle", 50 * SECONDE, true, "", IMPOSSIBLE, {7, 2, 1, 1}},
                  {"passage", 50 * SECONDE, false, "", IMPOSSIBLE, {7, 2, 1, 1}}});
    for (const TAB_LAB& salle : partie.tab.salles) EXPECT_TRUE(salle.ouverture.empty());
}

// Reserves are held within 0 to 20 and size within 1 to 5, ends included. Fatigue passes through
// untouched, at -50 as at 150, and so does the room.
TEST(BornerChat, TailleEtReservesSeulement) {
    const std::pair<T_CHAT, T_CHAT> cas[] = {
        {{-50, -1, 0.25, 3}, {-50, 0, 1, 3}},
        {{150, 21, 5.25, 3}, {150, 20, 5, 3}},
        {{50, 20, 5, 3}, {50, 20, 5, 3}},
        {{50, 0, 1, 3}, {50, 0, 1, 3}},
    };
    for (const auto& [avant, apres] : cas) {
        T_CHAT chat = avant;
        borner_chat(chat);
        attendre_chat(chat, apres, "borner_chat");
    }
}

TEST(AfficherDeplacements, FlapsPassagesEtNourriture) {
    T_PARTIE partie = trois_salles();
    const auto deplacements = [&](const T_CHAT& chat) {
        return sortie_de([&] { afficher_deplacements(partie.tab, partie.mat, partie.n, chat); });
    };
    EXPECT_EQ(deplacements({0, 20, 1, 0}),
              "vous pouvez passer de la salle 0 a la salle 1 par une chatiere\r\n"
              "vous pouvez passer de la salle 0 a la salle 2 par un passage secret\r\n"
              "vous pouver marcher sur une dalle qui ouvre la salle n : 2\r\n");
    partie.tab.salles[1].nourriture = 3;
    // Room 1 has no secret passage, so neither the passage line nor the slab line appears. The
    // food line depends on the room's food and shows even though the reserves are already at 20.
    EXPECT_EQ(deplacements({0, 20, 1, 1}),
              "vous pouvez passer de la salle 1 a la salle 2 par une chatiere\r\n"
              "le chat peu accumule de la nouriture dans ses reserves\r\n");
}

// A whole game in room 0 of the three rooms, the mouse in room 1.
struct T_CAS_PARTIE {
    const char* nom;
    T_CHAT avant;
    double coefficient;
    std::string reponses;
    int tours;
    const char* resultat;
};

// Answers alternate between a choice and what that choice asks: 1 then 1 takes the flap to room 1,
// 5 then 2 presses the slab of room 2. Being caught at fatigue 100 still wins, whereas 99.5 + 1 =
// 100.5 loses. Choices that do nothing use up a turn without a further question, so 0, 6, 9, -4
// and the flap make 5 turns.
const T_CAS_PARTIE cas_parties[] = {
    {"attrapee a fatigue 100: gagne",
     {99, 0, 1, 0},
     0,
     "1\r\n1\r\n",
     1,
     "FELICITATION,................YOU WIN!!!!!!!!!\r\n"},
    {"une dalle a 99.5: perdu a la fin du tour",
     {99.5, 0, 1, 0},
     0,
     "5\r\n2\r\n",
     1,
     "PERDU!................YOU LOSE!!!!!!!!!\r\n"},
    {"0, 6 et 9 ne font rien, puis la chatiere",
     {0, 0, 1, 0},
     0,
     "0\r\n6\r\n9\r\n-4\r\n1\r\n1\r\n",
     5,
     "FELICITATION,................YOU WIN!!!!!!!!!\r\n"},
};

TEST(Jouer, JusquALaFinDeLaPartie) {
    const std::string separateur = [] {
        std::string ligne;
        for (int i = 0; i < MOTIFS_SEPARATEUR; ++i) ligne += "-*";
        return ligne + "\r\n";
    }();
    for (const T_CAS_PARTIE& cas : cas_parties) {
        T_PARTIE partie = trois_salles();
        T_CHAT chat = cas.avant;
        const std::string sortie = avec_reponses(cas.reponses, [&] {
            jouer(partie.tab, partie.mat, partie.n, cas.coefficient, 1, chat);
            // jouer and fin_partie are captured together because the result must be the last text
            // written, after the final turn.
            fin_partie(1, chat, partie.tab, partie.mat);
        });
        // The menu writes "choix : " once a turn, so counting it gives the number of turns played.
        std::size_t tours = 0;
        for (std::size_t p = sortie.find("choix : "); p != std::string::npos;
             p = sortie.find("choix : ", p + 1))
            ++tours;
        EXPECT_EQ(tours, static_cast<std::size_t>(cas.tours)) << cas.nom;
        EXPECT_EQ(sortie.substr(sortie.size() - std::string(cas.resultat).size()), cas.resultat)
            << cas.nom;
        EXPECT_NE(sortie.find(separateur + "la souris est dans la salle : 1\r\n"),
                  std::string::npos);
    }
}

// Answers that stop in the middle of an action end the program: the line is
// closed and the status is 0.
TEST(FinDeLEntree, DansChaqueQuestionDUneAction) {
    using T_ACTION = void (*)(T_PARTIE&, T_CHAT&);
    // The actions are plain function pointers, so the lambdas capture nothing and receive the game
    // and the cat as parameters, used or not.
    struct T_CAS {
        const char* nom;
        T_ACTION action;
        std::string reponses;
        std::string fin_de_sortie;
    };
    const T_ACTION chatiere = [](T_PARTIE& p, T_CHAT& c) { passer_chatiere(p.mat, c, 0.1); };
    const T_CAS cas[] = {
        {"chatiere", chatiere, "", QUESTION + "\r\n"},
        {"chatiere apres une salle refusee", chatiere, "2\r\n", QUESTION + QUESTION + "\r\n"},
        {"passage secret",
         [](T_PARTIE& p, T_CHAT& c) { passer_passage_secret(p.tab, p.mat, 0.1, c); }, "",
         QUESTION + "\r\n"},
        {"dalle", [](T_PARTIE& p, T_CHAT& c) { actionner_dalle(p.tab, p.mat, c, 0.1); }, "",
         QUESTION_DALLE + "\r\n"},
        {"repas", [](T_PARTIE&, T_CHAT& c) { se_nourrir(c); }, "",
         "combien de reserve souhaitez vous consomer? : \r\n"},
        {"stock", [](T_PARTIE& p, T_CHAT& c) { stocker_nourriture(c, p.tab); }, "\r\n  \r\n",
         "combien de nouritures souhaitez vous stocker? : \r\n"},
        {"tour", [](T_PARTIE& p, T_CHAT& c) { jouer(p.tab, p.mat, p.n, 0.1, 2, c); }, "",
         "6:ne rien faire            choix : \r\n"},
    };
    // The game, the cat and the input are made inside the lambda, with the action that ends the
    // program. Only the end of the output is compared, because some actions write reports or a
    // menu before their question.
    for (const T_CAS& un : cas) {
        const std::string sortie = sortie_jusqu_a_la_fin(
            [&] {
                T_PARTIE partie = trois_salles();
                T_CHAT chat{0, 4, 1, 0};
                remplacer_entree_standard(un.reponses);
                un.action(partie, chat);
            },
            0);
        EXPECT_TRUE(sortie.ends_with(un.fin_de_sortie)) << un.nom << ": " << sortie;
    }
}

}   // namespace
