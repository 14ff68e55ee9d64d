/*
 * Stands in for the console with one record shared by all these functions: the queries return what
 * a test set, the actions add to its journal, and reads use up its typed text.
 */
#include "console_essai.h"

#include <algorithm>
#include <cstdio>

#include "U_FENETRE.h"

T_CONSOLE_ESSAI& console_essai() {
    static T_CONSOLE_ESSAI console;
    return console;
}

int processus_de_la_console() { return console_essai().processus; }

bool entree_de_la_console() { return console_essai().entree; }

void vider_entree_de_la_console() { console_essai().journal += "vide\n"; }

void ecrire_a_la_console(std::string_view texte) {
    console_essai().journal += "ecrit " + std::string(texte) + "\n";
}

// The journal goes to the error output too, where a death test reads it.
void attendre_entree_de_la_console() {
    console_essai().journal += "attend\n";
    std::fputs(console_essai().journal.c_str(), stderr);
}

long lire_de_la_console(wchar_t* texte, std::size_t taille) {
    std::wstring& saisie = console_essai().saisie;
    // With "abc" typed and taille 2, this read gives "ab" and leaves "c" for the next.
    const std::size_t lus = std::min(taille, saisie.size());
    std::copy_n(saisie.begin(), lus, texte);
    saisie.erase(0, lus);
    return static_cast<long>(lus);
}
