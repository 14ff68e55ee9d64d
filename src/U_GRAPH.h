// The labyrinth as a graph: the passage matrix, the labyrinth file and its
// listing, the rooms reachable from a room, and the per-room table's types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "U_HORLOGE.h"
#include "console.h"

// The most rooms a labyrinth may have: its matrix then holds 10^8 cells
// (about 1.2 GB), the most a machine that plays it should be asked for.
inline constexpr std::int32_t NB_SALLES_MAX = 10000;

// The size of every cat flap the file declares.
inline constexpr std::int32_t TAILLE_CHATIERE = 5;

// The way from the row's room to the column's room.
struct T_PASSAGE {
    bool lien = false;            // linked: on the diagonal and wherever a passage is declared
    std::int32_t chatiere = 0;    // size of the cat flap, 0 when there is none
    bool secret = false;          // a secret passage leads this way
};

// The square matrix of passages, held in one block of cote x cote cells.
struct T_MAT_LAB {
    std::int32_t cote = 0;
    std::vector<T_PASSAGE> cellules;
};

inline T_PASSAGE& cellule(T_MAT_LAB& mat, std::int32_t i, std::int32_t j) {
    return mat.cellules[static_cast<std::size_t>(i) * static_cast<std::size_t>(mat.cote) +
                        static_cast<std::size_t>(j)];
}
inline const T_PASSAGE& cellule(const T_MAT_LAB& mat, std::int32_t i, std::int32_t j) {
    return mat.cellules[static_cast<std::size_t>(i) * static_cast<std::size_t>(mat.cote) +
                        static_cast<std::size_t>(j)];
}

// The two kinds of passage a labyrinth file declares, one block of lines each.
enum class T_GENRE { chatiere, secret };

// What the reader met in a labyrinth file that its author may not have meant.
enum class T_SORTE_CONSTAT {
    liste_continuee,      // a blank before a line end carried a list onto the next line
    saut_de_ligne_seul,   // a line feed with no carriage return passed as a blank
    zero_en_fin,          // only blanks up to the end of the file: a 0 was read
    retour_chariot_seul,  // a carriage return with no line feed: the rest of the line is skipped
    salle_hors_limites,   // a room number outside 0 to n-1 (the game refuses the file)
    nombre_salles_hors_limites,  // a room count outside 1 to NB_SALLES_MAX (refused)
    jeton_non_numerique,  // a word that is not an integer (refused)
};

struct T_CONSTAT {
    T_SORTE_CONSTAT sorte = T_SORTE_CONSTAT::liste_continuee;
    std::int64_t ligne = 0;
    std::int32_t salle = -1;   // the room whose list was being read, -1 for the room count
    T_GENRE genre = T_GENRE::chatiere;
    std::int32_t valeur = 0;   // the room number or room count read, where there is one
};

// What one reading of a labyrinth file met. The game only needs to know
// whether the file is refused; the checker asks for every detail.
struct T_RELEVE {
    bool detaille = false;   // note every finding, and read on past a refusal
    bool refuse = false;     // the game ends on this file with its numeric input report
    T_LIEU lieu_refus = LIEU_CONVERSION;
    std::vector<T_CONSTAT> constats;
};

void init_matrice(T_MAT_LAB& mat, std::int32_t n);
// Asks for a file name until such a file exists, then reads it.
void charger_labyrinthe(T_MAT_LAB& mat, std::int32_t& n);
// Reads a whole labyrinth from the stream; a room count or a room number out
// of range is fatal, like a token that is not a number.
void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n);
// The same reading, which never ends the program: what it met goes into
// releve. Without releve.detaille it stops at the first refusal, as the game
// does; with it, it reads on wherever the file still makes sense.
void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n, T_RELEVE& releve);
void afficher_matrice(const T_MAT_LAB& mat, std::int32_t n);

// One mark per room, true once the room is reached.
using TTab_Marque = std::vector<bool>;

void init_marques(std::int32_t n, TTab_Marque& marques);
bool est_relie(const T_PASSAGE& passage);
// Marks depart and every room reachable from it along the passages leaving each room.
void marquer_accessibles(const T_MAT_LAB& mat, std::int32_t n, TTab_Marque& marques,
                         std::int32_t depart);

// When the slab of the secret passage towards salle was last pressed.
struct T_OUVERTURE {
    std::int32_t salle = 0;
    TDateTime moment = 0;
};

// One room of the room table. Only the secret passages leaving the room ever
// use an opening time, so only they keep one, in increasing room order.
struct TAB_LAB {
    double nourriture = 0;
    std::vector<T_OUVERTURE> ouverture;
};

using T_TAB_LAB = std::vector<TAB_LAB>;

// The opening time of the secret passage from the room towards salle, which
// must exist.
TDateTime& ouverture(TAB_LAB& piece, std::int32_t salle);
