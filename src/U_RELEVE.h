// What the reader of a labyrinth file met that its author may not have
// meant: the findings the checker reports. Only the reader, the checker and
// the maker, which reads every labyrinth it makes back through the checker,
// use them; the game's reading notes none.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "U_GENRE.h"

enum class T_NATURE_CONSTAT {
    liste_continuee,       // a blank before a line end carried a list onto the next line
    saut_de_ligne_seul,    // a line feed with no carriage return: no line end for a list
    zero_en_fin,           // only blanks up to the end of the file: a 0 was read
    retour_chariot_seul,   // a carriage return with no line feed: the rest of the line is skipped
    mots_apres_nombre,     // words after the room count, which the game drops
    jeton_coupe,           // a word longer than the reader's tokens, cut in two
    nombre_hexadecimal,    // a number written in hexadecimal ($, x, 0x...), which the game reads so
    code_26_avant_la_fin,         // a code 26 that bytes follow: the game reads none of them
    marque_d_ordre,               // a UTF-8 byte-order mark before the count (refused)
    texte_utf16,                  // a UTF-16 byte-order mark: no byte reads as the game's (refused)
    salle_hors_limites,           // a room number outside 0 to n-1 (the game refuses the file)
    nombre_salles_hors_limites,   // a room count outside 1 to NB_SALLES_MAX (refused)
    jeton_non_numerique,          // a word that is not an integer (refused)
};
// Counted from the last kind, not by hand: a kind added after it takes its place here.
inline constexpr std::size_t NB_NATURES_CONSTAT =
    static_cast<std::size_t>(T_NATURE_CONSTAT::jeton_non_numerique) + 1;

struct T_CONSTAT {
    T_NATURE_CONSTAT nature = T_NATURE_CONSTAT::liste_continuee;
    std::int64_t ligne = 0;
    std::int32_t salle = -1;   // the room whose list was being read, -1 for the room count
    T_GENRE genre = T_GENRE::chatiere;
    std::int32_t valeur = 0;    // the room number or room count read, where there is one
    std::int64_t colonne = 0;   // its place in its line, from 1
};

// The lines a kind of finding, or of change, came on, met in increasing
// order: the first, how many in all, and the last.
struct T_LIGNES {
    std::int64_t premiere = 0;
    std::int64_t nombre = 0;
    std::int64_t derniere = 0;
};

// Counts one more on this line, which none before it follows.
void compter_ligne(T_LIGNES& lignes, std::int64_t ligne);

// One kind of finding: its first occurrence, and its lines. A file may
// repeat a trap on every line; only this much is kept of it.
struct T_NATURE_RELEVEE {
    T_CONSTAT premier;
    T_LIGNES lignes;
};

// What one reading of a labyrinth file met.
struct T_RELEVE {
    std::array<T_NATURE_RELEVEE, NB_NATURES_CONSTAT> natures{};
    // For each room the line where the reading began its first list of
    // flaps, 0 where the file ended before it: a finding about the room is
    // told there, where its author edits it.
    std::vector<std::int64_t> lignes_des_salles;
};

// Counts the finding in its kind; the first of each kind is kept whole.
void noter_constat(T_RELEVE& releve, const T_CONSTAT& constat);
