/*
 * Runs the program's outer loop: each pass asks the menu's question and, if the player agrees,
 * plays a whole game on the one state passed by reference from set-up to result.
 */
#include "U_MENU.h"

#include "U_JEU.h"
#include "U_LABY.h"
#include "console.h"

T_CHOIX_MENU demander_au_menu() {
    ecrire_texte("------------BIENVENUE DANS LE JEU DU CHAT ET DE LA SOURIS------------");
    fin_ligne();
    fin_ligne();
    ecrire_texte("Voulez vous commencer une partie(C) ou quitter(Q): ");
    vider_sortie();
    const char choix = lire_caractere();
    if (choix == 'c' || choix == 'C') return T_CHOIX_MENU::commencer;
    if (choix == 'q' || choix == 'Q') return T_CHOIX_MENU::quitter;
    return T_CHOIX_MENU::rien;
}

void preparer_partie(T_ETAT_JEU& etat) {
    initialiser_partie(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.coefficient, etat.souris,
                       etat.chat);
    lire_ligne();   // the player presses Enter once more before the first turn
}

void jouer_partie(T_ETAT_JEU& etat) {
    preparer_partie(etat);
    jouer(etat.tab_lab, etat.mat_lab, etat.nb_salles, etat.coefficient, etat.souris, etat.chat);
    // Judged on the mouse alone: a cat at fatigue 99 with no reserves that moves onto the mouse
    // ends at 100, worn out, yet wins.
    fin_partie(etat.souris, etat.chat, etat.tab_lab, etat.mat_lab);
}

void menu(T_ETAT_JEU& etat) {
    for (;;) {
        switch (demander_au_menu()) {
            case T_CHOIX_MENU::commencer: jouer_partie(etat); break;
            // No break is needed: quitter does not return, which also keeps menu's own
            // [[noreturn]] true.
            case T_CHOIX_MENU::quitter: quitter(0);
            case T_CHOIX_MENU::rien: break;
        }
    }
}
