// Making a labyrinth for an author: drawn from a seed, free of every trap of
// the file, and checked by the game's reader and the checker's analysis
// before anyone plays it.
//
// What a labyrinth made here promises: the cat can go from every room to
// every other room (through flaps and secret passages), so that no move
// ever strands it away from the mouse; every passage leads to another room;
// and from four rooms on, with at least one secret passage, some rooms that
// a flap leads into are left only through a secret passage, so the slabs
// matter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "U_GRAPH.h"

// The rooms of a labyrinth when the author names no number: as many as the
// middle one of the five samples (laby3.txt), small enough to see whole.
inline constexpr std::int32_t NB_SALLES_DEFAUT = 12;

// What the author asks for.
struct T_DEMANDE_LABY {
    std::int32_t salles = NB_SALLES_DEFAUT;
    std::int32_t secrets = 0;   // secret passages in all, from 0 to secrets_max(salles)
    std::uint64_t graine = 0;   // the same seed makes the same bytes on every platform
};

// The passages of one kind, room by room, as the file lists them: those
// leaving room i lead to salles[debut[i]] up to salles[debut[i + 1] - 1],
// in increasing order. A few bytes a passage, where the game's matrix
// takes two bits a cell (25 MB for 10000 rooms, however few the passages).
struct T_LISTES {
    std::vector<std::size_t> debut;   // one per room, and the end of the last
    std::vector<std::int32_t> salles;
};

// A labyrinth planned: its rooms, and its passages as lists.
struct T_PLAN {
    std::int32_t salles = 0;
    T_LISTES chatieres;
    T_LISTES secrets;
};

// A labyrinth made: the passages planned, and the file that declares them.
struct T_LABY_GENERE {
    T_PLAN plan;
    std::string octets;
};

// A third of the rooms, at least one, where there is room for one.
std::int32_t secrets_par_defaut(std::int32_t salles);
// Every cell but the diagonal: a secret passage leads from a room to another.
std::int32_t secrets_max(std::int32_t salles);

// The labyrinth of the request, which must be within its bounds.
T_LABY_GENERE generer_labyrinthe(const T_DEMANDE_LABY& demande);

// The passages of a matrix, as lists.
T_PLAN plan_en_listes(const T_MAT_LAB& mat);

// The file of a plan as the game reads it with no trap: the room count,
// every flap line, every secret line, each number after a single space and
// each line ended by CR LF right after its last number.
std::string texte_du_labyrinthe(const T_PLAN& plan);

// What is wrong with the labyrinth made for this request, in French; empty
// when its bytes read back, by the game's reader, as the plan, in the form
// texte_du_labyrinthe writes, with no finding of the checker, and keep every
// promise above. It holds no matrix but the one read back.
std::string defaut_du_labyrinthe(const T_LABY_GENERE& laby, const T_DEMANDE_LABY& demande);
