#include "U_CORRIGE.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "systeme.h"

namespace {

void noter(T_CORRECTIONS& faites, T_CORRECTION sorte, std::int64_t ligne) {
    compter_ligne(faites[sorte], ligne);
}

// The rewriting of one file: where it reads and writes, what it changed,
// and how many blanks of the current line, not yet known to end it, lie
// just before the next byte. They are not held: a run of them can be the
// whole file.
struct T_REECRITURE {
    T_FLUX& entree;
    T_SORTIE_TEXTE& sortie;
    T_CORRECTIONS& faites;
    std::int64_t blancs = 0;
};

void finir_la_ligne(T_REECRITURE& r, std::int64_t ligne) {
    if (r.blancs > 0) noter(r.faites, blancs_retires, ligne);
    r.blancs = 0;
    ecrire(r.sortie, "\r\n");
}

// A carriage return and the ones right after it: before a line feed, one
// line end, as the game reads it; else each ends a line of its own, so
// that the empty lines of a file saved with carriage returns alone stay.
void fin_de_ligne_en_cr(T_REECRITURE& r, std::int64_t ligne) {
    std::int64_t retours = 0;
    for (; regarder(r.entree) == '\r'; ++retours) avancer(r.entree);
    if (regarder(r.entree) == '\n') {
        avancer(r.entree);
        if (retours > 1) noter(r.faites, retour_chariot_change, ligne);
        return finir_la_ligne(r, ligne);
    }
    noter(r.faites, retour_chariot_change, ligne);
    for (; retours > 0; --retours) finir_la_ligne(r, ligne);
}

// The read stops at a failure to read the blanks again: the file is
// then unreadable, as for any failed read.
void echec_de_relecture(T_FLUX& entree, int numero) {
    entree.erreur = numero;
    entree.termine = true;
    entree.debut = entree.fin;
}

// The blanks before the next byte, read again from the file: they began
// in a block read before this one.
void relire_blancs(T_REECRITURE& r) {
    T_FLUX& entree = r.entree;
    int numero = 0;
    const std::int64_t apres = position_de_lecture(entree.descripteur, numero);
    if (apres < 0) return echec_de_relecture(entree, numero);
    std::int64_t position = apres - static_cast<std::int64_t>(entree.fin - entree.debut) - r.blancs;
    std::string bloc(TAILLE_BLOC_FICHIER, '\0');
    for (std::int64_t reste = r.blancs; reste > 0;) {
        const auto taille =
            static_cast<std::size_t>(std::min(reste, static_cast<std::int64_t>(bloc.size())));
        const long lus =
            lire_a_la_position(entree.descripteur, position, bloc.data(), taille, numero);
        // A file cut shorter meanwhile no longer holds them.
        if (lus <= 0) return echec_de_relecture(entree, lus < 0 ? numero : EIO);
        ecrire(r.sortie, std::string_view(bloc.data(), static_cast<std::size_t>(lus)));
        position += lus;
        reste -= lus;
    }
}

// A byte of a word: the blanks before it are written back as they were,
// from the block in hand when it holds them all.
void ecrire_octet(T_REECRITURE& r, char octet) {
    T_FLUX& entree = r.entree;
    const auto blancs = static_cast<std::size_t>(r.blancs);
    if (r.blancs > static_cast<std::int64_t>(entree.debut))
        relire_blancs(r);
    else if (blancs > 0)
        ecrire(r.sortie, std::string_view(entree.tampon.data() + entree.debut - blancs, blancs));
    r.blancs = 0;
    avancer(entree);
    ecrire(r.sortie, std::string_view(&octet, 1));
}

std::string_view texte_correction(T_CORRECTION sorte) {
    switch (sorte) {
        case marque_retiree: return "marque d'ordre des octets UTF-8 retirée";
        case fin_unix_changee: return "fin de ligne Unix changée en CR LF";
        case retour_chariot_change: return "retour chariot sans saut de ligne changé en CR LF";
        case blancs_retires: return "blancs avant la fin de ligne retirés";
        case fin_au_code_26: return "code 26 (Ctrl-Z) et tout ce qui le suit retirés";
    }
    return {};
}

// One line per kind of change, in the order of the lines they were first made on.
void ecrire_corrections(T_SORTIE_TEXTE& rapport, const std::string& nom,
                        const T_CORRECTIONS& faites) {
    std::vector<T_CORRECTION> sortes;
    for (std::size_t sorte = 0; sorte < NB_CORRECTIONS; ++sorte)
        if (faites[sorte].nombre > 0) sortes.push_back(static_cast<T_CORRECTION>(sorte));
    std::stable_sort(sortes.begin(), sortes.end(), [&](T_CORRECTION a, T_CORRECTION b) {
        return faites[a].premiere < faites[b].premiere;
    });
    for (const T_CORRECTION sorte : sortes)
        ecrire(rapport, ligne_de_rapport(nom, faites[sorte],
                                         "corrigé : " + std::string(texte_correction(sorte))));
}

// Writes the file read from entree mended in the place of nom_sortie; 0, or
// why nom_sortie cannot be written (it is then left as it was).
int remplacer_par_corrige(T_FLUX& entree, const std::string& nom_sortie, T_CORRECTIONS& faites) {
    T_REMPLACEMENT remplacement;
    if (const int numero = commencer_remplacement(nom_sortie, entree.descripteur, remplacement);
        numero != 0)
        return numero;
    T_SORTIE_TEXTE corrige{remplacement.descripteur, {}};
    corriger(entree, corrige, faites);
    vider(corrige);
    if (corrige.erreur == 0 && entree.erreur == 0) return achever_remplacement(remplacement);
    abandonner_remplacement(remplacement);
    return corrige.erreur;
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
    numero = remplacer_par_corrige(entree, nom_sortie, faites);
    fermer_descripteur(entree.descripteur);
    if (entree.erreur != 0) return dire_illisible(erreurs, nom, raison_illisible(entree.erreur));
    return numero == 0 || dire_illisible(erreurs, nom_sortie, raison_ecriture_impossible(numero));
}

}   // namespace

void corriger(T_FLUX& entree, T_SORTIE_TEXTE& sortie, T_CORRECTIONS& faites) {
    T_REECRITURE r{entree, sortie, faites};
    // An editor may have put the mark twice: the file begins after every one.
    while (passer_marque_d_ordre(entree)) noter(faites, marque_retiree, entree.ligne);
    for (int c = regarder(entree); c != FIN_ENTREE && sortie.erreur == 0; c = regarder(entree)) {
        const std::int64_t ligne = entree.ligne;
        if (c == '\r') {
            fin_de_ligne_en_cr(r, ligne);
        } else if (c == '\n') {
            avancer(entree);
            noter(faites, fin_unix_changee, ligne);
            finir_la_ligne(r, ligne);
        } else if (c <= ' ') {
            avancer(entree);
            ++r.blancs;
        } else {
            ecrire_octet(r, static_cast<char>(c));
        }
    }
    if (r.blancs > 0) noter(faites, blancs_retires, entree.ligne);
    if (entree.fin_par_code_26) noter(faites, fin_au_code_26, entree.ligne);
}

int corriger_fichier(const std::string& nom_sortie, const std::string& nom, T_SORTIE_TEXTE& rapport,
                     T_SORTIE_TEXTE& erreurs) {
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
