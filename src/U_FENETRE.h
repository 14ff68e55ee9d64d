// The console window a program may have to itself: started by a
// double-click, or by a file dropped on it, the window closes the moment the
// program ends. These few calls are all the end of a program asks of it,
// and the reading of what is typed there. The programs link
// U_FENETRE_windows.cpp or U_FENETRE_posix.cpp (library fenetre); the unit
// tests link a console of their own.
#pragma once

#include <cstddef>
#include <string_view>

// How many processes the program's console serves, itself included: 0 where
// it has none, or where the system gives no window of its own (POSIX).
int processus_de_la_console();

// True when standard input is that console, someone at its keyboard.
bool entree_de_la_console();

// Drops what was typed ahead and not read yet.
void vider_entree_de_la_console();

// Shows the UTF-8 text on the console, at the start of a line of its own.
void ecrire_a_la_console(std::string_view texte);

// Waits for a new Enter, or for the end of the console's input.
void attendre_entree_de_la_console();

// Reads what was typed on the console, up to taille UTF-16 units, waiting
// for a line: the count read, or -1 when it cannot be read. Ctrl-Z then
// Enter gives the character 26.
long lire_de_la_console(wchar_t* texte, std::size_t taille);
