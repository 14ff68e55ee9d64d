#include "U_CORRIGE.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "U_NOMS.h"
#include "U_OPTIONS.h"
#include "systeme.h"

namespace {

void noter(T_CORRECTIONS& faites, T_CORRECTION correction, std::int64_t ligne) {
    compter_ligne(faites[correction], ligne);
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
    for (; regarder(r.entree) == '\r'; ++retours) prendre_octet(r.entree);
    if (regarder(r.entree) == '\n') {
        prendre_octet(r.entree);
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

// Where the line in octets[debut, fin) stops: at its first line end or code
// 26 (which ends the file), else at fin. Searched a kind at a time, each in
// what the one before left: the system's search is many times faster than
// a look at each byte.
std::size_t fin_de_la_ligne(const char* octets, std::size_t debut, std::size_t fin) {
    for (const char marque : {'\r', '\n', static_cast<char>(CODE_FIN_DE_TEXTE)})
        if (const void* trouve = std::memchr(octets + debut, marque, fin - debut))
            fin = static_cast<std::size_t>(static_cast<const char*>(trouve) - octets);
    return fin;
}

bool est_blanc(char octet) { return static_cast<unsigned char>(octet) <= ' '; }

// From a word to the line's end or the block's, copied in one write with
// the blanks before the word; the blanks after the last word are held
// back, for they may end the line. The blanks before it are read again from
// the file when they began in an earlier block.
void copier_les_mots(T_REECRITURE& r) {
    T_FLUX& entree = r.entree;
    const char* octets = entree.tampon.data();
    const std::size_t fin = fin_de_la_ligne(octets, entree.debut, entree.fin);
    // The byte at debut is a word's: the walk back stops after it.
    std::size_t fin_des_mots = fin;
    while (est_blanc(octets[fin_des_mots - 1])) --fin_des_mots;
    std::size_t debut = entree.debut;
    if (r.blancs > static_cast<std::int64_t>(debut)) {
        relire_blancs(r);
        if (entree.erreur != 0) return;
    } else {
        debut -= static_cast<std::size_t>(r.blancs);
    }
    ecrire(r.sortie, std::string_view(octets + debut, fin_des_mots - debut));
    r.blancs = static_cast<std::int64_t>(fin - fin_des_mots);
    entree.debut = fin;
}

std::string_view texte_correction(T_CORRECTION correction) {
    switch (correction) {
        case utf16_en_octets: return "texte UTF-16 écrit en octets simples";
        case marque_retiree: return "marque d'ordre des octets UTF-8 retirée";
        case fin_unix_changee: return "fin de ligne Unix changée en CR LF";
        case retour_chariot_change: return "retour chariot sans saut de ligne changé en CR LF";
        case blancs_retires: return "blancs avant la fin de ligne retirés";
        case fin_au_code_26: return "code 26 (Ctrl-Z) et tout ce qui le suit retirés";
    }
    return {};
}

// One line per kind of change, in the order of the lines they were first made on.
std::string texte_des_corrections(const std::string& nom, const T_CORRECTIONS& faites) {
    std::vector<T_CORRECTION> corrections;
    for (std::size_t rang = 0; rang < NB_CORRECTIONS; ++rang)
        if (faites[rang].nombre > 0) corrections.push_back(static_cast<T_CORRECTION>(rang));
    std::stable_sort(corrections.begin(), corrections.end(), [&](T_CORRECTION a, T_CORRECTION b) {
        return faites[a].premiere < faites[b].premiere;
    });
    std::string texte;
    for (const T_CORRECTION correction : corrections)
        texte += ligne_de_rapport(nom, faites[correction],
                                  "corrigé : " + std::string(texte_correction(correction)));
    return texte;
}

// Writes the file read from entree mended into the temporary file begun;
// 0, or why it cannot be written (it is then dropped).
int ecrire_provisoire(T_FLUX& entree, T_CORRIGE& corrige) {
    T_SORTIE_TEXTE ecrit{corrige.remplacement.descripteur, {}};
    corriger(entree, ecrit, corrige.faites);
    envoyer(ecrit);
    if (ecrit.erreur == 0 && entree.erreur == 0) return 0;
    abandonner_remplacement(corrige.remplacement);
    return ecrit.erreur;
}

// The mended bytes read back from the temporary file, as the game will
// read SORTIE: 0, or why they cannot be (the temporary file is then dropped).
int relire_provisoire(T_CORRIGE& corrige) {
    const int descripteur = corrige.remplacement.descripteur;
    int numero = revenir_au_debut(descripteur);
    if (numero == 0) lire_labyrinthe_ouvert(descripteur, corrige.lu, numero);
    if (numero != 0) abandonner_remplacement(corrige.remplacement);
    return numero;
}

// A UTF-16 text as the reading of its units meets it: the byte order, the
// first byte of a unit cut between two blocks, and the line.
struct T_TEXTE_UTF16 {
    bool poids_fort_d_abord = false;
    int premier = -1;
    std::int64_t ligne = 1;
};

// Writes the character of each whole unit of the block as its single byte;
// false, the stream left at the unit, at the first one outside ASCII.
bool ecrire_unites(T_FLUX& entree, T_TEXTE_UTF16& texte, T_SORTIE_TEXTE& sortie) {
    for (; entree.debut < entree.fin; ++entree.debut) {
        const int octet = static_cast<unsigned char>(entree.tampon[entree.debut]);
        if (texte.premier < 0) {
            texte.premier = octet;
            continue;
        }
        const int unite =
            texte.poids_fort_d_abord ? texte.premier << 8 | octet : octet << 8 | texte.premier;
        if (unite > 0x7F) return false;
        texte.premier = -1;
        const char caractere = static_cast<char>(unite);
        ecrire(sortie, std::string_view(&caractere, 1));
        if (caractere == '\n') ++texte.ligne;
    }
    return true;
}

// Writes the UTF-16 text of entree, its byte-order mark left out, as the
// single bytes of its characters into a new temporary file that no name
// leads to, and opens simple on it: 0; or the line of a character outside
// ASCII, which no byte holds (a unit cut at the end counts as one), and
// nothing is kept; or -1 with numero when it cannot be read or written.
std::int64_t en_octets_simples(T_FLUX& entree, T_FLUX& simple, int& numero) {
    T_TEXTE_UTF16 texte;
    texte.poids_fort_d_abord = entree.tampon[entree.debut] == '\xFE';
    entree.debut += 2;
    std::string dossier;
    T_SORTIE_TEXTE sortie{ouvrir_provisoire(dossier, numero), {}};
    if (sortie.descripteur < 0) return -1;
    bool ascii = true;
    while (ascii && (entree.debut < entree.fin || remplir(entree)))
        ascii = ecrire_unites(entree, texte, sortie);
    envoyer(sortie);
    numero = entree.erreur != 0 ? entree.erreur : sortie.erreur;
    if (numero == 0 && ascii && texte.premier < 0) numero = revenir_au_debut(sortie.descripteur);
    if (numero != 0 || !ascii || texte.premier >= 0) {
        fermer_descripteur(sortie.descripteur);
        return numero != 0 ? -1 : texte.ligne;
    }
    simple = flux_sur(sortie.descripteur);
    return 0;
}

// The stream the mending reads: entree itself, or, for a UTF-16 text, simple
// opened on its single bytes. Null, said on erreurs, when that cannot be.
T_FLUX* flux_a_corriger(const std::string& nom, T_FLUX& entree, T_FLUX& simple, T_CORRIGE& corrige,
                        T_SORTIE_TEXTE& erreurs) {
    if (!commence_en_utf16(entree)) return &entree;
    int numero = 0;
    const std::int64_t ligne = en_octets_simples(entree, simple, numero);
    if (ligne == 0) {
        noter(corrige.faites, utf16_en_octets, 1);
        return &simple;
    }
    if (ligne > 0)
        dire_echec(erreurs, nom,
                   "caractère hors de l'ASCII dans le texte UTF-16, ligne " +
                       std::to_string(ligne) + " : un octet ne peut le tenir, rien n'est écrit");
    else if (entree.erreur != 0)
        dire_echec(erreurs, nom, raison_illisible(numero));
    else
        dire_echec(erreurs, nom, "fichier provisoire : " + raison_ecriture_impossible(numero));
    return nullptr;
}

// Writes the named file mended into a temporary file beside nom_sortie,
// the named file left open as the one SORTIE must not be; false, said on
// erreurs and both closed, when one of them cannot be read or written.
bool ecrire_corrige(const std::string& nom_sortie, const std::string& nom, T_CORRIGE& corrige,
                    T_SORTIE_TEXTE& erreurs) {
    T_FLUX entree;
    int numero = 0;
    if (!ouvrir_flux(nom, entree, numero))
        return dire_echec(erreurs, nom, raison_illisible(numero));
    T_FLUX simple;
    T_FLUX* const lu = flux_a_corriger(nom, entree, simple, corrige, erreurs);
    if (lu == nullptr) {
        fermer_descripteur(entree.descripteur);
        return false;
    }
    numero = commencer_remplacement(nom_sortie, entree.descripteur, corrige.remplacement);
    if (numero == 0) numero = ecrire_provisoire(*lu, corrige);
    if (lu == &simple) fermer_descripteur(simple.descripteur);
    // Held open until the mended file takes SORTIE's place, which must
    // then still be another file than this one.
    if (numero != 0 || lu->erreur != 0) fermer_descripteur(entree.descripteur);
    if (lu->erreur != 0) return dire_echec(erreurs, nom, raison_illisible(lu->erreur));
    return numero == 0 || dire_echec(erreurs, nom_sortie, raison_ecriture_impossible(numero));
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
            prendre_octet(entree);
            noter(faites, fin_unix_changee, ligne);
            finir_la_ligne(r, ligne);
        } else if (c <= ' ') {
            prendre_octet(entree);
            ++r.blancs;
        } else {
            copier_les_mots(r);
        }
    }
    if (r.blancs > 0) noter(faites, blancs_retires, entree.ligne);
    if (entree.fin_par_code_26) noter(faites, fin_au_code_26, entree.ligne);
}

bool preparer_corrige(const std::string& nom_sortie, const std::string& nom, T_CORRIGE& corrige,
                      T_SORTIE_TEXTE& erreurs) {
    if (!ecrire_corrige(nom_sortie, nom, corrige, erreurs)) return false;
    const int numero = relire_provisoire(corrige);
    if (numero != 0) fermer_descripteur(corrige.remplacement.lu);
    return numero == 0 || dire_echec(erreurs, nom_sortie, raison_ecriture_impossible(numero));
}

bool remplacer_par_corrige(const std::string& nom_sortie, const std::string& nom,
                           T_CORRIGE& corrige, T_SORTIE_TEXTE& rapport, T_SORTIE_TEXTE& erreurs) {
    // Made before SORTIE is replaced, and room taken for them: once it is,
    // they are written with no memory to find.
    const std::string corrections = texte_des_corrections(nom, corrige.faites);
    prevoir(rapport, corrections.size());
    const int numero = achever_remplacement(corrige.remplacement);
    fermer_descripteur(corrige.remplacement.lu);
    if (numero != 0) return dire_echec(erreurs, nom_sortie, raison_ecriture_impossible(numero));
    ecrire(rapport, corrections);
    envoyer(rapport);
    return true;
}

int rapporter_corrige(const std::string& nom_sortie, const T_CORRIGE& corrige,
                      T_SORTIE_TEXTE& rapport, T_SORTIE_TEXTE& erreurs) {
    const std::int64_t restants = ecrire_constats(rapport, nom_sortie, corrige.lu);
    ecrire_resume(rapport, nom_sortie, corrige.lu, restants);
    envoyer(rapport);
    if (rapport.erreur == 0) return restants == 0 ? STATUT_SANS_CONSTAT : STATUT_CONSTATS;
    ecrire(erreurs,
           ligne_d_echec(VERIFICATEUR, nom_affiche(nom_sortie) + std::string(CORRIGE_ECRIT) +
                                           raison_ecriture_impossible(rapport.erreur)));
    return STATUT_NON_ECRIT;
}
