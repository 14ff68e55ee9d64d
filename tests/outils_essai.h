// What the unit tests, the fuzz targets and the benchmarks share, without
// GoogleTest: texts read as a stream, as the player's answers or as the
// checker reads a file, a cell of the matrix, the trace of a labyrinth made;
// temporary files and folders, the process's descriptors, comparisons and
// counts of the game's records, and a labyrinth's Unix line ends converted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "U_CHAT.h"
#include "U_CONSTATS.h"
#include "U_FLUX.h"
#include "U_GENERE.h"
#include "U_GRAPH.h"

// A fresh, empty folder in the system's temporary folder.
std::string dossier_temporaire();
// A new file of the temporary folder holding these bytes; returns its path.
std::string fichier_temporaire(std::string_view octets);
// Removes a file or a folder and everything in it.
void effacer(const std::string& chemin);
// The whole content of a file.
std::string contenu_du_fichier(const std::string& chemin);

// From now on standard output goes to this file (or device), emptied first.
void rediriger_sortie(const std::string& chemin);
// The lowest file descriptor not in use: a run that leaves a file open moves it.
int premier_descripteur_libre();
// The name of the device that takes every byte and keeps none.
const char* peripherique_nul();

// The same passages, room for room.
bool memes_matrices(const T_MAT_LAB& a, const T_MAT_LAB& b);
// How many passages of this kind the matrix declares, the diagonal's too.
std::int64_t nombre_passages(const T_MAT_LAB& mat, T_GENRE genre);
// The game's walk from depart along the cat flaps alone, every row read in
// the planes.
void marquer_par_chatieres(const T_MAT_LAB& mat, TTab_Marque& marques, std::int32_t depart);
// The same cat, field for field.
bool meme_chat(const T_CHAT& a, const T_CHAT& b);

// A whole text converted as the checker's advice converts Unix line ends
// (convertir_bloc), in one block.
std::string convertir_fins_unix(std::string_view octets);

// A stream over bytes held in memory; comme_entree_standard, read as the
// player's answers are.
T_FLUX flux_de_texte(std::string_view octets, bool comme_entree_standard);
// From now on standard input is these bytes: the readers treat them as the
// player's answers (their end ends the program).
void remplacer_entree_standard(std::string_view octets);
// These bytes read as the checker reads a file.
T_LABY_LU lire_labyrinthe_en_memoire(std::string_view octets);
// The cell from room i to room j, as the game's interface gives it.
T_PASSAGE cellule(const T_MAT_LAB& mat, std::int32_t i, std::int32_t j);
// The trace of a labyrinth whose file holds octets bytes, as writing it
// would keep it.
T_TRACE trace_de(const T_LABY_TIRE& laby, std::int64_t octets);
