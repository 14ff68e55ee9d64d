// The main menu: the game state it owns for the whole run, its question,
// asked again and again until the player quits, and a whole game.
#pragma once

#include <cstdint>

#include "U_CHAT.h"
#include "U_GRAPH.h"

// Everything a game needs, owned by the menu for the whole run; each set-up
// rewrites all of it.
struct T_ETAT_JEU {
    T_TAB_LAB tab_lab;
    T_MAT_LAB mat_lab;
    std::int32_t nb_salles = 0;
    T_CHAT chat;
    std::int32_t souris = 0;
    double coefficient = 0;
};

// What the player answers to it.
enum class T_CHOIX_MENU { commencer, quitter, rien };

// Writes the banner and the question, and reads the answer: c or C starts a
// game, q or Q quits, anything else asks again.
T_CHOIX_MENU demander_au_menu();

// Sets up a game of the state, then waits for the player to press Enter.
void preparer_partie(T_ETAT_JEU& etat);
// One whole game: its set-up, its turns and its result.
void jouer_partie(T_ETAT_JEU& etat);

// Offers a game or the end, again and again, until the player quits: the
// end of the program, through quitter.
[[noreturn]] void menu(T_ETAT_JEU& etat);
