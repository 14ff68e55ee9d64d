// How the program ends. The three programs link U_FIN.cpp, which ends the
// process; the fuzz targets and their replay link fuzz/essai.cpp in its
// place, which throws instead, so that one run can follow another in the
// same process.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Ends the program with this exit status; every end of the game comes here.
// A status other than 0 first keeps a window of the program's own open, as
// garder_la_fenetre_ouverte does.
[[noreturn]] void terminer_programme(int statut);

// Where the program is alone in a console window of its own, which would
// close with it, and someone is at its keyboard: drops what was typed ahead,
// says "Appuyez sur Entrée pour fermer cette fenêtre." on a line of its own,
// and waits for a new Enter or the end of input. Elsewhere does nothing.
void garder_la_fenetre_ouverte();

// A tool for authors ends: its window, when it has one of its own, stays open
// as garder_la_fenetre_ouverte says, whatever its status. Returns statut.
int finir_outil(int statut);

// The pieces a tool's report of a lack of memory is written in: its own
// name and a colon, the file it was working on and what follows its name,
// and the reason.
inline constexpr std::size_t MORCEAUX_MANQUE_DE_MEMOIRE = 5;
using T_TEXTE_MANQUE_DE_MEMOIRE = std::array<std::string_view, MORCEAUX_MANQUE_DE_MEMOIRE>;

// From now on, where memory cannot be had, a tool for authors writes the
// pieces of texte one after the other on the error output and ends with
// statut, without throwing: under a tight limit not even the exception
// could be had. The pieces are not copied: they must last as long as the
// tool's work (the command line's words and literals do).
void finir_faute_de_memoire(const T_TEXTE_MANQUE_DE_MEMOIRE& texte, int statut);
