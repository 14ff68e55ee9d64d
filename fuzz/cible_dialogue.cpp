// Fuzz target: any bytes as the player's answers to whole games, from the
// menu on: file names, levels, the pause, turns and actions, game after game.
// The player can name a few small labyrinths written to a temporary folder at
// start; the clock and the draws are fixed, the clock moving on 10 seconds a
// turn so that secret passages close. The menu and the turn loop are rebuilt
// here from the game's own pieces (set-up, status, moves, the five actions,
// end of game), asking what they ask in the same order, so that the game is
// checked after every action: the cat keeps its bounds and stays in the
// labyrinth, and an action that no room can answer asks nothing. The
// transcripts cover the game's own menu and turn loop byte for byte.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <filesystem>

#include "U_CHAT.h"
#include "U_GRAPH.h"
#include "U_JEU.h"
#include "U_LABY.h"
#include "U_SOURIS.h"
#include "console.h"
#include "essai.h"
#include "hasard_fixe.h"
#include "outils_essai.h"

namespace {

struct T_LABYRINTHE {
    const char* nom;
    std::string_view octets;
};

// Short names, easy for the fuzzer to type: the two samples, a single room
// whose flap and secret passage lead back into it, and a labyrinth whose
// room 1 has a secret passage but no flap and room 2 no way out at all.
const T_LABYRINTHE LABYRINTHES[] = {
    {"1", "8\r\n1 2\r\n3\r\n4\r\n5\r\n3 6\r\n0\r\n\r\n5\r\n7\r\n\r\n\r\n\r\n\r\n\r\n7\r\n0\r\n"},
    {"2", "4\r\n1\r\n2\r\n0 3\r\n\r\n\r\n3\r\n\r\n1\r\n"},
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
        std::FILE* fichier = std::fopen((dossier_essai + '/' + laby.nom).c_str(), "wb");
        exiger(fichier != nullptr, "a labyrinth can be written");
        std::fwrite(laby.octets.data(), 1, laby.octets.size(), fichier);
        std::fclose(fichier);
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
    exiger(etat.tab_lab.size() == static_cast<std::size_t>(etat.nb_salles),
           "the room table has a room per room");
    for (const TAB_LAB& piece : etat.tab_lab)
        exiger(piece.nourriture >= 0 && piece.nourriture <= NOURRITURE_MAX,
               "a room holds 0 to 5 units of food");
}

// True when some room answers the question of this action from the cat's room.
bool a_une_reponse(const T_ETAT_JEU& etat, std::int32_t action) {
    for (std::int32_t j = 0; j < etat.nb_salles; ++j) {
        const T_PASSAGE& p = cellule(etat.mat_lab, etat.chat.salle, j);
        if (action == 1 ? p.lien && p.chatiere >= etat.chat.taille : p.secret) return true;
    }
    return false;
}

void jouer_un_tour(T_ETAT_JEU& etat) {
    afficher_chat(etat.chat);
    afficher_deplacements(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.chat);
    const std::int32_t action = lire_entier(entree_standard());
    const bool sans_question = (action == 1 || action == 2 || action == 5) &&
                               !a_une_reponse(etat, action);
    const std::size_t lus = entree_standard().debut;
    const T_CHAT avant = etat.chat;
    faire_action(action, etat.tab_lab, etat.mat_lab, etat.coefficient, etat.chat);
    if (sans_question)
        exiger(entree_standard().debut == lus && meme_chat(avant, etat.chat),
               "an action that no room can answer asks nothing and changes nothing");
    verifier_chat(etat);
}

void jouer_une_partie(T_ETAT_JEU& etat) {
    initialiser_partie(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.coefficient,
                       etat.souris, etat.chat);
    verifier_partie(etat);
    lire_ligne();
    do {
        fixer_horloge(maintenant() + PAS_HORLOGE);
        jouer_un_tour(etat);
    } while (!souris_attrapee(etat.souris, etat.chat) && etat.chat.fatigue < FATIGUE_MAX);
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
            const char choix = lire_caractere();
            if (choix == 'c' || choix == 'C') jouer_une_partie(etat);
            if (choix == 'q' || choix == 'Q') quitter(0);
        }
    } catch (const T_FIN_PROGRAMME& fin) {
        exiger(fin.statut == 0 || fin.statut == 1, "the game ends with status 0 or 1");
    }
    exiger(premier_descripteur_libre() == descripteur_libre, "no labyrinth file is left open");
    return 0;
}
