#include "essai.h"

#include <cstdio>
#include <cstdlib>

#include "U_FIN.h"
#include "console.h"
#include "outils_essai.h"

void terminer_programme(int statut) { throw T_FIN_PROGRAMME{statut}; }

void preparer_essai() {
    rediriger_sortie(peripherique_nul());
    init_console("chat_souris");
}

void exiger(bool condition, const char* quoi) {
    if (condition) return;
    std::fprintf(stderr, "fault in the game: %s\n", quoi);
    std::abort();
}
