// The game's command line. Started without an argument, it plays; --graine
// fixes the draws of the run, so that the same game can be played again;
// --help and --version say what it is and stop; anything else is a mistake
// of the player's, told on the error output before any game starts.
#pragma once

#include <cstdint>

// The game's exit status for a wrong command line.
inline constexpr int STATUT_USAGE = 2;

// What the command line asks of the games of the run.
struct T_LIGNE_DE_COMMANDE {
    bool graine_donnee = false;
    std::uint64_t graine = 0;   // read only when graine_donnee
};

// Reads the command line: returns what it asks when there is a game to play,
// else writes what was asked (or why the line is wrong, with the usage line)
// and ends the program. These texts are UTF-8 with bare line feeds, as the
// tools write theirs, not the dialogue's Latin-1. Call after init_console,
// which prepares the standard streams.
T_LIGNE_DE_COMMANDE lire_ligne_de_commande(int argc, char* argv[]);
