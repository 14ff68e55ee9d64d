// The main menu: its question, asked again and again until the player quits.
#pragma once

#include "U_JEU.h"

// What the player answers to it.
enum class T_CHOIX_MENU { commencer, quitter, rien };

// Writes the banner and the question, and reads the answer: c or C starts a
// game, q or Q quits, anything else asks again.
T_CHOIX_MENU demander_au_menu();

// Offers a game or the end, again and again, until the player quits: the
// end of the program, through quitter.
[[noreturn]] void menu(T_ETAT_JEU& etat);
