#include "U_BILAN.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace {

// Takes word m of row i into the bilan: its passages, and whether they lead
// elsewhere than the room itself. Counted here word by word, not by
// nombre_passages, so that the planes are read once for all the bilan.
void compter_mot(T_BILAN& bilan, std::int32_t i, const T_MOT_PLEIN& mot) {
    bilan.chatieres += std::popcount(mot.chatieres);
    bilan.secrets += std::popcount(mot.secrets);
    const T_MOT ailleurs = mot_de(i) == mot.m ? ~masque_de(i) : ~T_MOT{0};
    if ((mot.chatieres & ailleurs) != 0) bilan.issue_chatiere[static_cast<std::size_t>(i)] = true;
    if ((mot.secrets & ailleurs) != 0) bilan.issue_secrete[static_cast<std::size_t>(i)] = true;
}

// Words of a row tested together: a sparse row is mostly runs of zero words,
// which this skips a block at a time.
constexpr std::size_t MOTS_PAR_BLOC = 8;

// Whether a word holds a passage in the block of the row's words from m on.
bool bloc_occupe(const T_MOT* chatieres, const T_MOT* secrets, std::size_t m, std::size_t mots) {
    T_MOT tous = 0;
    if (m + MOTS_PAR_BLOC <= mots) {   // a whole block, tested in a few vector steps
        for (std::size_t k = 0; k < MOTS_PAR_BLOC; ++k) tous |= chatieres[m + k] | secrets[m + k];
    } else {
        for (std::size_t k = m; k < mots; ++k) tous |= chatieres[k] | secrets[k];
    }
    return tous != 0;
}

// Takes the words of row i that hold a passage into the bilan, and into
// mots unless it is nullptr.
void compter_rangee(T_BILAN& bilan, const T_MAT_LAB& mat, std::int32_t i,
                    std::vector<T_MOT_PLEIN>* mots) {
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, i);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, i);
    for (std::size_t bloc = 0; bloc < mat.mots_par_ligne; bloc += MOTS_PAR_BLOC) {
        if (!bloc_occupe(chatieres, secrets, bloc, mat.mots_par_ligne)) continue;
        const std::size_t fin = std::min(bloc + MOTS_PAR_BLOC, mat.mots_par_ligne);
        for (std::size_t m = bloc; m < fin; ++m) {
            if ((chatieres[m] | secrets[m]) == 0) continue;
            const T_MOT_PLEIN mot{m, chatieres[m], secrets[m]};
            compter_mot(bilan, i, mot);
            if (mots != nullptr) mots->push_back(mot);
        }
    }
}

// One pass over the planes, row after row: the counts, the ways out, and the
// copy of the rows' words that hold a passage, as far as it goes.
T_COPIE_RANGEES compter(const T_MAT_LAB& mat, T_BILAN& bilan) {
    T_COPIE_RANGEES copie;
    copie.mots.reserve(std::min(MOTS_COPIES_MAX + mat.mots_par_ligne,
                                mat.mots_par_ligne * static_cast<std::size_t>(mat.cote)));
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        const bool copiee = copie.rangees == i;
        compter_rangee(bilan, mat, i, copiee ? &copie.mots : nullptr);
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
