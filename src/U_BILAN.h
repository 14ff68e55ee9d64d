// The summary of a labyrinth's passages that the checker's report tells and
// its findings use: the passages of each kind, the rooms they lead out of,
// and the rooms reached from room 0, worked out in one pass over the planes.
#pragma once

#include <cstdint>

#include "U_GRAPH.h"

// What the report tells of a labyrinth's passages, worked out once when it
// is read: a sparse labyrinth's rows are nearly all zeros, and walking them
// whole for each question cost the checker more than reading the file.
struct T_BILAN {
    std::int64_t chatieres = 0;   // passages of each kind, those of the diagonal included
    std::int64_t secrets = 0;
    TTab_Marque issue_chatiere;   // a flap leads from the room to another room
    TTab_Marque issue_secrete;    // a secret passage does
    TTab_Marque atteintes;        // reached from room 0 along every passage
    TTab_Marque par_chatieres;    // reached from room 0 along the flaps alone
};

// The bilan of the matrix; empty when it has no room. Besides the planes it
// holds a few tables of a room each and at most 1 MB of their words.
T_BILAN faire_bilan(const T_MAT_LAB& mat);
