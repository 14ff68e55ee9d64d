// Playing a game: the cat's five actions, the turn loop and the end of a game.
#pragma once

#include <cstdint>

#include "U_CHAT.h"
#include "U_GRAPH.h"

// How long a secret passage stays open after its slab is pressed.
inline constexpr TDateTime DUREE_OUVERTURE = 30 * NANOSECONDES_PAR_SECONDE;
// The line between a turn's parts: "-*" this many times.
inline constexpr int MOTIFS_SEPARATEUR = 40;
// The fatigue at which the cat can go no further and the game is lost.
inline constexpr double FATIGUE_MAX = 100;
// Bounds of the cat's size and of its reserves.
inline constexpr double TAILLE_MIN = 1;
inline constexpr double TAILLE_MAX = 5;
inline constexpr double RESERVE_MIN = 0;
inline constexpr double RESERVE_MAX = 20;

// The fatigue after one move or one pressed slab: each costs 1, plus the
// coefficient for each unit of food carried. It is reckoned with a 64-bit
// significand, each step rounded to nearest, on every machine: a move is
// refused on that value, and only the fatigue kept is rounded to a double.
struct T_EFFORT {
    bool au_dela_du_max;   // above FATIGUE_MAX before the rounding to a double
    double fatigue;
};
T_EFFORT fatigue_apres_effort(const T_CHAT& chat, double coefficient);
// The same in integer arithmetic, as it is done on the machines whose long
// double has another width: the answer must not differ by a single bit.
T_EFFORT fatigue_apres_effort_en_entiers(const T_CHAT& chat, double coefficient);

void borner_chat(T_CHAT& chat);
void passer_chatiere(const T_MAT_LAB& mat_lab, T_CHAT& chat, double coefficient);
void passer_passage_secret(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, double coefficient,
                           T_CHAT& chat);
void se_nourrir(T_CHAT& chat);
void stocker_nourriture(T_CHAT& chat, const T_TAB_LAB& tab_lab);
void actionner_dalle(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, T_CHAT& chat,
                     double coefficient);

// True when some room answers the question of the actions that go this way
// from the cat's room (a flap: action 1; a secret passage: actions 2 and 5).
bool a_une_issue(const T_MAT_LAB& mat, T_GENRE genre, const T_CHAT& chat);
// Carries out the action chosen in a turn, 1 to 5; any other number does nothing.
void faire_action(std::int32_t choix, T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab,
                  double coefficient, T_CHAT& chat);
// One turn: the cat, its moves, the mouse's room, the actions, and the one
// the player chooses.
void jouer_tour(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles,
                double coefficient, std::int32_t souris, T_CHAT& chat);
// True when a game is over at the end of a turn: the cat has caught the
// mouse (which comes first) or is worn out.
bool partie_finie(std::int32_t souris, const T_CHAT& chat);
// Plays turns until the cat catches the mouse or is worn out.
void jouer(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles, double coefficient,
           std::int32_t souris, T_CHAT& chat);
void afficher_deplacements(const T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab,
                           std::int32_t nb_salles, T_CHAT chat);
// Announces whether the game is won or lost. The room table and the matrix
// are part of the game's own interface of this step; it reads neither.
void fin_partie(std::int32_t souris, const T_CHAT& chat, const T_TAB_LAB& tab_lab,
                const T_MAT_LAB& mat_lab);
