/*
 * Tallies findings by kind in constant space, whatever the file's length.
 */
#include "U_RELEVE.h"

void compter_ligne(T_LIGNES& lignes, std::int64_t ligne) {
    if (lignes.nombre == 0) lignes.premiere = ligne;
    if (lignes.nombre == 0 || ligne != lignes.derniere) ++lignes.nombre;
    lignes.derniere = ligne;
}

void noter_constat(T_RELEVE& releve, const T_CONSTAT& constat) {
    T_SORTE_RELEVEE& sorte = releve.sortes[static_cast<std::size_t>(constat.sorte)];
    if (sorte.lignes.nombre == 0) sorte.premier = constat;
    compter_ligne(sorte.lignes, constat.ligne);
}
