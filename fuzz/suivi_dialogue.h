// The dialogue fuzz target's watch over the turns of its games, linked in
// place of the game's empty one (U_SUIVI.cpp).
#pragma once

// Forgets any turn in progress, for the next run of games.
void oublier_tour();

// Checks, when the program ends, that it did not end in the middle of a turn
// whose action no room can answer: such an action reads nothing.
void verifier_fin_en_plein_tour();
