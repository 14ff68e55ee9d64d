// The main menu's question, asked again and again by the game's entry.
#pragma once

// What the player answers to it.
enum class T_CHOIX_MENU { commencer, quitter, rien };

// Writes the banner and the question, and reads the answer: c or C starts a
// game, q or Q quits, anything else asks again.
T_CHOIX_MENU demander_au_menu();
