// Setting up a game: the room table, the difficulty level and the order of
// the set-up.
#pragma once

#include <cstdint>

#include "U_CHAT.h"
#include "U_GRAPH.h"

// Food lying in a room at set-up: a whole number from 0 to this.
inline constexpr std::int32_t NOURRITURE_MAX = 5;

// Sizes and fills the room table: each room's food, drawn at random, and the
// moment of set-up, now, when every secret passage opens. mat is part of the
// set-up's interface and is not read.
void init_tab_lab(T_TAB_LAB& tab, const T_MAT_LAB& mat, std::int32_t n);
// Sets the fatigue coefficient for the level letter; any other letter leaves it.
void coefficient_niveau(double& coefficient, char niveau);
// Loads and lists the labyrinth, hides the mouse, asks the level and sets
// the cat, the room table and the coefficient.
void initialiser_partie(T_TAB_LAB& tab_lab, T_MAT_LAB& mat_lab, std::int32_t& nb_salles,
                        double& coefficient, std::int32_t& souris, T_CHAT& chat);
