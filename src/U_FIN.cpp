#include "U_FIN.h"

#include <cstdlib>
#include <new>

#include "systeme.h"

namespace {

// What finir_faute_de_memoire was last given.
T_TEXTE_MANQUE_DE_MEMOIRE texte_manque;
int statut_manque = 0;

[[noreturn]] void manque_de_memoire() {
    // A named temporary file would outlive the program otherwise.
    retirer_provisoire();
    for (const std::string_view morceau : texte_manque)
        ecrire_texte(DESCRIPTEUR_ERREUR, morceau.data(), morceau.size());
    terminer_programme(statut_manque);
}

}   // namespace

void terminer_programme(int statut) { std::exit(statut); }

void finir_faute_de_memoire(const T_TEXTE_MANQUE_DE_MEMOIRE& texte, int statut) {
    texte_manque = texte;
    statut_manque = statut;
    std::set_new_handler(manque_de_memoire);
}
