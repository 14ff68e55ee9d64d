// The game's loader alone: opens and reads one labyrinth file as the set-up
// does, then stops before the listing. bench/mise_en_place.py compares the
// checker with it, and callgrind counts its instructions per byte of file.
//   chargeur FILE
//   chargeur --nb-salles-max   prints the most rooms a labyrinth may have
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "U_GRAPH.h"
#include "console.h"

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    if (std::string_view(argv[1]) == "--nb-salles-max")
        return std::printf("%d\n", NB_SALLES_MAX) < 0 ? 1 : 0;
    init_console("chargeur");
    T_FLUX fichier;
    if (!fichier_existe(argv[1]) || !ouvrir_fichier(argv[1], fichier)) return 2;
    T_MAT_LAB mat;
    std::int32_t n = 0;
    lire_labyrinthe(fichier, mat, n);
    fermer_fichier(fichier);
    return 0;
}
