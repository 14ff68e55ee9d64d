// Fuzz target: any bytes as the player's answers to whole games, from the
// menu on: file names, levels, the pause, turns and actions, game after game.
// The player can name a few small labyrinths written to a temporary folder at
// start; the clock and the draws are fixed. The game's own menu question and
// whole games are played, and its watch over the turns (suivi_dialogue.cpp)
// moves the clock on before each turn and checks the game after it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>
#include <fstream>

#include "U_MENU.h"
#include "console.h"
#include "essai.h"
#include "hasard_horloge_fixes.h"
#include "outils_essai.h"
#include "suivi_dialogue.h"

namespace {

struct T_LABYRINTHE {
    const char* nom;
    std::string octets;
};

// Short names, easy for the fuzzer to type: two of the samples, a single
// room whose flap and secret passage lead back into it, and a labyrinth whose
// room 1 has a secret passage but no flap and room 2 no way out at all.
const T_LABYRINTHE LABYRINTHES[] = {
    {"1", contenu_du_fichier(CHAT_SOURIS_LABYRINTHES "/laby1.txt")},
    {"2", contenu_du_fichier(CHAT_SOURIS_LABYRINTHES "/laby2.txt")},
    {"3", "1\r\n0\r\n0\r\n"},
    {"4", "3\r\n1\r\n\r\n\r\n\r\n2\r\n\r\n"},
};
// A folder the player may name: it is not a labyrinth.
constexpr const char* DOSSIER = "5";

// Draws of the fixed generator, in turn; the 0 ends every search for the
// mouse's room, since room 0 is always reachable.
const std::vector<std::int32_t> TIRAGES = {3, 1, 4, 1, 5, 9, 2, 6, 0};

std::string dossier_essai;

void effacer_dossier() { effacer(dossier_essai); }

// Once, before the first run. In TMPDIR when it is set: a fuzzer's processes
// killed at the end of their time leave their folders behind, and
// outils/fuzz.sh clears its own.
void preparer_dossier() {
    if (!dossier_essai.empty()) return;
    dossier_essai = dossier_temporaire();
    for (const T_LABYRINTHE& laby : LABYRINTHES) {
        exiger(!laby.octets.empty(), "the sample labyrinths can be read");
        std::ofstream(dossier_essai + '/' + laby.nom, std::ios::binary) << laby.octets;
    }
    std::filesystem::create_directory(dossier_essai + '/' + DOSSIER);
    std::error_code erreur;
    std::filesystem::current_path(dossier_essai, erreur);
    exiger(!erreur, "the temporary folder can be entered");
    std::atexit(effacer_dossier);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // Names stay inside the temporary folder: /dev/zero, say, would be read forever.
    std::string reponses(reinterpret_cast<const char*>(octets), taille);
    std::replace(reponses.begin(), reponses.end(), '/', '_');
    preparer_dossier();
    remplacer_entree_standard(reponses);
    const int descripteur_libre = premier_descripteur_libre();
    fixer_tirages(TIRAGES);
    fixer_horloge(0);
    oublier_tour();
    T_ETAT_JEU etat;
    try {
        menu(etat);
    } catch (const T_FIN_PROGRAMME& fin) {
        exiger(fin.statut == 0 || fin.statut == 1, "the game ends with status 0 or 1");
        verifier_fin_en_plein_tour();
    }
    exiger(premier_descripteur_libre() == descripteur_libre, "no labyrinth file is left open");
    return 0;
}
