// Fuzz target: any bytes as the player's answers to whole games, from the
// menu on: file names, levels, the pause, turns and actions, game after game.
// The player can name a few small labyrinths written to a temporary folder at
// start; the clock and the draws are fixed, the clock moving on 10 seconds a
// turn so that secret passages close. The game's own menu question, set-up,
// turn, end test and result are driven one step at a time, so that the game
// is checked after every turn: the cat keeps its bounds and stays in the
// labyrinth, and an action that no room can answer asks nothing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>
#include <fstream>

#include "U_CHAT.h"
#include "U_GRAPH.h"
#include "U_JEU.h"
#include "U_LABY.h"
#include "U_MENU.h"
#include "U_SOURIS.h"
#include "console.h"
#include "essai.h"
#include "hasard_fixe.h"
#include "outils_essai.h"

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
// How far the clock moves on each turn.
constexpr TDateTime PAS_HORLOGE = 10 * NANOSECONDES_PAR_SECONDE;

std::string dossier_essai;

void effacer_dossier() { effacer(dossier_essai); }

// In TMPDIR when it is set: a fuzzer's processes killed at the end of their
// time leave their folders behind, and outils/fuzz.sh clears its own.
void preparer_dossier() {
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

void verifier_chat(const T_ETAT_JEU& etat) {
    const T_CHAT& chat = etat.chat;
    exiger(chat.taille >= TAILLE_MIN && chat.taille <= TAILLE_MAX, "the cat's size is 1 to 5");
    exiger(chat.reserve >= RESERVE_MIN && chat.reserve <= RESERVE_MAX,
           "the cat's reserves are 0 to 20");
    exiger(chat.salle >= 0 && chat.salle < etat.nb_salles, "the cat is in a room");
}

void verifier_partie(const T_ETAT_JEU& etat) {
    verifier_chat(etat);
    exiger(etat.souris >= 0 && etat.souris < etat.nb_salles, "the mouse is in a room");
    exiger(etat.tab_lab.salles.size() == static_cast<std::size_t>(etat.nb_salles),
           "the room table has a room per room");
    for (const TAB_LAB& piece : etat.tab_lab.salles)
        exiger(piece.nourriture >= 0 && piece.nourriture <= NOURRITURE_MAX,
               "a room holds 0 to 5 units of food");
}

// The action the player is about to choose, read from a copy of the input,
// and where the input will stand once its line is read; lu is false when
// reading it ends the program.
struct T_CHOIX_A_VENIR {
    bool lu = false;
    std::int32_t action = 0;
    std::size_t apres = 0;
};

T_CHOIX_A_VENIR choix_a_venir() {
    T_FLUX copie = entree_standard();
    T_CHOIX_A_VENIR choix;
    try {
        choix.action = lire_entier(copie);
        choix.apres = copie.debut;
        choix.lu = true;
    } catch (const T_FIN_PROGRAMME&) {
    }
    return choix;
}

// True when the action asks for a room, and no room answers it from the cat's room.
bool sans_reponse(const T_ETAT_JEU& etat, std::int32_t action) {
    if (action != 1 && action != 2 && action != 5) return false;
    return !a_une_issue(etat.mat_lab, action == 1 ? T_GENRE::chatiere : T_GENRE::secret, etat.chat);
}

void jouer_un_tour(T_ETAT_JEU& etat) {
    const T_CHOIX_A_VENIR choix = choix_a_venir();
    const bool sans_question = choix.lu && sans_reponse(etat, choix.action);
    const T_CHAT avant = etat.chat;
    try {
        jouer_tour(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.coefficient, etat.souris,
                   etat.chat);
    } catch (const T_FIN_PROGRAMME&) {
        // Nothing but a read can end the program after the choice is read.
        exiger(!sans_question, "an action that no room can answer asks nothing");
        throw;
    }
    if (sans_question)
        exiger(entree_standard().debut == choix.apres && meme_chat(avant, etat.chat),
               "an action that no room can answer asks nothing and changes nothing");
    verifier_chat(etat);
}

void jouer_une_partie(T_ETAT_JEU& etat) {
    preparer_partie(etat);
    verifier_partie(etat);
    do {
        fixer_horloge(maintenant() + PAS_HORLOGE);
        jouer_un_tour(etat);
    } while (!partie_finie(etat.souris, etat.chat));
    fin_partie(etat.souris, etat.chat, etat.tab_lab, etat.mat_lab);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    preparer_essai();
    preparer_dossier();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    // Names stay inside the temporary folder: /dev/zero, say, would be read forever.
    std::string reponses(reinterpret_cast<const char*>(octets), taille);
    std::replace(reponses.begin(), reponses.end(), '/', '_');
    remplacer_entree_standard(reponses);
    const int descripteur_libre = premier_descripteur_libre();
    fixer_tirages(TIRAGES);
    fixer_horloge(0);
    T_ETAT_JEU etat;
    try {
        for (;;) {
            const T_CHOIX_MENU choix = demander_au_menu();
            if (choix == T_CHOIX_MENU::commencer) jouer_une_partie(etat);
            if (choix == T_CHOIX_MENU::quitter) quitter(0);
        }
    } catch (const T_FIN_PROGRAMME& fin) {
        exiger(fin.statut == 0 || fin.statut == 1, "the game ends with status 0 or 1");
    }
    exiger(premier_descripteur_libre() == descripteur_libre, "no labyrinth file is left open");
    return 0;
}
