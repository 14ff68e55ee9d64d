/*
 * Hides the mouse by drawing among all rooms and rejecting those the walk from room 0 left
 * unmarked.
 */
#include "U_SOURIS.h"

#include "U_HASARD.h"

void placer_souris(std::int32_t& souris, const T_MAT_LAB& mat, std::int32_t n, TTab_Marque& marques,
                   std::int32_t& depart) {
    depart = 0;
    init_marques(n, marques);
    marquer_accessibles(mat, n, marques, depart);
    semer_hasard();
    std::int32_t salle = 0;
    // Room 0 is reachable, so a draw can always succeed.
    do {
        salle = tirer_hasard(n);
    } while (!marques[static_cast<std::size_t>(salle)]);
    souris = salle;
}

bool souris_attrapee(std::int32_t souris, const T_CHAT& chat) { return chat.salle == souris; }
