#include "essai.h"

#include <cstdio>
#include <cstdlib>

#include "U_FIN.h"
#include "console.h"
#include "outils_essai.h"

void terminer_programme(int statut) { throw T_FIN_PROGRAMME{statut}; }

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // The game's output goes to /dev/null, so that the fuzzer's own report
    // stays readable; the console is prepared as the game's main does.
    rediriger_sortie(peripherique_nul());
    init_console("chat_souris");
    return 0;
}

void exiger(bool condition, const char* quoi) {
    if (condition) return;
    std::fprintf(stderr, "fault in the game: %s\n", quoi);
    std::abort();
}

bool charger_comme_le_jeu(std::string_view octets, T_MAT_LAB& mat, std::int32_t& n) {
    T_FLUX fichier = flux_de_texte(octets, false);
    try {
        lire_labyrinthe(fichier, mat, n);
    } catch (const T_FIN_PROGRAMME& fin) {
        exiger(fin.statut == 1, "a refused labyrinth ends with status 1");
        return false;
    }
    exiger(regarder(fichier) == FIN_ENTREE, "the loader reads the file to its end");
    return true;
}
