// The cat: its record, its starting values by difficulty and its status report.
#pragma once

#include <cstdint>

struct T_CHAT {
    double fatigue = 0;      // in percent: the game is lost from 100 on; never bounded
    double reserve = 0;      // food carried, kept from 0 to 20
    double taille = 0;       // size, kept from 1 to 5
    std::int32_t salle = 0;  // the room the cat is in
};

// Sets the cat for the level letter F, M, D or E (either case); any other
// letter leaves it as it was.
void init_chat(T_CHAT& chat, char niveau);
void afficher_chat(const T_CHAT& chat);
