// The game's command line. Started without an argument, it plays; --help and
// --version say what it is and stop; anything else is a mistake of the
// player's, told on the error output before any game starts.
#pragma once

// The game's exit status for a wrong command line.
inline constexpr int STATUT_USAGE = 2;

// Reads the command line: returns when there is a game to play, else writes
// what was asked (or the usage line) and ends the program. Call after
// init_console, so that the text shows on a UTF-8 terminal as the game's does.
void lire_ligne_de_commande(int argc, char* argv[]);
