// Checking a labyrinth file for its author: what the game's reader met in it,
// the rooms the cat cannot reach or cannot leave, a summary of the passages,
// and the labyrinth drawn as a Graphviz graph. Its texts are UTF-8 with bare
// line feeds, for an author's terminal and editor, unlike the game's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "U_GRAPH.h"

// The checker's exit statuses.
inline constexpr int STATUT_SANS_CONSTAT = 0;   // nothing to report
inline constexpr int STATUT_CONSTATS = 1;       // at least one finding
inline constexpr int STATUT_ILLISIBLE = 2;      // no file to read, or a wrong command line

// A labyrinth file as the game reads it, with everything the reader noted.
struct T_LABY_LU {
    T_MAT_LAB mat;
    std::int32_t n = 0;
    T_RELEVE releve;
};

// Reads the whole file into octets; false with the system's error number
// when it cannot be read, or 0 when it is no regular file.
bool lire_fichier(const std::string& nom, std::string& octets, int& numero);
// Why a file cannot be read, in French.
std::string raison_illisible(int numero);

// The file's bytes read by the game's reader, noting every detail.
T_LABY_LU lire_octets(std::string_view octets);

// Rooms the cat cannot reach from room 0.
std::vector<std::int32_t> salles_inaccessibles(const T_MAT_LAB& mat);
// Rooms with neither a flap nor a secret passage towards another room.
std::vector<std::int32_t> salles_sans_issue(const T_MAT_LAB& mat);

// The report, one line per finding and then the summary; nb_constats is
// set to the number of findings. It takes the labyrinth over (move it in).
std::string rapport(const std::string& nom, T_LABY_LU lu, int& nb_constats);
// Only the finding lines of the report.
std::string constats(const std::string& nom, const T_LABY_LU& lu, int& nb_constats);
// The labyrinth as a Graphviz digraph: flaps solid, secret passages dashed.
std::string graphe_dot(const T_MAT_LAB& mat);
