// A labyrinth file read as the checker reads it, with the game's reader and
// every finding noted, and the finding lines made of it, as data: where each
// stands in the file and its text. The checker writes them, --corriger
// tells those its mending leaves, and the maker checks what it wrote by them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "U_BILAN.h"
#include "U_FLUX.h"
#include "U_GRAPH.h"
#include "U_RELEVE.h"

// A labyrinth file as the game reads it, with everything the reader noted.
struct T_LABY_LU {
    T_MAT_LAB mat;
    std::int32_t n = 0;
    T_VERDICT verdict;   // the game's
    T_RELEVE releve;
    // Of every passage read, even when the game refuses the file: the checker
    // reads on past what the game stops at. Empty when it is read converti.
    T_BILAN bilan;
};

// The name that stands for standard input on the command line, and in the report.
inline constexpr std::string_view NOM_ENTREE_STANDARD = "-";

// Reads the named file with the game's reader, noting every detail (with
// converti, as it will read once its Unix line ends are converted, and
// without the bilan); "-" reads standard input, whatever it is. False with
// the system's error number when it cannot be read, or
// PAS_UN_FICHIER_ORDINAIRE when it is no regular file (a folder, a pipe, a
// device).
bool lire_labyrinthe_nomme(const std::string& nom, T_LABY_LU& lu, int& numero,
                           bool converti = false);
// The same reading of an open file, from the place of its next read on; it
// is left open. False with the system's error number when it cannot be read.
bool lire_labyrinthe_ouvert(int descripteur, T_LABY_LU& lu, int& numero, bool converti = false);
// The same reading of an open stream, to its end; a failed read ends the
// stream, its error number left in the stream.
T_LABY_LU lire_labyrinthe_du_flux(T_FLUX& flux);
// A line of a report about one kind of thing met on these lines: at the
// first, "nom:L: texte", and how many lines hold it when there are several.
std::string ligne_de_rapport(const std::string& nom, const T_LIGNES& lignes,
                             std::string_view texte);

// A finding line of the report, and where in the file it stands: its line
// (0 for none) and its place in the line; rang orders those of one place.
struct T_CONSTAT_ECRIT {
    std::int64_t ligne = 0;
    std::int64_t colonne = 0;
    int rang = 0;
    std::string texte;
};
using T_CONSTATS = std::vector<T_CONSTAT_ECRIT>;

// Gathers the finding lines of what the reading met and of the rooms the
// cat cannot reach or cannot leave.
void relever_constats(T_CONSTATS& constats, const std::string& nom, const T_LABY_LU& lu);
// Puts the finding lines in the order of the file: by line, then by place
// in the line, then those of no line.
void ranger_constats(T_CONSTATS& constats);
// True when no passage leads out of the room to another, in a labyrinth of
// more than one room, as the report finds it.
bool salle_sans_issue(const T_LABY_LU& lu, std::int32_t salle);
// True when the file was saved with Unix line ends: a line feed alone on
// more than one line.
bool fins_de_ligne_unix(const T_RELEVE& releve);
// Gathers the finding lines of what the file read with its Unix line ends
// converted (converti) still holds that the file as it is (tel_quel) does
// not show: a blank before a line end, above all.
void relever_constats_apres_conversion(T_CONSTATS& constats, const std::string& nom,
                                       const T_RELEVE& tel_quel, const T_RELEVE& converti,
                                       std::int32_t n);

// The count and its noun, in the singular or the plural: "3 salles".
std::string compte(std::int64_t valeur, std::string_view singulier, std::string_view pluriel);
