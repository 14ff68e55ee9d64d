// A clock and a generator the unit tests set, in place of the real ones.
#pragma once

#include <cstdint>
#include <vector>

#include "U_HASARD.h"
#include "U_HORLOGE.h"

// The draws to give, in turn, each taken modulo the k asked for; when they are
// used up the list starts again. An empty list draws 0.
void fixer_tirages(std::vector<std::int32_t> tirages);
// Sets the clock; it stays there until set again.
void fixer_horloge(TDateTime instant);
// How many times the generator was seeded since the last fixer_tirages.
int nombre_semis();
