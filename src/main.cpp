// The game's entry: its command line, then the main menu for the whole run.
#include "U_COMMANDE.h"
#include "U_HASARD.h"
#include "U_MENU.h"
#include "console.h"
#include "systeme.h"

int main(int argc, char* argv[]) {
    prendre_arguments(argc, argv);
    init_console(nom_du_programme(argv[0]));
    const T_LIGNE_DE_COMMANDE ligne = lire_ligne_de_commande(argc, argv);
    if (ligne.graine_donnee) fixer_graine(ligne.graine);
    T_ETAT_JEU etat;
    menu(etat);
}
