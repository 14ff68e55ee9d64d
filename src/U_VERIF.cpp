#include "U_VERIF.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <tuple>

#include "U_NOMS.h"
#include "systeme.h"

namespace {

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
            return "saut de ligne sans retour chariot : il ne termine pas " +
                   (constat.salle < 0 ? std::string("la ligne du nombre de salles")
                                      : liste(constat));
        case T_SORTE_CONSTAT::zero_en_fin:
            return "rien que des blancs jusqu'à la fin du fichier : un 0 est lu, " +
                   passage(constat.genre) + " de la salle " + std::to_string(constat.salle) +
                   " vers la salle 0";
        case T_SORTE_CONSTAT::retour_chariot_seul:
            return "retour chariot sans saut de ligne : la suite de la ligne est ignorée";
        case T_SORTE_CONSTAT::mots_apres_nombre:
            return "mots après le nombre de salles : le jeu les ignore";
        case T_SORTE_CONSTAT::jeton_coupe:
            return "mot de plus de " + std::to_string(LONGUEUR_JETON_MAX) +
                   " caractères : le jeu le coupe, et sa suite compte comme un autre nombre";
        case T_SORTE_CONSTAT::nombre_hexadecimal:
            return constat.salle < 0
                       ? "nombre de salles écrit en hexadécimal : le jeu le lit comme " +
                             std::to_string(constat.valeur)
                       : "nombre écrit en hexadécimal dans " + liste(constat) +
                             " : le jeu le lit comme la salle " + std::to_string(constat.valeur);
        case T_SORTE_CONSTAT::code_26_avant_la_fin:
            return "code 26 (Ctrl-Z) avant la fin du fichier : le jeu ne lit rien de ce qui le suit";
        case T_SORTE_CONSTAT::marque_d_ordre:
            return "marque d'ordre des octets UTF-8 en tête du fichier" + std::string(REFUS);
        case T_SORTE_CONSTAT::texte_utf16:
            return "texte en UTF-16 (marque d'ordre des octets en tête du fichier)" +
                   std::string(REFUS);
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

// The checker's own mending of the file, as the author types it. Standard
// input cannot be mended where it stands: it is saved to a file first.
std::string correction_conseillee(const std::string& nom) {
    return std::string(VERIFICATEUR) + " --corriger SORTIE " +
           (nom == NOM_ENTREE_STANDARD ? std::string("FICHIER") : nom_pour_la_commande(nom));
}

// What the author of standard input is told first: to save it.
std::string_view avant_le_conseil(const std::string& nom, std::string_view pour_un_fichier) {
    return nom == NOM_ENTREE_STANDARD ? "enregistrez-le dans un fichier, puis, pour le convertir : "
                                      : pour_un_fichier;
}

// The commands that convert a file's Unix line ends safely; cmd.exe has no
// sed, and there the checker's is the one command.
std::string conversion_conseillee(const std::string& nom) {
    std::string conseil(avant_le_conseil(nom, "pour convertir le fichier : "));
    if (!commandes_pour_cmd())
        conseil += "sed -i 's/\\r*$/\\r/' " +
                   (nom == NOM_ENTREE_STANDARD ? std::string("FICHIER") : nom_pour_le_shell(nom)) +
                   ", ou ";
    return conseil + correction_conseillee(nom);
}

// A file saved with Unix line ends has the trap on every line: one line
// says so, with the commands that convert it safely, even with mixed ends.
std::string texte_fins_unix(const std::string& nom, const T_SORTE_RELEVEE& sorte) {
    const std::string ligne = std::to_string(sorte.lignes.premiere);
    return "fin de ligne Unix sur " + nombre(sorte.lignes.nombre, "ligne", "lignes") +
           ", dès la ligne " + ligne +
           " : un saut de ligne sans retour chariot ne termine pas une liste ; " +
           conversion_conseillee(nom);
}

// What the author of a UTF-16 text can do: save it as the game reads it,
// or have the checker write it so.
std::string conseil_utf16(const std::string& nom) {
    return " ; enregistrez-le en UTF-8 sans marque d'ordre des octets ou en ANSI, ou" +
           std::string(nom == NOM_ENTREE_STANDARD ? " " : "") +
           std::string(avant_le_conseil(nom, ", pour le convertir : ")) +
           correction_conseillee(nom);
}

// The report's line for one kind of finding, at its first line.
std::string ligne_de_constat(const std::string& nom, const T_SORTE_RELEVEE& sorte, std::int32_t n) {
    if (sorte.premier.sorte == T_SORTE_CONSTAT::saut_de_ligne_seul && sorte.lignes.nombre > 1)
        return nom_affiche(nom) + ":" + std::to_string(sorte.lignes.premiere) + ": " +
               texte_fins_unix(nom, sorte) + "\n";
    if (sorte.premier.sorte == T_SORTE_CONSTAT::texte_utf16)
        return ligne_de_rapport(nom, sorte.lignes,
                                texte_constat(sorte.premier, n) + conseil_utf16(nom));
    return ligne_de_rapport(nom, sorte.lignes, texte_constat(sorte.premier, n));
}

// Where a finding on a room stands among those of the reading at the same
// place: at the start of the room's list, before what the list holds.
constexpr int RANG_SALLE = 0;
constexpr int RANG_LECTURE = 1;
constexpr int RANG_CONVERSION = 2;

// A finding on a room, told at the line where its list of flaps begins.
T_CONSTAT_ECRIT constat_de_salle(const std::string& nom, const T_LABY_LU& lu, std::int32_t salle,
                                 std::string_view texte) {
    const std::vector<std::int64_t>& lignes = lu.releve.lignes_des_salles;
    const auto k = static_cast<std::size_t>(salle);
    const std::int64_t ligne = k < lignes.size() ? lignes[k] : 0;
    const std::string lieu = ligne == 0 ? ": " : ":" + std::to_string(ligne) + ": ";
    return {ligne, 1, RANG_SALLE,
            nom_affiche(nom) + lieu + "salle " + std::to_string(salle) + std::string(texte) + "\n"};
}

// The kinds of finding the reading met, in the order of their first line.
std::vector<const T_SORTE_RELEVEE*> sortes_relevees(const T_RELEVE& releve) {
    std::vector<const T_SORTE_RELEVEE*> sortes;
    for (const T_SORTE_RELEVEE& sorte : releve.sortes)
        if (sorte.lignes.nombre > 0) sortes.push_back(&sorte);
    std::stable_sort(sortes.begin(), sortes.end(), [](const auto* a, const auto* b) {
        return a->lignes.premiere < b->lignes.premiere;
    });
    return sortes;
}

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

}   // namespace

bool lire_labyrinthe_nomme(const std::string& nom, T_LABY_LU& lu, int& numero, bool converti) {
    if (nom == NOM_ENTREE_STANDARD)
        return lire_labyrinthe_ouvert(DESCRIPTEUR_ENTREE, lu, numero, converti);
    const int descripteur = ouvrir_en_lecture(nom, numero);
    if (descripteur < 0) return false;
    const bool lisible = lire_labyrinthe_ouvert(descripteur, lu, numero, converti);
    // Read to its end: nothing is lost if the close fails.
    fermer_descripteur(descripteur);
    return lisible;
}

bool lire_labyrinthe_ouvert(int descripteur, T_LABY_LU& lu, int& numero, bool converti) {
    T_FLUX flux;
    // Read in blocks: whatever it holds, memory does not grow with it.
    flux.descripteur = descripteur;
    flux.tampon.resize(TAILLE_BLOC_FICHIER + 1);
    flux.erreur_fatale = false;
    flux.conversion.active = converti;
    lu.releve.detaille = true;
    lire_labyrinthe(flux, lu.mat, lu.n, lu.releve);
    // Read converted, the file only tells what the conversion leaves: the
    // walks of the bilan, on a huge labyrinth, would be done twice for nothing.
    if (!converti) lu.bilan = faire_bilan(lu.mat);
    numero = flux.erreur;
    return numero == 0;
}

T_LABY_LU lire_labyrinthe_du_flux(T_FLUX& flux) {
    T_LABY_LU lu;
    lu.releve.detaille = true;
    flux.erreur_fatale = false;
    lire_labyrinthe(flux, lu.mat, lu.n, lu.releve);
    lu.bilan = faire_bilan(lu.mat);
    return lu;
}

T_LABY_LU lire_labyrinthe_en_memoire(std::string_view octets) {
    T_FLUX flux = flux_de_texte(octets, false);
    return lire_labyrinthe_du_flux(flux);
}

std::string ligne_de_rapport(const std::string& nom, const T_LIGNES& lignes,
                             std::string_view texte) {
    std::string ligne =
        nom_affiche(nom) + ":" + std::to_string(lignes.premiere) + ": " + std::string(texte);
    if (lignes.nombre > 1) ligne += " (" + std::to_string(lignes.nombre) + " lignes en tout)";
    return ligne + "\n";
}

bool dire_echec(T_SORTIE_TEXTE& erreurs, const std::string& nom, const std::string& raison) {
    ecrire(erreurs, ligne_d_echec(VERIFICATEUR, nom_affiche(nom) + ": " + raison));
    return false;
}

void relever_constats(T_CONSTATS& constats, const std::string& nom, const T_LABY_LU& lu) {
    for (const T_SORTE_RELEVEE* sorte : sortes_relevees(lu.releve))
        constats.push_back({sorte->lignes.premiere, sorte->premier.colonne, RANG_LECTURE,
                            ligne_de_constat(nom, *sorte, lu.n)});
    if (lu.mat.cote == 0) return;
    for (std::int32_t k = 0; k < lu.mat.cote; ++k) {
        if (!lu.bilan.atteintes[static_cast<std::size_t>(k)])
            constats.push_back(constat_de_salle(nom, lu, k, " inaccessible depuis la salle 0"));
    }
    for (std::int32_t k = 0; k < lu.mat.cote; ++k) {
        if (salle_sans_issue(lu, k))
            constats.push_back(
                constat_de_salle(nom, lu, k,
                                 " sans issue : ni chatière ni passage secret n'en sort"));
    }
}

std::int64_t ecrire_en_ordre(T_SORTIE_TEXTE& sortie, T_CONSTATS& constats) {
    // Those of no line come last, in the order they were noted.
    const auto cle = [](const T_CONSTAT_ECRIT& c) {
        return std::tuple(c.ligne == 0, c.ligne, c.colonne, c.rang);
    };
    std::stable_sort(constats.begin(), constats.end(),
                     [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
    for (const T_CONSTAT_ECRIT& constat : constats) ecrire(sortie, constat.texte);
    return static_cast<std::int64_t>(constats.size());
}

std::int64_t ecrire_constats(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu) {
    T_CONSTATS constats;
    relever_constats(constats, nom, lu);
    return ecrire_en_ordre(sortie, constats);
}

bool salle_sans_issue(const T_LABY_LU& lu, std::int32_t salle) {
    // In a labyrinth of one room there is nowhere to go: that is no fault.
    const auto k = static_cast<std::size_t>(salle);
    return lu.mat.cote >= 2 && !lu.bilan.issue_chatiere[k] && !lu.bilan.issue_secrete[k];
}

bool fins_de_ligne_unix(const T_RELEVE& releve) {
    return releve.sortes[static_cast<std::size_t>(T_SORTE_CONSTAT::saut_de_ligne_seul)]
               .lignes.nombre > 1;
}

void relever_constats_apres_conversion(T_CONSTATS& constats, const std::string& nom,
                                       const T_RELEVE& tel_quel, const T_RELEVE& converti,
                                       std::int32_t n) {
    for (const T_SORTE_RELEVEE* sorte : sortes_relevees(converti)) {
        const std::string texte = texte_constat(sorte->premier, n);
        const T_SORTE_RELEVEE& avant =
            tel_quel.sortes[static_cast<std::size_t>(sorte->premier.sorte)];
        if (avant.lignes.premiere == sorte->lignes.premiere &&
            avant.lignes.nombre == sorte->lignes.nombre && texte_constat(avant.premier, n) == texte)
            continue;   // the file as it is already shows it
        constats.push_back({sorte->lignes.premiere, sorte->premier.colonne, RANG_CONVERSION,
                            ligne_de_rapport(nom, sorte->lignes, "après conversion : " + texte)});
    }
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
        nb_constats == 0 ? "aucun constat" : nombre(nb_constats, "constat", "constats");
    if (resume.salles == 0)
        return ecrire(sortie, prefixe + "labyrinthe illisible, " + verdict + "\n");
    ecrire(sortie, prefixe + nombre(resume.salles, "salle", "salles") + ", " +
                       nombre(resume.chatieres, "chatière", "chatières") + ", " +
                       nombre(resume.secrets, "passage secret", "passages secrets") + ", " +
                       verdict + "\n");
    ecrire(sortie, prefixe + nombre(resume.quittees_en_secret, "salle quittée", "salles quittées") +
                       " seulement par un passage secret, " +
                       nombre(resume.atteintes_en_secret, "salle atteinte", "salles atteintes") +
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
        if (!dessin.dessinees.empty() && !dessin.dessinees[static_cast<std::size_t>(k)]) continue;
        if (!dessin.dessinees.empty()) poser_bit(dessinees.data(), k);
        ecrire(sortie, "  ");
        ecrire_nombre(sortie, k);
        ecrire(sortie, attributs_de_salle(dessin, k));
    }
    // The text of every room number, made once.
    std::vector<T_MORCEAU_COURT> numeros;
    numeros.reserve(static_cast<std::size_t>(mat.cote));
    for (std::int32_t k = 0; k < mat.cote; ++k) numeros.push_back(texte_numero("", k, ""));
    for (std::int32_t i = 0; i < mat.cote; ++i)
        if (dessin.dessinees.empty() || dessin.dessinees[static_cast<std::size_t>(i)])
            ecrire_fleches(sortie, numeros, mat, i, dessinees.data());
    ecrire(sortie, "}\n");
}
