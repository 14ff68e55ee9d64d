// POSIX gives a program no window of its own: a terminal outlives it.
#include "U_FENETRE.h"

int processus_de_la_console() { return 0; }

bool entree_de_la_console() { return false; }

void vider_entree_de_la_console() {}

void ecrire_a_la_console(std::string_view /*texte*/) {}

void attendre_entree_de_la_console() {}

long lire_de_la_console(wchar_t* /*texte*/, std::size_t /*taille*/) { return -1; }
