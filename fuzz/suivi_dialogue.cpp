// The clock moves on 10 seconds before each turn, so that secret passages
// close; after it the game is checked: the cat keeps its bounds and stays in
// the labyrinth, and an action that no room can answer asks nothing.
#include "suivi_dialogue.h"

#include <cstddef>

#include "U_JEU.h"
#include "U_LABY.h"
#include "U_SUIVI.h"
#include "console.h"
#include "essai.h"
#include "hasard_horloge_fixes.h"
#include "outils_essai.h"

namespace {

// How far the clock moves on each turn.
constexpr TDateTime PAS_HORLOGE = 10 * NANOSECONDES_PAR_SECONDE;

// The turn being played: whether its action will find no room to answer
// it, and then where the input must stand after it and the cat before it.
struct T_TOUR {
    bool en_cours = false;
    bool sans_question = false;
    std::size_t apres = 0;
    T_CHAT avant;
};
T_TOUR tour;

void verifier_chat(const T_CHAT& chat, std::int32_t nb_salles) {
    exiger(chat.taille >= TAILLE_MIN && chat.taille <= TAILLE_MAX, "the cat's size is 1 to 5");
    exiger(chat.reserve >= RESERVE_MIN && chat.reserve <= RESERVE_MAX,
           "the cat's reserves are 0 to 20");
    exiger(chat.salle >= 0 && chat.salle < nb_salles, "the cat is in a room");
}

void verifier_partie(const T_TAB_LAB& tab_lab, std::int32_t nb_salles, std::int32_t souris,
                     const T_CHAT& chat) {
    verifier_chat(chat, nb_salles);
    exiger(souris >= 0 && souris < nb_salles, "the mouse is in a room");
    exiger(tab_lab.salles.size() == static_cast<std::size_t>(nb_salles),
           "the room table has a room per room");
    for (const TAB_LAB& salle : tab_lab.salles)
        exiger(salle.nourriture >= 0 && salle.nourriture <= NOURRITURE_MAX,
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
    } catch (const T_FIN_PROGRAMME&) {}
    return choix;
}

// True when the action asks for a room, and no room answers it from the cat's room.
bool sans_reponse(const T_MAT_LAB& mat_lab, const T_CHAT& chat, std::int32_t action) {
    if (action != 1 && action != 2 && action != 5) return false;
    return !a_une_issue(mat_lab, action == 1 ? T_GENRE::chatiere : T_GENRE::secret, chat);
}

}   // namespace

void suivre_debut_tour(const T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles,
                       std::int32_t souris, const T_CHAT& chat) {
    verifier_partie(tab_lab, nb_salles, souris, chat);
    fixer_horloge(maintenant() + PAS_HORLOGE);
    const T_CHOIX_A_VENIR choix = choix_a_venir();
    tour = {true, choix.lu && sans_reponse(mat_lab, chat, choix.action), choix.apres, chat};
}

void suivre_fin_tour(const T_TAB_LAB& /*tab_lab*/, const T_MAT_LAB& /*mat_lab*/,
                     std::int32_t nb_salles, std::int32_t /*souris*/, const T_CHAT& chat) {
    if (tour.sans_question)
        exiger(entree_standard().debut == tour.apres && meme_chat(tour.avant, chat),
               "an action that no room can answer asks nothing and changes nothing");
    tour.en_cours = false;
    verifier_chat(chat, nb_salles);
}

void oublier_tour() { tour = {}; }

void verifier_fin_en_plein_tour() {
    // Nothing but a read can end the program once the choice is read.
    exiger(!(tour.en_cours && tour.sans_question),
           "an action that no room can answer asks nothing");
}
