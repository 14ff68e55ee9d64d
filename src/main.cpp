// The game's entry: the main menu, which owns the game state for the whole run.
#include <cstdint>
#include <new>

#include "U_CHAT.h"
#include "U_COMMANDE.h"
#include "U_GRAPH.h"
#include "U_JEU.h"
#include "U_LABY.h"
#include "console.h"
#include "systeme.h"

namespace {

void jouer_partie(T_ETAT_JEU& etat) {
    initialiser_partie(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.coefficient,
                       etat.souris, etat.chat);
    lire_ligne();   // the player presses Enter once more before the first turn
    jouer(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.coefficient, etat.souris, etat.chat);
    fin_partie(etat.souris, etat.chat, etat.tab_lab, etat.mat_lab);
}

// Offers a game or the end, again and again, until the player quits.
[[noreturn]] void menu(T_ETAT_JEU& etat) {
    for (;;) {
        ecrire_texte("------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------");
        fin_ligne();
        fin_ligne();
        ecrire_texte("Voulez vous commencer une partie(C) ou quitter(Q): ");
        vider_sortie();
        const char choix = lire_caractere();
        if (choix == 'c' || choix == 'C') jouer_partie(etat);
        if (choix == 'q' || choix == 'Q') quitter(0);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    init_console(nom_du_programme(argv[0]).c_str());
    lire_ligne_de_commande(argc, argv);
    T_ETAT_JEU etat;
    try {
        menu(etat);
    } catch (const std::bad_alloc&) {
        // The tables of a labyrinth too large for this machine.
        erreur_memoire(LIEU_MEMOIRE);
    }
}
