/*
 * Keeps each kind of finding as a count of distinct lines plus its first occurrence, however many
 * come.
 */
#include "U_RELEVE.h"

void compter_ligne(T_LIGNES& lignes, std::int64_t ligne) {
    if (lignes.nombre == 0) lignes.premiere = ligne;
    // Compared with the last line alone: 3, 3, 7 count 2.
    if (lignes.nombre == 0 || ligne != lignes.derniere) ++lignes.nombre;
    lignes.derniere = ligne;
}

void noter_constat(T_RELEVE& releve, const T_CONSTAT& constat) {
    T_NATURE_RELEVEE& nature = releve.natures[static_cast<std::size_t>(constat.nature)];
    // Tested before compter_ligne, which makes nombre nonzero.
    if (nature.lignes.nombre == 0) nature.premier = constat;
    compter_ligne(nature.lignes, constat.ligne);
}
