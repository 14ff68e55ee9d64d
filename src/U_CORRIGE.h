// The mechanical mending of a labyrinth file, for its author: what
// verifier_labyrinthe --corriger writes. Each physical line becomes one
// list, as the author meant it: a leading UTF-8 byte-order mark is dropped,
// every line end becomes CR LF, the blanks before a line end are dropped,
// and so are a code 26 and everything after it. A line end is a CR LF, a
// line feed alone, or a carriage return alone; carriage returns right
// before a line feed are one line end with it, as the game reads them.
// Nothing else is touched: what only the author can mend (a word too long,
// words after the count, a room out of range, a word that is no number) is
// left for the check of the result to report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "U_VERIF.h"
#include "console.h"
#include "systeme.h"

enum T_CORRECTION : std::size_t {
    utf16_en_octets,         // a UTF-16 text written as single bytes, its mark left out
    marque_retiree,          // the byte-order mark before the count
    fin_unix_changee,        // a line feed alone
    retour_chariot_change,   // carriage returns alone, or several before a line feed
    blancs_retires,          // blanks before a line end, or before the end of the file
    fin_au_code_26,          // a code 26 and everything after it
};
// Counted from the last kind, not by hand: a kind added after it takes its place here.
inline constexpr std::size_t NB_CORRECTIONS = fin_au_code_26 + 1;

// Each kind of change, with the lines of the file it was made on.
using T_CORRECTIONS = std::array<T_LIGNES, NB_CORRECTIONS>;

// Writes the file read from entree, mended, into sortie; faites receives
// every change made. Its memory does not grow with the file: blanks that
// began in an earlier block of a file are read again from the file.
void corriger(T_FLUX& entree, T_SORTIE_TEXTE& sortie, T_CORRECTIONS& faites);

// A labyrinth file being mended for verifier_labyrinthe --corriger SORTIE
// FICHIER (a UTF-16 text, whose characters are all ASCII, first written as
// their single bytes): the changes made, the mended bytes as the game reads them, and
// the temporary file beside SORTIE that holds them until it takes its place.
struct T_CORRIGE {
    T_CORRECTIONS faites{};
    T_LABY_LU lu;
    T_REMPLACEMENT remplacement;
};

// What follows SORTIE's name, then the reason, when the report fails after
// the mended file took SORTIE's place.
inline constexpr std::string_view CORRIGE_ECRIT = ": fichier corrigé écrit, rapport incomplet : ";

// First writes FICHIER mended into a temporary file beside SORTIE (never
// FICHIER itself) and reads these bytes back as the game will: what is
// checked is what was written. False, said on erreurs, when one of them
// cannot be read or written: SORTIE is then left as it was.
bool preparer_corrige(const std::string& nom_sortie, const std::string& nom, T_CORRIGE& corrige,
                      T_SORTIE_TEXTE& erreurs);

// Then puts the mended file in SORTIE's place and at once reports each
// change with its line; false, said on erreurs, when it cannot take the
// place: SORTIE is left as it was, and no change is reported.
bool remplacer_par_corrige(const std::string& nom_sortie, const std::string& nom,
                           T_CORRIGE& corrige, T_SORTIE_TEXTE& rapport, T_SORTIE_TEXTE& erreurs);

// Last reports what remains in the mended bytes, under SORTIE's name.
// Returns the checker's exit status: 0 when nothing remains, 1 else, 2 when
// the report cannot be written (said on erreurs, with SORTIE written).
int rapporter_corrige(const std::string& nom_sortie, const T_CORRIGE& corrige,
                      T_SORTIE_TEXTE& rapport, T_SORTIE_TEXTE& erreurs);
