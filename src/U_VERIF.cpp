#include "U_VERIF.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#include "U_NOMS.h"
#include "U_OPTIONS.h"
#include "systeme.h"

namespace {

void ecrire_nombre(T_SORTIE_TEXTE& sortie, std::int64_t valeur) {
    char texte[24];
    const char* fin = std::to_chars(texte, texte + sizeof texte, valeur).ptr;
    ecrire(sortie, std::string_view(texte, static_cast<std::size_t>(fin - texte)));
}

// A piece of an arrow's text, copied whole (its N bytes) and counted for
// its taille: a copy of a fixed size costs a few instructions.
template <std::size_t N>
struct T_MORCEAU {
    std::array<char, N> octets{};
    std::size_t taille = 0;
};

template <std::size_t N>
constexpr T_MORCEAU<N> morceau_de(std::string_view texte) {
    T_MORCEAU<N> morceau;
    for (const char c : texte) morceau.octets[morceau.taille++] = c;
    return morceau;
}

template <std::size_t N>
char* poser(char* place, const T_MORCEAU<N>& morceau) {
    std::memcpy(place, morceau.octets.data(), N);
    return place + morceau.taille;
}

// Room numbers have at most 4 digits (NB_SALLES_MAX rooms, from 0), and the
// start of an arrow, "  " i " -> ", at most 10 bytes.
using T_MORCEAU_COURT = T_MORCEAU<16>;
// The ends of an arrow, as the graph draws a flap and a secret passage.
constexpr auto FIN_CHATIERE = morceau_de<32>(";\n");
constexpr auto FIN_SECRET = morceau_de<32>(" [style=dashed, color=red];\n");

// The room an arrow's pieces take at the end of the output's block, with
// the two arrows of a cell, each piece copied whole.
constexpr std::size_t PLACE_FLECHES =
    2 * (2 * sizeof(T_MORCEAU_COURT::octets) + FIN_SECRET.octets.size());

// Where the arrows go: the room at the end of the output's block, and the
// last place where an arrow still fits. Kept here, not read again in the
// output for each of the 10^8 arrows of a dense labyrinth.
struct T_PLACE_FLECHES {
    char* place;
    const char* limite;
};

T_PLACE_FLECHES prendre_place(T_SORTIE_TEXTE& sortie) {
    char* const place = place_libre(sortie, PLACE_FLECHES);
    return {place, fin_du_bloc(sortie) - PLACE_FLECHES};
}

T_MORCEAU_COURT texte_numero(std::string_view avant, std::int32_t numero, std::string_view apres) {
    T_MORCEAU_COURT morceau = morceau_de<16>(avant);
    char* debut = morceau.octets.data() + morceau.taille;
    char* fin = std::to_chars(debut, morceau.octets.data() + morceau.octets.size(), numero).ptr;
    morceau.taille += static_cast<std::size_t>(fin - debut);
    for (const char c : apres) morceau.octets[morceau.taille++] = c;
    return morceau;
}

// The passages leaving room i, in the order of the rooms they lead to: a
// dense labyrinth has 10^8 of them, each the row's own start, the number of
// the room it leads to and its end, copied.
void ecrire_fleches(T_SORTIE_TEXTE& sortie, const std::vector<T_MORCEAU_COURT>& numeros,
                    const T_MAT_LAB& mat, std::int32_t i, const T_MOT* vers_dessinees) {
    const T_MORCEAU_COURT debut = texte_numero("  ", i, " -> ");
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, i);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, i);
    T_PLACE_FLECHES fleches = prendre_place(sortie);
    for (std::size_t m = 0; m < mat.mots_par_ligne; ++m) {
        for (T_MOT mot = (chatieres[m] | secrets[m]) & vers_dessinees[m]; mot != 0;
             mot &= mot - 1) {
            const T_MOT bit = mot & (~mot + 1);
            const T_MORCEAU_COURT& vers =
                numeros[static_cast<std::size_t>(colonne_de(m, std::countr_zero(mot)))];
            if (fleches.place > fleches.limite) {
                marquer_ecrit(sortie, fleches.place);
                fleches = prendre_place(sortie);
            }
            if ((chatieres[m] & bit) != 0)
                fleches.place = poser(poser(poser(fleches.place, debut), vers), FIN_CHATIERE);
            if ((secrets[m] & bit) != 0)
                fleches.place = poser(poser(poser(fleches.place, debut), vers), FIN_SECRET);
        }
    }
    marquer_ecrit(sortie, fleches.place);
}

// How the picture draws a room: room 0 apart, as it always was; a room
// without exit by its shape and one out of reach by its colour, so that a
// room can show both.
std::string attributs_de_salle(const T_DESSIN& dessin, std::int32_t salle) {
    if (salle == 0) return " [shape=doublecircle];\n";
    const auto k = static_cast<std::size_t>(salle);
    std::string attributs;
    if (k < dessin.sans_issue.size() && dessin.sans_issue[k]) attributs = "shape=octagon";
    if (k < dessin.inaccessibles.size() && dessin.inaccessibles[k])
        attributs += std::string(attributs.empty() ? "" : ", ") + "style=filled, fillcolor=gray";
    return attributs.empty() ? ";\n" : " [" + attributs + "];\n";
}

// True when the picture draws the room: every room, unless it names some.
bool est_dessinee(const T_DESSIN& dessin, std::int32_t salle) {
    return dessin.dessinees.empty() || dessin.dessinees[static_cast<std::size_t>(salle)];
}

}   // namespace

bool dire_echec(T_SORTIE_TEXTE& erreurs, const std::string& nom, const std::string& raison) {
    ecrire(erreurs, ligne_d_echec(VERIFICATEUR, nom_affiche(nom) + ": " + raison));
    return false;
}

std::int64_t ecrire_en_ordre(T_SORTIE_TEXTE& sortie, T_CONSTATS& constats) {
    ranger_constats(constats);
    for (const T_CONSTAT_ECRIT& constat : constats) ecrire(sortie, constat.texte);
    return static_cast<std::int64_t>(constats.size());
}

std::int64_t ecrire_constats(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu) {
    T_CONSTATS constats;
    relever_constats(constats, nom, lu);
    return ecrire_en_ordre(sortie, constats);
}

T_RESUME resumer(const T_LABY_LU& lu) {
    T_RESUME resume;
    resume.salles = lu.mat.cote;
    if (lu.mat.cote == 0) return resume;
    const T_BILAN& bilan = lu.bilan;
    resume.chatieres = bilan.chatieres;
    resume.secrets = bilan.secrets;
    for (std::size_t k = 0; k < bilan.atteintes.size(); ++k) {
        resume.quittees_en_secret += !bilan.issue_chatiere[k] && bilan.issue_secrete[k];
        resume.atteintes_en_secret += bilan.atteintes[k] && !bilan.par_chatieres[k];
    }
    return resume;
}

void ecrire_resume(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_RESUME& resume,
                   std::int64_t nb_constats) {
    const std::string prefixe = nom_affiche(nom) + ": ";
    const std::string verdict =
        nb_constats == 0 ? "aucun constat" : compte(nb_constats, "constat", "constats");
    if (resume.salles == 0)
        return ecrire(sortie, prefixe + "labyrinthe illisible, " + verdict + "\n");
    ecrire(sortie, prefixe + compte(resume.salles, "salle", "salles") + ", " +
                       compte(resume.chatieres, "chatière", "chatières") + ", " +
                       compte(resume.secrets, "passage secret", "passages secrets") + ", " +
                       verdict + "\n");
    ecrire(sortie, prefixe + compte(resume.quittees_en_secret, "salle quittée", "salles quittées") +
                       " seulement par un passage secret, " +
                       compte(resume.atteintes_en_secret, "salle atteinte", "salles atteintes") +
                       " seulement grâce aux passages secrets\n");
}

void ecrire_resume(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu,
                   std::int64_t nb_constats) {
    ecrire_resume(sortie, nom, resumer(lu), nb_constats);
}

T_DESSIN dessin_du_labyrinthe(const T_LABY_LU& lu) {
    T_DESSIN dessin;
    dessin.inaccessibles.resize(lu.bilan.atteintes.size());
    dessin.sans_issue.resize(lu.bilan.atteintes.size());
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(lu.bilan.atteintes.size()); ++k) {
        const auto i = static_cast<std::size_t>(k);
        dessin.inaccessibles[i] = !lu.bilan.atteintes[i];
        dessin.sans_issue[i] = salle_sans_issue(lu, k);
    }
    return dessin;
}

void ecrire_graphe_dot(T_SORTIE_TEXTE& sortie, const T_MAT_LAB& mat, const T_DESSIN& dessin) {
    ecrire(sortie,
           "digraph labyrinthe {\n"
           "  label=\"chatières : traits pleins ; passages secrets : tirets ; départ : salle 0\";\n"
           "  node [shape=circle];\n");
    // The words of the rooms drawn, which the arrows are masked with.
    std::vector<T_MOT> dessinees(mat.mots_par_ligne, dessin.dessinees.empty() ? ~T_MOT{0} : 0);
    for (std::int32_t k = 0; k < mat.cote; ++k) {
        if (!est_dessinee(dessin, k)) continue;
        poser_bit(dessinees.data(), k);
        ecrire(sortie, "  ");
        ecrire_nombre(sortie, k);
        ecrire(sortie, attributs_de_salle(dessin, k));
    }
    // The text of every room number, made once.
    std::vector<T_MORCEAU_COURT> numeros;
    numeros.reserve(static_cast<std::size_t>(mat.cote));
    for (std::int32_t k = 0; k < mat.cote; ++k) numeros.push_back(texte_numero("", k, ""));
    for (std::int32_t i = 0; i < mat.cote; ++i)
        if (est_dessinee(dessin, i)) ecrire_fleches(sortie, numeros, mat, i, dessinees.data());
    ecrire(sortie, "}\n");
}
