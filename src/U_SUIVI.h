// A watch over the turns of a game, which changes nothing in it. The game
// links U_SUIVI.cpp, which watches nothing; the dialogue fuzz target links
// its own, which sets its clock before each turn and checks the game after it.
#pragma once

#include <cstdint>

#include "U_CHAT.h"
#include "U_GRAPH.h"

// Called before each turn of a game, the first one included.
void suivre_debut_tour(const T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles,
                       std::int32_t souris, const T_CHAT& chat);
// Called after each turn that ends without ending the program.
void suivre_fin_tour(const T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles,
                     std::int32_t souris, const T_CHAT& chat);
