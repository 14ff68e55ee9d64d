#include "U_BILAN.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace {

// Takes word m of row i into the bilan: its passages, and whether they lead
// elsewhere than the room itself. Counted here word by word, so that the
// planes are read once for all the bilan.
void compter_mot(T_BILAN& bilan, std::int32_t i, const T_MOT_PLEIN& mot) {
    bilan.chatieres += std::popcount(mot.chatieres);
    bilan.secrets += std::popcount(mot.secrets);
    const T_MOT ailleurs = mot_de(i) == mot.m ? ~masque_de(i) : ~T_MOT{0};
    if ((mot.chatieres & ailleurs) != 0) bilan.issue_chatiere[static_cast<std::size_t>(i)] = true;
    if ((mot.secrets & ailleurs) != 0) bilan.issue_secrete[static_cast<std::size_t>(i)] = true;
}

// One pass over the planes, row after row: the counts, the ways out, and the
// copy of the rows' words that hold a passage, as far as it goes.
T_COPIE_RANGEES compter(const T_MAT_LAB& mat, T_BILAN& bilan) {
    T_COPIE_RANGEES copie = copie_a_remplir(mat);
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        const bool copiee = copie.rangees == i;
        pour_chaque_mot_plein(mat, i, [&](const T_MOT_PLEIN& mot) {
            compter_mot(bilan, i, mot);
            if (copiee) copie.mots.push_back(mot);
        });
        if (copiee) clore_rangee(copie);
    }
    return copie;
}

}   // namespace

T_BILAN faire_bilan(const T_MAT_LAB& mat) {
    T_BILAN bilan;
    if (mat.cote == 0) return bilan;
    init_marques(mat.cote, bilan.issue_chatiere);
    init_marques(mat.cote, bilan.issue_secrete);
    // The walks read in the copy the count makes the rows it holds.
    const T_COPIE_RANGEES copie = compter(mat, bilan);
    init_marques(mat.cote, bilan.atteintes);
    marquer_avec_copie(mat, copie, bilan.atteintes, 0, true);
    init_marques(mat.cote, bilan.par_chatieres);
    marquer_avec_copie(mat, copie, bilan.par_chatieres, 0, false);
    return bilan;
}
