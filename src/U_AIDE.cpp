#include "U_AIDE.h"

namespace {

// The options stand this far in, so that the eye finds them under the text.
constexpr std::size_t RETRAIT_OPTION = 2;

// An option's first line stands beside it when the option fits before the
// column; its other lines, and a plain entry's, start a line each.
void ajouter_entree(std::string& texte, const T_ENTREE_AIDE& entree, std::size_t colonne) {
    std::size_t k = 0;
    if (!entree.option.empty()) {
        texte.append(RETRAIT_OPTION, ' ');
        texte += entree.option;
        if (entree.option.size() < colonne && !entree.lignes.empty()) {
            texte.append(colonne - entree.option.size(), ' ');
            texte += entree.lignes[k++];
        }
        texte += '\n';
    }
    const std::size_t marge = entree.option.empty() ? 0 : RETRAIT_OPTION + colonne;
    for (; k < entree.lignes.size(); ++k) {
        texte.append(marge, ' ');
        texte += entree.lignes[k];
        texte += '\n';
    }
}

}   // namespace

std::string texte_aide(const T_AIDE& aide) {
    std::string texte;
    for (std::size_t p = 0; p < aide.paragraphes.size(); ++p) {
        if (p > 0) texte += '\n';
        for (const T_ENTREE_AIDE& entree : aide.paragraphes[p])
            ajouter_entree(texte, entree, aide.colonne);
    }
    return texte;
}
