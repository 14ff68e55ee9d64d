// The labyrinth as a graph: the passage matrix, the labyrinth file and its
// listing, the rooms reachable from a room, and the per-room table's types.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "U_GENRE.h"
#include "U_HORLOGE.h"
#include "U_MEMOIRE.h"
#include "U_RELEVE.h"
#include "console.h"

// The most rooms a labyrinth may have: its matrix then holds 10^8 cells,
// two bits each (25 MB), and its listing 1.5 GB.
inline constexpr std::int32_t NB_SALLES_MAX = 10000;

// The size of every cat flap the file declares.
inline constexpr std::int32_t TAILLE_CHATIERE = 5;

// The way from the row's room to the column's room.
struct T_PASSAGE {
    bool lien = false;           // linked: on the diagonal and wherever a passage is declared
    std::int32_t chatiere = 0;   // size of the cat flap, 0 when there is none
    bool secret = false;         // a secret passage leads this way
};

// A word of a bit row: one bit per column.
using T_MOT = std::uint64_t;
inline constexpr std::int32_t BITS_PAR_MOT = 64;

using T_PLAN_BITS = std::vector<T_MOT, T_ALLOCATION_ZERO<T_MOT>>;

// The square matrix of passages. A file can make only four kinds of cell (a
// flap or not, a secret passage or not), so it is held as two planes of
// bits, one per kind, each row padded to whole words: bit j of row i says
// that such a passage leads from room i to room j.
struct T_MAT_LAB {
    std::int32_t cote = 0;
    std::size_t mots_par_ligne = 0;
    T_PLAN_BITS chatieres;
    T_PLAN_BITS secrets;
};

// The plane of the matrix that holds the passages of this kind.
inline const T_PLAN_BITS& plan_de(const T_MAT_LAB& mat, T_GENRE genre) {
    return genre == T_GENRE::chatiere ? mat.chatieres : mat.secrets;
}
inline T_PLAN_BITS& plan_de(T_MAT_LAB& mat, T_GENRE genre) {
    return genre == T_GENRE::chatiere ? mat.chatieres : mat.secrets;
}

// The words of row i of one plane of the matrix.
inline const T_MOT* ligne_de(const T_MAT_LAB& mat, T_GENRE genre, std::int32_t i) {
    return plan_de(mat, genre).data() + static_cast<std::size_t>(i) * mat.mots_par_ligne;
}
inline T_MOT* ligne_de(T_MAT_LAB& mat, T_GENRE genre, std::int32_t i) {
    return plan_de(mat, genre).data() + static_cast<std::size_t>(i) * mat.mots_par_ligne;
}

// The word of a bit row that holds column j.
constexpr std::size_t mot_de(std::int32_t j) { return static_cast<std::size_t>(j) / BITS_PAR_MOT; }
// The bit of column j within its word.
constexpr T_MOT masque_de(std::int32_t j) {
    return T_MOT{1} << (static_cast<std::size_t>(j) % BITS_PAR_MOT);
}
// The column that bit b of word m of a row stands for.
constexpr std::int32_t colonne_de(std::size_t m, int b) {
    return static_cast<std::int32_t>(m) * BITS_PAR_MOT + b;
}

// True when the bit of column j is set in the row.
inline bool bit_de(const T_MOT* ligne, std::int32_t j) {
    return (ligne[mot_de(j)] & masque_de(j)) != 0;
}
// Sets the bit of column j in the row.
inline void poser_bit(T_MOT* ligne, std::int32_t j) { ligne[mot_de(j)] |= masque_de(j); }

// The first column from depuis on whose bit is set in the row of mots words,
// or mots x BITS_PAR_MOT when there is none.
inline std::int32_t bit_suivant(const T_MOT* ligne, std::size_t mots, std::int32_t depuis) {
    std::size_t m = mot_de(depuis);
    if (m >= mots) return colonne_de(mots, 0);
    T_MOT reste = ligne[m] & ~(masque_de(depuis) - 1);
    while (reste == 0 && ++m < mots) reste = ligne[m];
    if (m >= mots) return colonne_de(mots, 0);
    return colonne_de(m, std::countr_zero(reste));
}

// The first room from depuis on that a passage of this kind leads to from
// room i, or the room count or more when there is none.
inline std::int32_t passage_suivant(const T_MAT_LAB& mat, T_GENRE genre, std::int32_t i,
                                    std::int32_t depuis) {
    return bit_suivant(ligne_de(mat, genre, i), mat.mots_par_ligne, depuis);
}

// True when a passage of this kind leads from the room to another room.
inline bool mene_ailleurs(const T_MAT_LAB& mat, T_GENRE genre, std::int32_t salle) {
    std::int32_t j = passage_suivant(mat, genre, salle, 0);
    if (j == salle) j = passage_suivant(mat, genre, salle, salle + 1);
    return j < mat.cote;
}

// True when the cell leads somewhere: linked, a flap or a secret passage.
// Part of the game's own interface; the walk and the cells follow its rule.
constexpr bool est_relie(const T_PASSAGE& passage) {
    return passage.lien || passage.chatiere != 0 || passage.secret;
}

// The cell of a room towards itself (diagonale) or another room, with or
// without a flap and a secret passage: linked where it leads somewhere, a
// flap TAILLE_CHATIERE wide or none (0).
constexpr T_PASSAGE passage_de(bool diagonale, bool chatiere, bool secret) {
    const T_PASSAGE passage{diagonale, chatiere ? TAILLE_CHATIERE : 0, secret};
    return {est_relie(passage), passage.chatiere, passage.secret};
}

// True when a flap or a secret passage leads from room i to room j.
inline bool mene_vers(const T_MAT_LAB& mat, std::int32_t i, std::int32_t j) {
    return bit_de(ligne_de(mat, T_GENRE::chatiere, i), j) ||
           bit_de(ligne_de(mat, T_GENRE::secret, i), j);
}

// Declares a passage of this kind from room i to room j.
inline void poser_passage(T_MAT_LAB& mat, T_GENRE genre, std::int32_t i, std::int32_t j) {
    poser_bit(ligne_de(mat, genre, i), j);
}
inline void poser_chatiere(T_MAT_LAB& mat, std::int32_t i, std::int32_t j) {
    poser_passage(mat, T_GENRE::chatiere, i, j);
}
inline void poser_secret(T_MAT_LAB& mat, std::int32_t i, std::int32_t j) {
    poser_passage(mat, T_GENRE::secret, i, j);
}

// Sizes the matrix to n rooms, with no passage: only the diagonal is linked.
void init_matrice(T_MAT_LAB& mat, std::int32_t n);
// Asks for a file name until such a file exists, then reads it.
void charger_labyrinthe(T_MAT_LAB& mat, std::int32_t& n);
// Reads a whole labyrinth from the stream; a room count or a room number out
// of range is fatal, like a token that is not a number and a failed read.
void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n);

// Whether the game refuses a labyrinth file, and the place its report then
// names: that of the first refusal met.
struct T_VERDICT {
    bool refuse = false;
    T_LIEU lieu = LIEU_CONVERSION;
};
// The same reading, which never ends the program, and its verdict; a failed
// read ends it, kept in the stream. Without releve it stops at the first
// refusal, as the game does; with the checker's record it notes there what
// it meets, and reads on wherever the file still makes sense.
T_VERDICT lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n, T_RELEVE* releve);
void afficher_matrice(const T_MAT_LAB& mat, std::int32_t n);

// One mark per room, true once the room is reached.
using TTab_Marque = std::vector<bool>;

// Sizes the marks to n rooms, none marked.
void init_marques(std::int32_t n, TTab_Marque& marques);
// Marks depart and every room reachable from it along the passages leaving
// each room; a room already marked is not walked from. n, the room count, is
// part of the game's own interface of the walk, which reads it from mat.
void marquer_accessibles(const T_MAT_LAB& mat, std::int32_t n, TTab_Marque& marques,
                         std::int32_t depart);

// A word of a row that holds a passage, and its place m in the row.
struct T_MOT_PLEIN {
    std::size_t m = 0;
    T_MOT chatieres = 0;
    T_MOT secrets = 0;
};

// The words of the rows that hold a passage, copied one after the other,
// row after row from row 0, in one pass over the planes in their order: a
// walk over a sparse labyrinth then reads those rather than jump through
// the planes from row to row, reading every word of each. On the sparse
// labyrinth of 10000 rooms the maker makes, the copy and a walk over it
// take a quarter of a walk in the planes; on a dense one, whose walk ends
// within its first row, the copy costs 50 microseconds, nothing beside the
// reading of its file. It stops at MOTS_COPIES_MAX words
// (1 MB beside the planes' 25); the rows it leaves out are read in the
// planes.
struct T_COPIE_RANGEES {
    std::vector<T_MOT_PLEIN> mots;
    std::vector<std::size_t> debuts{0};   // row i's words run from debuts[i] to debuts[i + 1]
    std::int32_t rangees = 0;             // the rows copied, from row 0 on
};
inline constexpr std::size_t MOTS_COPIES_MAX = 1 << 15;

// An empty copy of the matrix's rows, its room taken for all it may hold.
T_COPIE_RANGEES copie_a_remplir(const T_MAT_LAB& mat);
// Words of a row tested together: a sparse row is mostly runs of zero words,
// which this skips a block at a time.
inline constexpr std::size_t MOTS_PAR_BLOC = 8;

// Whether a word holds a passage in the block of the row's words from m on.
inline bool bloc_occupe(const T_MOT* chatieres, const T_MOT* secrets, std::size_t m,
                        std::size_t mots) {
    T_MOT tous = 0;
    if (m + MOTS_PAR_BLOC <= mots) {   // a whole block, tested in a few vector steps
        for (std::size_t k = 0; k < MOTS_PAR_BLOC; ++k) tous |= chatieres[m + k] | secrets[m + k];
    } else {
        for (std::size_t k = m; k < mots; ++k) tous |= chatieres[k] | secrets[k];
    }
    return tous != 0;
}

// Hands each word of row i that holds a passage to prendre, in the row's
// order: a caller that keeps none of them copies none.
template <class F>
void pour_chaque_mot_plein(const T_MAT_LAB& mat, std::int32_t i, F&& prendre) {
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, i);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, i);
    for (std::size_t bloc = 0; bloc < mat.mots_par_ligne; bloc += MOTS_PAR_BLOC) {
        if (!bloc_occupe(chatieres, secrets, bloc, mat.mots_par_ligne)) continue;
        const std::size_t fin = std::min(bloc + MOTS_PAR_BLOC, mat.mots_par_ligne);
        for (std::size_t m = bloc; m < fin; ++m)
            if ((chatieres[m] | secrets[m]) != 0) prendre(T_MOT_PLEIN{m, chatieres[m], secrets[m]});
    }
}
// Ends the copy of row copie.rangees, whose words were just added to mots:
// kept while the copy holds at most MOTS_COPIES_MAX words, else taken out.
// Returns whether the next row is to be copied.
bool clore_rangee(T_COPIE_RANGEES& copie);
// The walk of marquer_accessibles along the flaps, and along the secret
// passages too when par_secrets, reading in the copy the rows it holds.
void marquer_avec_copie(const T_MAT_LAB& mat, const T_COPIE_RANGEES& copie, TTab_Marque& marques,
                        std::int32_t depart, bool par_secrets);

// When the slab of the secret passage towards salle was last pressed.
struct T_OUVERTURE {
    std::int32_t salle = 0;
    TDateTime moment = 0;
};

// One room of the room table. A passage whose slab was never pressed opens
// at the set-up, so the room keeps a moment only for the slabs pressed, in
// increasing room order: the table does not grow with the secret passages.
struct TAB_LAB {
    double nourriture = 0;
    std::vector<T_OUVERTURE> ouverture;
};

// The room table: a room per room, indexed by room number, and the moment of
// the set-up, when every secret passage of the game opens.
struct T_TAB_LAB {
    std::vector<TAB_LAB> salles;
    TDateTime mise_en_place = 0;
};

// When the secret passage from depuis towards vers was last opened: its
// slab's last press, else the set-up.
TDateTime ouverture(const T_TAB_LAB& tab, std::int32_t depuis, std::int32_t vers);
// Records that the slab of the passage from depuis towards vers was pressed
// at moment.
void noter_ouverture(T_TAB_LAB& tab, std::int32_t depuis, std::int32_t vers, TDateTime moment);
