#include "U_GRAPH.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The longest text of a cell: "(FALSE -2147483648 FALSE) ".
constexpr std::size_t LARGEUR_CELLULE_MAX = 26;
// Flap sizes from 0 to below this have their cells' texts ready: every size a
// labyrinth file gives.
constexpr std::int32_t CHATIERES_PRETES = 10;
// A ready text is copied this wide, whatever its length; the longest,
// "(FALSE 9 FALSE) ", fits.
constexpr std::size_t LARGEUR_PRETE = 16;

// Writes the cell's text at place and returns its end.
char* formater_cellule(char* place, const T_PASSAGE& passage) {
    const auto booleen = [](char* ici, bool valeur) {
        const std::string_view texte = texte_booleen(valeur);
        return std::copy(texte.begin(), texte.end(), ici);
    };
    *place++ = '(';
    place = booleen(place, passage.lien);
    *place++ = ' ';
    place = std::to_chars(place, place + 11, passage.chatiere).ptr;
    *place++ = ' ';
    place = booleen(place, passage.secret);
    *place++ = ')';
    *place++ = ' ';
    return place;
}

struct T_TEXTE_PRET {
    std::array<char, LARGEUR_CELLULE_MAX> octets{};
    std::size_t taille = 0;
};

// Ready texts by lien, secret and flap size.
using T_TEXTES_PRETS = std::array<T_TEXTE_PRET, 4 * CHATIERES_PRETES>;

std::size_t rang_pret(bool lien, bool secret, std::int32_t chatiere) {
    return static_cast<std::size_t>((lien * 2 + secret) * CHATIERES_PRETES + chatiere);
}

const T_TEXTES_PRETS textes_prets = [] {
    T_TEXTES_PRETS textes;
    for (const bool lien : {false, true})
        for (const bool secret : {false, true})
            for (std::int32_t chatiere = 0; chatiere < CHATIERES_PRETES; ++chatiere) {
                T_TEXTE_PRET& texte = textes[rang_pret(lien, secret, chatiere)];
                const char* fin = formater_cellule(texte.octets.data(), {lien, chatiere, secret});
                texte.taille = static_cast<std::size_t>(fin - texte.octets.data());
            }
    return textes;
}();

// The cell's text at place, which has room for LARGEUR_CELLULE_MAX bytes;
// returns its end.
char* ecrire_cellule(char* place, const T_PASSAGE& passage) {
    if (passage.chatiere < 0 || passage.chatiere >= CHATIERES_PRETES)
        return formater_cellule(place, passage);
    const T_TEXTE_PRET& texte = textes_prets[rang_pret(passage.lien, passage.secret,
                                                       passage.chatiere)];
    std::memcpy(place, texte.octets.data(), LARGEUR_PRETE);
    return place + texte.taille;
}

void declarer(T_MAT_LAB& mat, std::int32_t k, std::int32_t j, T_GENRE genre) {
    T_PASSAGE& passage = cellule(mat, k, j);
    passage.lien = true;
    if (genre == T_GENRE::chatiere)
        passage.chatiere = TAILLE_CHATIERE;
    else
        passage.secret = true;
}

void noter(T_RELEVE& releve, T_SORTE_CONSTAT sorte, std::int64_t ligne, std::int32_t salle,
           T_GENRE genre, std::int32_t valeur = 0) {
    if (releve.detaille) releve.constats.push_back({sorte, ligne, salle, genre, valeur});
}

// Notes a finding for which the game refuses the file; returns whether the
// reading may go on. Without detaille it stops here, so only the first is kept.
bool refuser(T_RELEVE& releve, T_SORTE_CONSTAT sorte, T_LIEU lieu, std::int64_t ligne,
             std::int32_t salle, T_GENRE genre, std::int32_t valeur = 0) {
    if (!releve.refuse) releve.lieu_refus = lieu;
    releve.refuse = true;
    releve.constats.push_back({sorte, ligne, salle, genre, valeur});
    return releve.detaille;
}

// Passes the blanks before a number of room k's list, as the integer reader
// would, noting the line ends it crosses and the end of the file.
void passer_blancs(T_FLUX& fichier, std::int32_t k, T_GENRE genre, T_RELEVE& releve) {
    // The game notes none of these: the integer reader skips the blanks itself.
    if (!releve.detaille) return;
    const std::int64_t debut = fichier.ligne;
    bool continuee = false;
    int precedent = 0;
    for (int c = regarder(fichier); c != FIN_ENTREE && c <= ' '; c = regarder(fichier)) {
        if (c == '\r' && !continuee) {
            continuee = true;
            noter(releve, T_SORTE_CONSTAT::liste_continuee, fichier.ligne, k, genre);
        }
        if (c == '\n' && precedent != '\r')
            noter(releve, T_SORTE_CONSTAT::saut_de_ligne_seul, fichier.ligne, k, genre);
        precedent = c;
        avancer(fichier);
    }
    if (regarder(fichier) == FIN_ENTREE)
        noter(releve, T_SORTE_CONSTAT::zero_en_fin, debut, k, genre);
}

// Reads one number of room k's list and declares its passage; returns
// whether the reading may go on.
bool lire_passage(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t n, std::int32_t k,
                  T_GENRE genre, T_RELEVE& releve) {
    passer_blancs(fichier, k, genre, releve);
    std::int32_t j = 0;
    if (!essayer_lire_entier(fichier, j))
        return refuser(releve, T_SORTE_CONSTAT::jeton_non_numerique, LIEU_CONVERSION,
                       fichier.ligne, k, genre);
    if (j < 0 || j >= n)
        return refuser(releve, T_SORTE_CONSTAT::salle_hors_limites, LIEU_SALLES, fichier.ligne,
                       k, genre, j);
    declarer(mat, k, j, genre);
    return true;
}

// Goes to the start of the next line, noting a carriage return that no line
// feed follows: what stands after it is skipped unread.
void finir_ligne(T_FLUX& fichier, std::int32_t k, T_GENRE genre, T_RELEVE& releve) {
    if (regarder(fichier) == '\r') {
        avancer(fichier);
        const int c = regarder(fichier);
        if (c != '\n' && c != FIN_ENTREE)
            noter(releve, T_SORTE_CONSTAT::retour_chariot_seul, fichier.ligne, k, genre);
    }
    sauter_ligne(fichier);
}

// One block of n lines, the k-th listing the rooms room k leads to. A list
// ends only where a carriage return (or the end) follows a number directly.
// Returns whether the reading may go on.
bool lire_bloc(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t n, T_GENRE genre,
               T_RELEVE& releve) {
    for (std::int32_t k = 0; k < n; ++k) {
        while (!est_fin_de_ligne(fichier))
            if (!lire_passage(fichier, mat, n, k, genre, releve)) return false;
        finir_ligne(fichier, k, genre, releve);
    }
    return true;
}

}  // namespace

void init_matrice(T_MAT_LAB& mat, std::int32_t n) {
    mat.cote = n;
    mat.cellules.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), T_PASSAGE{});
    for (std::int32_t i = 0; i < n; ++i) cellule(mat, i, i).lien = true;
}

void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n, T_RELEVE& releve) {
    if (!essayer_lire_entier(fichier, n)) {
        refuser(releve, T_SORTE_CONSTAT::jeton_non_numerique, LIEU_CONVERSION, fichier.ligne, -1,
                T_GENRE::chatiere);
        return;
    }
    // Checked before any table is sized: no file makes the game allocate without limit.
    if (n < 1 || n > NB_SALLES_MAX) {
        refuser(releve, T_SORTE_CONSTAT::nombre_salles_hors_limites, LIEU_SALLES, fichier.ligne,
                -1, T_GENRE::chatiere, n);
        return;
    }
    sauter_ligne(fichier);
    init_matrice(mat, n);
    while (regarder(fichier) != FIN_ENTREE) {
        if (!lire_bloc(fichier, mat, n, T_GENRE::chatiere, releve) ||
            !lire_bloc(fichier, mat, n, T_GENRE::secret, releve))
            return;
    }
}

void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n) {
    T_RELEVE releve;
    lire_labyrinthe(fichier, mat, n, releve);
    if (releve.refuse) echec_flux(fichier, 106, releve.lieu_refus);
}

void charger_labyrinthe(T_MAT_LAB& mat, std::int32_t& n) {
    T_FLUX fichier;
    std::string nom;
    do {
        ecrire_texte("Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?");
        fin_ligne();
        nom = lire_ligne();
    } while (!fichier_existe(nom) || !ouvrir_fichier(nom, fichier));
    lire_labyrinthe(fichier, mat, n);
    fermer_fichier(fichier);
}

void afficher_matrice(const T_MAT_LAB& mat, std::int32_t n) {
    // A whole row is formatted at once; on a console each cell is still
    // written out as soon as it is formatted.
    const bool par_cellule = sortie_sur_console();
    std::string ligne(static_cast<std::size_t>(n) * LARGEUR_CELLULE_MAX + LARGEUR_PRETE, '\0');
    for (std::int32_t i = 0; i < n; ++i) {
        char* const debut = ligne.data();
        char* fin = debut;
        for (std::int32_t j = 0; j < n; ++j) {
            fin = ecrire_cellule(fin, cellule(mat, i, j));
            if (par_cellule) {
                ecrire_texte(std::string_view(debut, static_cast<std::size_t>(fin - debut)));
                vider_sortie();
                fin = debut;
            }
        }
        ecrire_texte(std::string_view(debut, static_cast<std::size_t>(fin - debut)));
        fin_ligne();
    }
}

void init_marques(std::int32_t n, TTab_Marque& marques) {
    marques.assign(static_cast<std::size_t>(n), false);
}

bool est_relie(const T_PASSAGE& passage) {
    return passage.lien || passage.chatiere != 0 || passage.secret;
}

void marquer_accessibles(const T_MAT_LAB& mat, std::int32_t n, TTab_Marque& marques,
                         std::int32_t depart) {
    // A walk with its own stack: a chain of NB_SALLES_MAX rooms would be too
    // deep for the call stack. A room is marked when first met, so each row
    // is read once, and once every room is marked no row is read any more
    // (in a dense labyrinth, after the first).
    std::vector<std::int32_t> a_explorer{depart};
    auto a_marquer = std::count(marques.begin(), marques.end(), false);
    if (!marques[static_cast<std::size_t>(depart)]) {
        marques[static_cast<std::size_t>(depart)] = true;
        --a_marquer;
    }
    while (!a_explorer.empty() && a_marquer > 0) {
        const std::int32_t salle = a_explorer.back();
        a_explorer.pop_back();
        for (std::int32_t i = 0; i < n; ++i) {
            if (!marques[static_cast<std::size_t>(i)] && est_relie(cellule(mat, salle, i))) {
                marques[static_cast<std::size_t>(i)] = true;
                --a_marquer;
                a_explorer.push_back(i);
            }
        }
    }
}

TDateTime& ouverture(TAB_LAB& piece, std::int32_t salle) {
    const auto place = std::lower_bound(
        piece.ouverture.begin(), piece.ouverture.end(), salle,
        [](const T_OUVERTURE& o, std::int32_t s) { return o.salle < s; });
    return place->moment;
}
