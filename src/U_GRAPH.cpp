#include "U_GRAPH.h"

#include <algorithm>
#include <string>

namespace {

enum class T_GENRE { chatiere, secret };

void declarer(T_MAT_LAB& mat, std::int32_t k, std::int32_t j, T_GENRE genre) {
    T_PASSAGE& passage = cellule(mat, k, j);
    passage.lien = true;
    if (genre == T_GENRE::chatiere)
        passage.chatiere = TAILLE_CHATIERE;
    else
        passage.secret = true;
}

// One block of n lines, the k-th listing the rooms room k leads to. A list
// ends only where a carriage return (or the end) follows a number directly.
void lire_bloc(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t n, T_GENRE genre) {
    for (std::int32_t k = 0; k < n; ++k) {
        while (!est_fin_de_ligne(fichier)) {
            const std::int32_t j = lire_entier(fichier);
            if (j < 0 || j >= n) echec_flux(fichier, 106, LIEU_SALLES);
            declarer(mat, k, j, genre);
        }
        sauter_ligne(fichier);
    }
}

}  // namespace

void init_matrice(T_MAT_LAB& mat, std::int32_t n) {
    mat.cote = n;
    mat.cellules.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), T_PASSAGE{});
    for (std::int32_t i = 0; i < n; ++i) cellule(mat, i, i).lien = true;
}

void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n) {
    n = lire_entier(fichier);
    // Checked before any table is sized: no file makes the game allocate without limit.
    if (n < 1 || n > NB_SALLES_MAX) echec_flux(fichier, 106, LIEU_SALLES);
    sauter_ligne(fichier);
    init_matrice(mat, n);
    while (regarder(fichier) != FIN_ENTREE) {
        lire_bloc(fichier, mat, n, T_GENRE::chatiere);
        lire_bloc(fichier, mat, n, T_GENRE::secret);
    }
}

void charger_labyrinthe(T_MAT_LAB& mat, std::int32_t& n) {
    std::string nom;
    do {
        ecrire_texte("Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?");
        fin_ligne();
        nom = lire_ligne();
    } while (!fichier_existe(nom));
    T_FLUX fichier = ouvrir_fichier(nom);
    lire_labyrinthe(fichier, mat, n);
    fermer_fichier(fichier);
}

void afficher_matrice(const T_MAT_LAB& mat, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            const T_PASSAGE& passage = cellule(mat, i, j);
            ecrire_texte("(");
            ecrire_booleen(passage.lien);
            ecrire_texte(" ");
            ecrire_entier(passage.chatiere);
            ecrire_texte(" ");
            ecrire_booleen(passage.secret);
            ecrire_texte(") ");
            vider_sortie();
        }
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
    // is read once.
    std::vector<std::int32_t> a_explorer{depart};
    marques[static_cast<std::size_t>(depart)] = true;
    while (!a_explorer.empty()) {
        const std::int32_t salle = a_explorer.back();
        a_explorer.pop_back();
        for (std::int32_t i = 0; i < n; ++i) {
            if (!marques[static_cast<std::size_t>(i)] && est_relie(cellule(mat, salle, i))) {
                marques[static_cast<std::size_t>(i)] = true;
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
