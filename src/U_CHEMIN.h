// The ways through a labyrinth that the checker shows its author: the way
// of fewest turns from room 0 to a room, how tired each level's cat is
// along it, and the rooms around a room that a picture of a part shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "U_CHAT.h"
#include "U_GENRE.h"
#include "U_GRAPH.h"
#include "U_JEU.h"
#include "U_SORTIE_OUTIL.h"

// The turns a passage costs on a way. Every flap is wide enough for every
// cat; a secret passage takes its slab pressed, then the move: after the
// game's first 30 seconds it must be, so two turns is a bound that holds
// at any time of a game.
inline constexpr std::int32_t TOURS_CHATIERE = 1;
inline constexpr std::int32_t TOURS_SECRET = 2;

// One step of a way: from a room to another, through a passage of one kind.
struct T_PAS {
    std::int32_t de = 0;
    std::int32_t vers = 0;
    T_GENRE genre = T_GENRE::chatiere;
};

struct T_CHEMIN {
    bool atteinte = false;    // false: no way leads from room 0 to the room
    std::vector<T_PAS> pas;   // from room 0; none when the room is room 0
};

// The way of fewest turns from room 0 to the room (0 to n-1). Of ways of
// as many turns, each room of it is entered from the lowest room that
// reaches it in as few. Reads each row of the planes once at most.
T_CHEMIN chemin_vers(const T_MAT_LAB& mat, std::int32_t salle);

// The fatigue of the level's cat after each turn of the way, carrying its
// starting reserves (nothing eaten or stored), by the game's own cost of an
// effort; and whether it gets there: every turn before the last ends below
// FATIGUE_MAX (else the game is lost), and the last move is not refused.
struct T_FATIGUES {
    std::vector<T_EFFORT> tours;
    std::vector<bool> dalles;   // the turn presses a slab, which is never refused
    bool arrive = true;
};
T_FATIGUES fatigues_en_chemin(const T_NIVEAU& niveau, const std::vector<T_PAS>& pas);

// The rooms within rayon passages of the centre, passages followed either
// way, the centre included.
TTab_Marque salles_autour(const T_MAT_LAB& mat, std::int32_t centre, std::int32_t rayon);

// What --chemin tells of the room, each line after prefixe (the file's name
// and a colon): the way, one step a line, then for each level the fatigue
// after each turn and whether its cat gets there; or that no way leads there.
void ecrire_chemin(T_SORTIE_TEXTE& sortie, const std::string& prefixe, const T_MAT_LAB& mat,
                   std::int32_t salle);
