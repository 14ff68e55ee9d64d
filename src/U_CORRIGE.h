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

#include "U_VERIF.h"
#include "console.h"

enum T_CORRECTION : std::size_t {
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

// verifier_labyrinthe --corriger SORTIE FICHIER: writes FICHIER mended in
// the place of SORTIE (never FICHIER itself, and SORTIE left as it was when
// the writing fails), reports each change with its line, then checks SORTIE
// as any file and reports what remains. Returns the checker's exit status: 0
// when nothing remains, 1 else, 2 when a file cannot be read or written.
int corriger_fichier(const std::string& nom_sortie, const std::string& nom, T_SORTIE_TEXTE& rapport,
                     T_SORTIE_TEXTE& erreurs);
