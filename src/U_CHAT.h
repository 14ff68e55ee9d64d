// The cat: its record, its starting values by difficulty and its status report.
#pragma once

#include <cstdint>

struct T_CHAT {
    double fatigue = 0;       // in percent: the game is lost from 100 on; never bounded
    double reserve = 0;       // food carried, kept from 0 to 20
    double taille = 0;        // size, kept from 1 to 5
    std::int32_t salle = 0;   // the room the cat is in
};

// A difficulty level: its letter, the cat it starts with, and the extra
// fatigue a move costs per unit of food carried (the set-up's coefficient).
struct T_NIVEAU {
    char lettre;   // upper case; the lower case is accepted too
    double fatigue;
    double reserve;
    double taille;
    double coefficient;
    const char* nom;   // as the game's level question names it
};

// The four levels, from the easiest.
inline constexpr T_NIVEAU NIVEAUX[] = {
    {'F', 0, 4, 1, 0.05, "facile"},
    {'M', 5, 3, 1.5, 0.1, "moyen"},
    {'D', 10, 2, 2, 0.25, "dur"},
    {'E', 15, 1, 2.5, 0.5, "expert"},
};

// The level of this letter, in either case, or nullptr when it names none.
const T_NIVEAU* niveau_de(char lettre);

// Sets the cat for the level letter F, M, D or E (either case); any other
// letter leaves it as it was.
void init_chat(T_CHAT& chat, char niveau);
void afficher_chat(const T_CHAT& chat);
