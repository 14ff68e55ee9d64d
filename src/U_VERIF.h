// The checker's report on a labyrinth file for its author: the finding lines
// (U_CONSTATS), the summary lines, and the labyrinth drawn as a Graphviz
// graph, in the tools' UTF-8. Whatever the file
// holds, it keeps no more than the matrix and its bilan: every text is
// written out as it is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "U_CONSTATS.h"
#include "U_SORTIE_OUTIL.h"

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

// Says on erreurs, in the checker's failure line, why the named file cannot
// be read or written; returns false.
bool dire_echec(T_SORTIE_TEXTE& erreurs, const std::string& nom, const std::string& raison);

// Writes the finding lines in the order of the file: by line, then by place
// in the line, then those of no line. Returns how many it wrote.
std::int64_t ecrire_en_ordre(T_SORTIE_TEXTE& sortie, T_CONSTATS& constats);
// The finding lines of relever_constats, written in that order; returns how
// many it wrote.
std::int64_t ecrire_constats(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu);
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
