#include "U_VERIF.h"

#include <cerrno>
#include <utility>

#include "systeme.h"

namespace {

// Bytes asked of the file at each read.
constexpr std::size_t TAILLE_BLOC_LECTURE = 1 << 16;

std::string nombre(std::int64_t valeur, std::string_view singulier, std::string_view pluriel) {
    return std::to_string(valeur) + " " + std::string(valeur > 1 ? pluriel : singulier);
}

std::string liste(const T_CONSTAT& constat) {
    return std::string(constat.genre == T_GENRE::chatiere ? "la liste des chatières"
                                                           : "la liste des passages secrets") +
           " de la salle " + std::to_string(constat.salle);
}

std::string passage(T_GENRE genre) {
    return genre == T_GENRE::chatiere ? "une chatière" : "un passage secret";
}

constexpr std::string_view REFUS = " : le jeu refuse ce fichier";

std::string texte_constat(const T_CONSTAT& constat, std::int32_t n) {
    switch (constat.sorte) {
        case T_SORTE_CONSTAT::liste_continuee:
            return "un blanc précède la fin de ligne : " + liste(constat) +
                   " continue sur la ligne suivante";
        case T_SORTE_CONSTAT::saut_de_ligne_seul:
            return "saut de ligne sans retour chariot : il ne termine pas " + liste(constat);
        case T_SORTE_CONSTAT::zero_en_fin:
            return "rien que des blancs jusqu'à la fin du fichier : un 0 est lu, " +
                   passage(constat.genre) + " de la salle " + std::to_string(constat.salle) +
                   " vers la salle 0";
        case T_SORTE_CONSTAT::retour_chariot_seul:
            return "retour chariot sans saut de ligne : la suite de la ligne est ignorée";
        case T_SORTE_CONSTAT::salle_hors_limites:
            return "salle " + std::to_string(constat.valeur) + " hors du labyrinthe (0 à " +
                   std::to_string(n - 1) + ") dans " + liste(constat) + std::string(REFUS);
        case T_SORTE_CONSTAT::nombre_salles_hors_limites:
            return "nombre de salles " + std::to_string(constat.valeur) + " hors limites (1 à " +
                   std::to_string(NB_SALLES_MAX) + ")" + std::string(REFUS);
        case T_SORTE_CONSTAT::jeton_non_numerique:
            return "mot qui n'est pas un nombre entier " +
                   (constat.salle < 0 ? std::string("à la place du nombre de salles")
                                      : "dans " + liste(constat)) +
                   std::string(REFUS);
    }
    return {};
}

// Rooms reached from room 0 along the flaps alone. The matrix is given up
// to it: it keeps only its flaps, so that a large labyrinth is never held twice.
TTab_Marque accessibles_par_chatieres(T_MAT_LAB mat) {
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        for (std::int32_t j = 0; j < mat.cote; ++j) {
            T_PASSAGE& p = cellule(mat, i, j);
            p.lien = i == j;
            p.secret = false;
        }
    }
    TTab_Marque marques;
    init_marques(mat.cote, marques);
    if (mat.cote > 0) marquer_accessibles(mat, mat.cote, marques, 0);
    return marques;
}

bool sort_par(const T_MAT_LAB& mat, std::int32_t salle, T_GENRE genre) {
    for (std::int32_t j = 0; j < mat.cote; ++j) {
        const T_PASSAGE& p = cellule(mat, salle, j);
        if (j != salle && (genre == T_GENRE::chatiere ? p.chatiere != 0 : p.secret)) return true;
    }
    return false;
}

std::string resume(const std::string& nom, T_MAT_LAB mat, int nb_constats) {
    std::int64_t chatieres = 0;
    std::int64_t secrets = 0;
    for (const T_PASSAGE& p : mat.cellules) {
        chatieres += p.chatiere != 0;
        secrets += p.secret;
    }
    std::int64_t quittees_en_secret = 0;
    std::int64_t atteintes_en_secret = 0;
    TTab_Marque toutes;
    init_marques(mat.cote, toutes);
    if (mat.cote > 0) marquer_accessibles(mat, mat.cote, toutes, 0);
    for (std::int32_t k = 0; k < mat.cote; ++k)
        quittees_en_secret +=
            !sort_par(mat, k, T_GENRE::chatiere) && sort_par(mat, k, T_GENRE::secret);
    const std::int32_t cote = mat.cote;
    const TTab_Marque par_chatieres = accessibles_par_chatieres(std::move(mat));
    for (std::size_t k = 0; k < static_cast<std::size_t>(cote); ++k)
        atteintes_en_secret += toutes[k] && !par_chatieres[k];
    const std::string verdict =
        nb_constats == 0 ? "aucun constat" : nombre(nb_constats, "constat", "constats");
    if (cote == 0) return nom + ": labyrinthe illisible, " + verdict + "\n";
    return nom + ": " + nombre(cote, "salle", "salles") + ", " +
           nombre(chatieres, "chatière", "chatières") + ", " +
           nombre(secrets, "passage secret", "passages secrets") + ", " + verdict + "\n" + nom +
           ": " + nombre(quittees_en_secret, "salle quittée", "salles quittées") +
           " seulement par un passage secret, " +
           nombre(atteintes_en_secret, "salle atteinte", "salles atteintes") +
           " seulement grâce aux passages secrets\n";
}

}  // namespace

bool lire_fichier(const std::string& nom, std::string& octets, int& numero) {
    const int descripteur = ouvrir_en_lecture(nom, numero);
    if (descripteur < 0) return false;
    std::vector<char> bloc(TAILLE_BLOC_LECTURE);
    octets.clear();
    long lus = 0;
    while ((lus = lire_descripteur(descripteur, bloc.data(), bloc.size(), numero)) > 0)
        octets.append(bloc.data(), static_cast<std::size_t>(lus));
    fermer_descripteur(descripteur);
    return lus == 0;
}

std::string raison_illisible(int numero) {
    switch (numero) {
        case 0: return "ce n'est pas un fichier ordinaire (un dossier, un tube, un périphérique)";
        case ENOENT: return "fichier introuvable";
        case EACCES: case EPERM: return "lecture refusée";
        default: return "lecture impossible (erreur système " + std::to_string(numero) + ")";
    }
}

T_LABY_LU lire_octets(std::string_view octets) {
    T_LABY_LU lu;
    lu.releve.detaille = true;
    T_FLUX flux = flux_de_texte(octets, false);
    lire_labyrinthe(flux, lu.mat, lu.n, lu.releve);
    return lu;
}

std::vector<std::int32_t> salles_inaccessibles(const T_MAT_LAB& mat) {
    std::vector<std::int32_t> salles;
    if (mat.cote == 0) return salles;
    TTab_Marque marques;
    init_marques(mat.cote, marques);
    marquer_accessibles(mat, mat.cote, marques, 0);
    for (std::int32_t k = 0; k < mat.cote; ++k)
        if (!marques[static_cast<std::size_t>(k)]) salles.push_back(k);
    return salles;
}

std::vector<std::int32_t> salles_sans_issue(const T_MAT_LAB& mat) {
    std::vector<std::int32_t> salles;
    // In a labyrinth of one room there is nowhere to go: that is no fault.
    if (mat.cote < 2) return salles;
    for (std::int32_t k = 0; k < mat.cote; ++k)
        if (!sort_par(mat, k, T_GENRE::chatiere) && !sort_par(mat, k, T_GENRE::secret))
            salles.push_back(k);
    return salles;
}

std::string constats(const std::string& nom, const T_LABY_LU& lu, int& nb_constats) {
    std::string texte;
    nb_constats = 0;
    for (const T_CONSTAT& constat : lu.releve.constats) {
        texte += nom + ":" + std::to_string(constat.ligne) + ": " + texte_constat(constat, lu.n) +
                 "\n";
        ++nb_constats;
    }
    for (const std::int32_t salle : salles_inaccessibles(lu.mat)) {
        texte += nom + ": salle " + std::to_string(salle) + " inaccessible depuis la salle 0\n";
        ++nb_constats;
    }
    for (const std::int32_t salle : salles_sans_issue(lu.mat)) {
        texte += nom + ": salle " + std::to_string(salle) +
                 " sans issue : ni chatière ni passage secret n'en sort\n";
        ++nb_constats;
    }
    return texte;
}

std::string rapport(const std::string& nom, T_LABY_LU lu, int& nb_constats) {
    std::string texte = constats(nom, lu, nb_constats);
    return texte + resume(nom, std::move(lu.mat), nb_constats);
}

std::string graphe_dot(const T_MAT_LAB& mat) {
    std::string texte =
        "digraph labyrinthe {\n"
        "  label=\"chatières : traits pleins ; passages secrets : tirets ; départ : salle 0\";\n"
        "  node [shape=circle];\n";
    for (std::int32_t k = 0; k < mat.cote; ++k)
        texte += "  " + std::to_string(k) + (k == 0 ? " [shape=doublecircle];\n" : ";\n");
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        for (std::int32_t j = 0; j < mat.cote; ++j) {
            const T_PASSAGE& p = cellule(mat, i, j);
            const std::string fleche = "  " + std::to_string(i) + " -> " + std::to_string(j);
            if (p.chatiere != 0) texte += fleche + ";\n";
            if (p.secret) texte += fleche + " [style=dashed, color=red];\n";
        }
    }
    return texte + "}\n";
}
