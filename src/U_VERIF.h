// Checking a labyrinth file for its author: what the game's reader met in it,
// the rooms the cat cannot reach or cannot leave, the summary lines, and the
// labyrinth drawn as a Graphviz graph, in the tools' UTF-8. Whatever the file
// holds, it keeps no more than the matrix and its bilan: every text is
// written out as it is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "U_BILAN.h"
#include "U_GRAPH.h"
#include "U_RELEVE.h"
#include "U_SORTIE_OUTIL.h"

// The checker's name, which begins its failure lines and its advice.
inline constexpr std::string_view VERIFICATEUR = "verifier_labyrinthe";

// The checker's exit statuses.
inline constexpr int STATUT_SANS_CONSTAT = 0;   // nothing to report
inline constexpr int STATUT_CONSTATS = 1;       // at least one finding
// What was asked cannot be done: each cause under its own name, all of
// them the one status the manual gives.
inline constexpr int STATUT_ILLISIBLE = 2;            // no file to read
inline constexpr int STATUT_HORS_DU_LABYRINTHE = 2;   // the room of --chemin or --autour
inline constexpr int STATUT_LIGNE_FAUSSE = 2;
inline constexpr int STATUT_MANQUE_DE_MEMOIRE = 2;
// The file cannot be mended into SORTIE: it cannot be read, or SORTIE written.
inline constexpr int STATUT_NON_CORRIGE = 2;
// A report that cannot be written, the corrected file's or standard output.
inline constexpr int STATUT_NON_ECRIT = 2;

// A labyrinth file as the game reads it, with everything the reader noted.
struct T_LABY_LU {
    T_MAT_LAB mat;
    std::int32_t n = 0;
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
// The same reading of bytes held in memory.
T_LABY_LU lire_labyrinthe_en_memoire(std::string_view octets);
// The same reading of an open stream, to its end; a failed read ends the
// stream, its error number left in the stream.
T_LABY_LU lire_labyrinthe_du_flux(T_FLUX& flux);
// Says on erreurs, in the checker's failure line, why the named file cannot
// be read or written; returns false.
bool dire_echec(T_SORTIE_TEXTE& erreurs, const std::string& nom, const std::string& raison);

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
// Writes the finding lines in the order of the file: by line, then by place
// in the line, then those of no line. Returns how many it wrote.
std::int64_t ecrire_en_ordre(T_SORTIE_TEXTE& sortie, T_CONSTATS& constats);
// Both at once; returns the number of finding lines written.
std::int64_t ecrire_constats(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu);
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

// What the summary counts of a labyrinth read.
struct T_RESUME {
    std::int32_t salles = 0;   // 0: nothing could be read
    std::int64_t chatieres = 0;
    std::int64_t secrets = 0;
    std::int64_t quittees_en_secret = 0;    // rooms left only by a secret passage
    std::int64_t atteintes_en_secret = 0;   // rooms reached only through secret passages
};
T_RESUME resumer(const T_LABY_LU& lu);
// The two summary lines that end the report.
void ecrire_resume(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_RESUME& resume,
                   std::int64_t nb_constats);
void ecrire_resume(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu,
                   std::int64_t nb_constats);
// What a picture of the labyrinth marks, and which rooms it draws; a table
// left empty marks no room, or, for dessinees, draws them all.
struct T_DESSIN {
    TTab_Marque sans_issue;      // drawn as octagons
    TTab_Marque inaccessibles;   // filled in grey
    TTab_Marque dessinees;       // the rooms drawn, with the arrows between them
};
// The marks of the rooms the report finds without exit or out of reach.
T_DESSIN dessin_du_labyrinthe(const T_LABY_LU& lu);
// The labyrinth as a Graphviz digraph: flaps solid, secret passages dashed,
// room 0 a double circle and the rooms marked as dessin says.
void ecrire_graphe_dot(T_SORTIE_TEXTE& sortie, const T_MAT_LAB& mat, const T_DESSIN& dessin);
