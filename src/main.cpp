// The game's entry: the main menu, which owns the game state for the whole run.
#include "U_COMMANDE.h"
#include "U_HASARD.h"
#include "U_JEU.h"
#include "U_MENU.h"
#include "console.h"
#include "systeme.h"

namespace {

// Offers a game or the end, again and again, until the player quits.
[[noreturn]] void menu(T_ETAT_JEU& etat) {
    for (;;) {
        switch (demander_au_menu()) {
            case T_CHOIX_MENU::commencer: jouer_partie(etat); break;
            case T_CHOIX_MENU::quitter: quitter(0);
            case T_CHOIX_MENU::rien: break;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    init_console(nom_du_programme(argv[0]));
    const T_LIGNE_DE_COMMANDE ligne = lire_ligne_de_commande(argc, argv);
    if (ligne.graine_donnee) fixer_graine(ligne.graine);
    T_ETAT_JEU etat;
    menu(etat);
}
