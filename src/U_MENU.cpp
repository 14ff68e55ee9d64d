/*
 * Runs the program's outer loop: each answer either plays one whole game on the shared etat, ends
 * the program, or brings the question back.
 */
#include "U_MENU.h"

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

void menu(T_ETAT_JEU& etat) {
    for (;;) {
        switch (demander_au_menu()) {
            case T_CHOIX_MENU::commencer: jouer_partie(etat); break;
            // quitter ends the program, so control does not run on into the next case.
            case T_CHOIX_MENU::quitter: quitter(0);
            case T_CHOIX_MENU::rien: break;
        }
    }
}
