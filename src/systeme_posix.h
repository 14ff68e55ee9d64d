// What the POSIX bodies of systeme share: the ending signals, which must not
// leave a named temporary file behind, and that file kept ready for them.
#pragma once

#include <csignal>

#include "systeme.h"

// The ending signals held back while a temporary name is made, taken or
// removed, so that none comes between a name and what knows of it; one
// that came meanwhile is delivered as they are let through again.
struct T_SIGNAUX_RETENUS {
    sigset_t avant;
};

T_SIGNAUX_RETENUS retenir_les_signaux();
void laisser_passer(const T_SIGNAUX_RETENUS& retenus);

// One handler for every ending signal, installed before the first temporary
// name is made: it removes the file kept ready, then ends the program.
void garder_des_signaux_de_fin();

// Marks the temporary name as the one to remove at an ending signal, or,
// pret false, no longer.
void tenir_pret(const T_REMPLACEMENT& remplacement, bool pret);
