#include "U_FIN.h"

#include <cstdlib>
#include <new>

#include "U_FENETRE.h"
#include "systeme.h"

namespace {

// What finir_faute_de_memoire was last given.
T_TEXTE_MANQUE_DE_MEMOIRE texte_manque;
int statut_manque = 0;

[[noreturn]] void manque_de_memoire() {
    // A named temporary file would outlive the program otherwise.
    retirer_provisoire();
    for (const std::string_view morceau : texte_manque)
        ecrire_utf8(DESCRIPTEUR_ERREUR, morceau.data(), morceau.size());
    terminer_programme(statut_manque);
}

}   // namespace

void garder_la_fenetre_ouverte() {
    if (processus_de_la_console() != 1 || !entree_de_la_console()) return;
    // An Enter typed ahead, for a question the program no longer asks, must
    // not close the window before its last lines are read.
    vider_entree_de_la_console();
    ecrire_a_la_console("Appuyez sur Entrée pour fermer cette fenêtre.\r\n");
    attendre_entree_de_la_console();
}

void terminer_programme(int statut) {
    // A game that ends in a report, not by the player's leave, keeps its window.
    if (statut != 0) garder_la_fenetre_ouverte();
    std::exit(statut);
}

int finir_outil(int statut) {
    garder_la_fenetre_ouverte();
    return statut;
}

void finir_faute_de_memoire(const T_TEXTE_MANQUE_DE_MEMOIRE& texte, int statut) {
    texte_manque = texte;
    statut_manque = statut;
    std::set_new_handler(manque_de_memoire);
}
