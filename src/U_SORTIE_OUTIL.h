// How the tools for authors say that they failed: their failure line, and
// the French reasons of a file that cannot be read or written. Their texts
// are UTF-8 with bare line feeds, for an author's terminal and editor,
// unlike the game's own.
#pragma once

#include <string>
#include <string_view>

#include "U_FIN.h"
#include "U_SORTIE_TEXTE.h"

// A tool's failure line: its name, a colon, then what failed and why.
std::string ligne_d_echec(std::string_view programme, std::string_view texte);
// The same line for a lack of memory, in the pieces finir_faute_de_memoire
// keeps ready: the tool's name alone, or with the file it works on and what
// follows that name (what became of the file, if anything).
T_TEXTE_MANQUE_DE_MEMOIRE manque_de_memoire(std::string_view programme);
T_TEXTE_MANQUE_DE_MEMOIRE manque_de_memoire(std::string_view programme, std::string_view nom,
                                            std::string_view apres_le_nom = ": ");

// Why a file cannot be read, in French.
std::string raison_illisible(int numero);
// Why a file cannot be written, in French.
std::string raison_ecriture_impossible(int numero);
