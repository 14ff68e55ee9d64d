#include "U_CORRIGE.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

#include "systeme.h"

namespace {

void noter(T_CORRECTIONS& faites, T_CORRECTION sorte, std::int64_t ligne) {
    compter_ligne(faites[sorte], ligne);
}

// The rewriting of one file: where it reads and writes, what it changed,
// and the blanks of the current line not yet known to end it.
struct T_REECRITURE {
    T_FLUX& entree;
    T_SORTIE_TEXTE& sortie;
    T_CORRECTIONS& faites;
    std::string blancs;
};

void finir_la_ligne(T_REECRITURE& r, std::int64_t ligne) {
    if (!r.blancs.empty()) noter(r.faites, blancs_retires, ligne);
    r.blancs.clear();
    ecrire(r.sortie, "\r\n");
}

// A run of carriage returns, the first already taken, and the line feed
// after it if there is one: a single line end.
void fin_de_ligne_en_cr(T_REECRITURE& r, std::int64_t ligne) {
    bool changee = false;
    for (; regarder(r.entree) == '\r'; changee = true) avancer(r.entree);
    if (regarder(r.entree) == '\n')
        avancer(r.entree);
    else
        changee = true;
    if (changee) noter(r.faites, retour_chariot_change, ligne);
    finir_la_ligne(r, ligne);
}

void ecrire_octet(T_REECRITURE& r, char octet) {
    ecrire(r.sortie, r.blancs);
    r.blancs.clear();
    ecrire(r.sortie, std::string_view(&octet, 1));
}

std::string_view texte_correction(std::size_t sorte) {
    switch (sorte) {
        case marque_retiree: return "marque d'ordre des octets UTF-8 retirée";
        case fin_unix_changee: return "fin de ligne Unix changée en CR LF";
        case retour_chariot_change: return "retour chariot sans saut de ligne changé en CR LF";
        case blancs_retires: return "blancs avant la fin de ligne retirés";
        default: return "code 26 (Ctrl-Z) et tout ce qui le suit retirés";
    }
}

// One line per kind of change, in the order of the lines they were first made on.
void ecrire_corrections(T_SORTIE_TEXTE& rapport, const std::string& nom,
                        const T_CORRECTIONS& faites) {
    std::vector<std::size_t> sortes;
    for (std::size_t sorte = 0; sorte < NB_CORRECTIONS; ++sorte)
        if (faites[sorte].nombre > 0) sortes.push_back(sorte);
    std::stable_sort(sortes.begin(), sortes.end(), [&](std::size_t a, std::size_t b) {
        return faites[a].premiere < faites[b].premiere;
    });
    for (const std::size_t sorte : sortes)
        ecrire(rapport, ligne_de_rapport(nom, faites[sorte],
                                         "corrigé : " + std::string(texte_correction(sorte))));
}

// Writes the named file mended into nom_sortie; false, said on erreurs,
// when one of them cannot be read or written.
bool ecrire_corrige(const std::string& nom_sortie, const std::string& nom, T_CORRECTIONS& faites,
                    T_SORTIE_TEXTE& erreurs) {
    T_FLUX entree;
    int numero = 0;
    if (!ouvrir_flux(nom, entree, numero))
        return dire_illisible(erreurs, nom, raison_illisible(numero));
    entree.erreur_fatale = false;
    std::error_code erreur;
    const bool le_meme = std::filesystem::equivalent(nom, nom_sortie, erreur);
    const int descripteur = le_meme ? -1 : ouvrir_en_ecriture(nom_sortie, numero);
    if (descripteur < 0) {
        fermer_descripteur(entree.descripteur);
        return dire_illisible(erreurs, nom_sortie,
                              le_meme ? "c'est le fichier à corriger : choisissez une autre sortie"
                                      : raison_ecriture_impossible(numero));
    }
    T_SORTIE_TEXTE corrige{descripteur, {}};
    corriger(entree, corrige, faites);
    vider(corrige);
    fermer_descripteur(entree.descripteur);
    numero = fermer_descripteur(descripteur);
    if (corrige.erreur != 0) numero = corrige.erreur;
    if (entree.erreur != 0) return dire_illisible(erreurs, nom, raison_illisible(entree.erreur));
    return numero == 0 || dire_illisible(erreurs, nom_sortie, raison_ecriture_impossible(numero));
}

}  // namespace

void corriger(T_FLUX& entree, T_SORTIE_TEXTE& sortie, T_CORRECTIONS& faites) {
    T_REECRITURE r{entree, sortie, faites, {}};
    // An editor may have put the mark twice: the file begins after every one.
    while (passer_marque_d_ordre(entree)) noter(faites, marque_retiree, entree.ligne);
    for (int c = regarder(entree); c != FIN_ENTREE; c = regarder(entree)) {
        const std::int64_t ligne = entree.ligne;
        avancer(entree);
        if (c == '\r') {
            fin_de_ligne_en_cr(r, ligne);
        } else if (c == '\n') {
            noter(faites, fin_unix_changee, ligne);
            finir_la_ligne(r, ligne);
        } else if (c <= ' ') {
            r.blancs += static_cast<char>(c);
        } else {
            ecrire_octet(r, static_cast<char>(c));
        }
    }
    if (!r.blancs.empty()) noter(faites, blancs_retires, entree.ligne);
    if (entree.fin_par_code_26) noter(faites, fin_au_code_26, entree.ligne);
}

int corriger_fichier(const std::string& nom_sortie, const std::string& nom,
                     T_SORTIE_TEXTE& rapport, T_SORTIE_TEXTE& erreurs) {
    T_CORRECTIONS faites{};
    if (!ecrire_corrige(nom_sortie, nom, faites, erreurs)) return STATUT_ILLISIBLE;
    ecrire_corrections(rapport, nom, faites);
    T_LABY_LU lu;
    if (int numero = 0; !lire_labyrinthe_nomme(nom_sortie, lu, numero)) {
        dire_illisible(erreurs, nom_sortie, raison_illisible(numero));
        return STATUT_ILLISIBLE;
    }
    const std::int64_t restants = ecrire_constats(rapport, nom_sortie, lu);
    ecrire_resume(rapport, nom_sortie, lu, restants);
    return restants == 0 ? STATUT_SANS_CONSTAT : STATUT_CONSTATS;
}
