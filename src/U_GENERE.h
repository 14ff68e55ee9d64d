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
#include "console.h"

// The rooms of a labyrinth when the author names no number: as many as the
// middle one of the five samples (laby3.txt), small enough to see whole.
inline constexpr std::int32_t NB_SALLES_DEFAUT = 12;

// What the author asks for.
struct T_DEMANDE_LABY {
    std::int32_t salles = NB_SALLES_DEFAUT;
    std::int32_t secrets = 0;   // secret passages in all, from 0 to secrets_max(salles)
    std::uint64_t graine = 0;   // the same seed makes the same bytes on every platform
};

// A labyrinth drawn: its passages, and each room's way back towards room 0
// (a flap, or a dead end's secret passage, to a room placed before it in an
// order drawn), which shows that every room leads there.
struct T_LABY_TIRE {
    T_MAT_LAB mat;
    std::vector<std::int32_t> retour;   // one per room; room 0's is itself
};

// What the check of a file keeps of the labyrinth it was written from, once
// its matrix is let go: 16 bytes a room where the matrix takes 2500.
struct T_TRACE {
    std::int32_t salles = 0;
    std::vector<std::uint64_t> lignes;   // per room, a mix of its rows of both planes
    std::vector<std::int32_t> retour;
    std::int64_t octets = 0;   // of the file written
};

// A third of the rooms, at least one, where there is room for one.
std::int32_t secrets_par_defaut(std::int32_t salles);
// Every cell but the diagonal: a secret passage leads from a room to another.
std::int32_t secrets_max(std::int32_t salles);

// The labyrinth of the request, which must be within its bounds.
T_LABY_TIRE tirer_labyrinthe(const T_DEMANDE_LABY& demande);

// What a word of a row adds to the row's mix: a word that holds no passage,
// nothing. place is the word's place in the row, counted on from the end of
// the flaps' row for the secret passages', so that a passage of one kind
// does not mix as one of the other.
std::uint64_t melange_du_mot(std::size_t place, T_MOT mot);

// Writes the file of the labyrinth into the descriptor, in blocks, as the
// game reads it with no trap: the room count, every flap line, every secret
// line, each number after a single space and each line ended by CR LF right
// after its last number. The matrix is then let go, its trace kept for the
// check. Returns 0, or the system's error number.
int ecrire_labyrinthe(T_LABY_TIRE& laby, int descripteur, T_TRACE& trace);

// What is wrong with the file the stream reads, in French; empty when its
// bytes read back, by the game's reader, as the labyrinth traced, with no
// finding of the checker, are as many as ecrire_labyrinthe writes for it (the
// fewest that hold those passages), and keep every promise above. It holds no
// matrix but the one read back. Empty too when the system failed a read,
// which fichier.erreur then holds: the disk's fault, not the labyrinth's.
std::string defaut_du_labyrinthe(T_FLUX& fichier, const T_TRACE& trace,
                                 const T_DEMANDE_LABY& demande);
