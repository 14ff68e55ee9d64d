#include "U_VERIF.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>

#include "U_NOMS.h"
#include "systeme.h"

namespace {

// Bytes gathered before each write of an output.
constexpr std::size_t TAILLE_BLOC_ECRIT = 1 << 16;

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

// The commands that convert a file's Unix line ends safely. Standard input
// cannot be converted where it stands: it is saved to a file first.
std::string conversion_conseillee(const std::string& nom) {
    const bool entree = nom == NOM_ENTREE_STANDARD;
    const std::string fichier = entree ? "FICHIER" : nom_pour_le_shell(nom);
    return std::string(entree ? "enregistrez-le dans un fichier, puis, pour le convertir : "
                              : "pour convertir le fichier : ") +
           "sed -i 's/\\r*$/\\r/' " + fichier + ", ou verifier_labyrinthe --corriger SORTIE " +
           fichier;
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

// The report's line for one kind of finding, at its first line.
std::string ligne_de_constat(const std::string& nom, const T_SORTE_RELEVEE& sorte, std::int32_t n) {
    if (sorte.premier.sorte == T_SORTE_CONSTAT::saut_de_ligne_seul && sorte.lignes.nombre > 1)
        return nom_affiche(nom) + ":" + std::to_string(sorte.lignes.premiere) + ": " +
               texte_fins_unix(nom, sorte) + "\n";
    return ligne_de_rapport(nom, sorte.lignes, texte_constat(sorte.premier, n));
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

// The words of the rows that hold a passage, copied one after the other,
// row after row: the walks from room 0 then read those rather than jump
// through the planes, a cache miss for each word. A sparse labyrinth has a
// few per row; the copy stops at this many (1 MB beside the planes' 25),
// and the rows it leaves out are read in the planes.
constexpr std::size_t MOTS_COPIES_MAX = 1 << 15;

struct T_MOT_PLEIN {
    std::size_t m = 0;   // its place in the row
    T_MOT chatieres = 0;
    T_MOT secrets = 0;
};

struct T_COPIE {
    std::vector<T_MOT_PLEIN> mots;
    std::vector<std::size_t> debuts;   // row i's words run from debuts[i] to debuts[i + 1]
    std::int32_t rangees = 0;          // the rows copied, from row 0 on
};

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
T_COPIE compter(const T_MAT_LAB& mat, T_BILAN& bilan) {
    T_COPIE copie;
    copie.debuts.push_back(0);
    copie.mots.reserve(std::min(MOTS_COPIES_MAX + mat.mots_par_ligne,
                                mat.mots_par_ligne * static_cast<std::size_t>(mat.cote)));
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        const bool copiee = copie.rangees == i;
        compter_rangee(bilan, mat, i, copiee ? &copie.mots : nullptr);
        if (!copiee) continue;
        if (copie.mots.size() > MOTS_COPIES_MAX) {
            // This row and the next are read in the planes.
            copie.mots.resize(copie.debuts.back());
            continue;
        }
        copie.debuts.push_back(copie.mots.size());
        ++copie.rangees;
    }
    return copie;
}

// One walk from room 0, as marquer_accessibles walks, along the flaps, and
// along the secret passages too when par_secrets.
struct T_MARCHE {
    const T_COPIE& copie;
    bool par_secrets;
    TTab_Marque marques;
    std::vector<T_MOT> atteintes;   // the same marks, a bit per room
    std::vector<std::int32_t> a_explorer;
    std::int64_t a_marquer = 0;
};

// Marks the rooms of the word that the walk has not met yet, to be walked
// from in their turn.
void atteindre(T_MARCHE& marche, const T_MOT_PLEIN& mot) {
    T_MOT nouvelles =
        (mot.chatieres | (marche.par_secrets ? mot.secrets : 0)) & ~marche.atteintes[mot.m];
    marche.atteintes[mot.m] |= nouvelles;
    for (; nouvelles != 0; nouvelles &= nouvelles - 1) {
        const std::int32_t j = colonne_de(mot.m, std::countr_zero(nouvelles));
        marche.marques[static_cast<std::size_t>(j)] = true;
        marche.a_explorer.push_back(j);
        --marche.a_marquer;
    }
}

// The passages leaving salle: from the copy when it holds the room's row.
void partir_de(T_MARCHE& marche, const T_MAT_LAB& mat, std::int32_t salle) {
    const T_COPIE& copie = marche.copie;
    if (salle < copie.rangees) {
        for (std::size_t k = copie.debuts[static_cast<std::size_t>(salle)];
             k < copie.debuts[static_cast<std::size_t>(salle) + 1]; ++k)
            atteindre(marche, copie.mots[k]);
        return;
    }
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, salle);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, salle);
    for (std::size_t m = 0; m < mat.mots_par_ligne && marche.a_marquer > 0; ++m)
        atteindre(marche, {m, chatieres[m], secrets[m]});
}

// The rooms reached from room 0; once every room is, no row is read any more.
TTab_Marque accessibles(const T_MAT_LAB& mat, const T_COPIE& copie, bool par_secrets) {
    T_MARCHE marche{copie, par_secrets, {}, {}, {0}, mat.cote - 1};
    init_marques(mat.cote, marche.marques);
    marche.marques[0] = true;
    marche.atteintes.assign(mat.mots_par_ligne, 0);
    marche.atteintes[0] = 1;
    while (!marche.a_explorer.empty() && marche.a_marquer > 0) {
        const std::int32_t salle = marche.a_explorer.back();
        marche.a_explorer.pop_back();
        partir_de(marche, mat, salle);
    }
    return marche.marques;
}

T_BILAN faire_bilan(const T_MAT_LAB& mat) {
    T_BILAN bilan;
    if (mat.cote == 0) return bilan;
    init_marques(mat.cote, bilan.issue_chatiere);
    init_marques(mat.cote, bilan.issue_secrete);
    const T_COPIE copie = compter(mat, bilan);
    bilan.atteintes = accessibles(mat, copie, true);
    bilan.par_chatieres = accessibles(mat, copie, false);
    return bilan;
}

void ecrire_nombre(T_SORTIE_TEXTE& sortie, std::int64_t valeur) {
    char texte[24];
    const char* fin = std::to_chars(texte, texte + sizeof texte, valeur).ptr;
    ecrire(sortie, std::string_view(texte, static_cast<std::size_t>(fin - texte)));
}

// A piece of an arrow's text, copied whole (its N bytes) and counted for
// its taille: a copy of a fixed size costs a few instructions.
template <std::size_t N>
struct T_PIECE {
    std::array<char, N> octets{};
    std::size_t taille = 0;
};

template <std::size_t N>
constexpr T_PIECE<N> piece_de(std::string_view texte) {
    T_PIECE<N> piece;
    for (const char c : texte) piece.octets[piece.taille++] = c;
    return piece;
}

template <std::size_t N>
char* poser(char* place, const T_PIECE<N>& piece) {
    std::memcpy(place, piece.octets.data(), N);
    return place + piece.taille;
}

// Room numbers have at most 4 digits (NB_SALLES_MAX rooms, from 0), and the
// start of an arrow, "  " i " -> ", at most 10 bytes.
using T_PIECE_COURTE = T_PIECE<16>;
// The ends of an arrow, as the graph draws a flap and a secret passage.
constexpr auto FIN_CHATIERE = piece_de<32>(";\n");
constexpr auto FIN_SECRET = piece_de<32>(" [style=dashed, color=red];\n");

// Bytes of arrows gathered before each write, and the room left at the
// block's end for the two arrows of a cell, each piece copied whole.
constexpr std::size_t TAILLE_BLOC_FLECHES = 1 << 17;
constexpr std::size_t MARGE_FLECHE =
    2 * (2 * sizeof(T_PIECE_COURTE::octets) + FIN_SECRET.octets.size());

// The arrows of a graph as they are made: the block being filled, and the
// text of every room number, made once.
struct T_FLECHES {
    std::array<char, TAILLE_BLOC_FLECHES> bloc;
    char* place = bloc.data();
    std::vector<T_PIECE_COURTE> numeros;
};

T_PIECE_COURTE texte_numero(std::string_view avant, std::int32_t numero, std::string_view apres) {
    T_PIECE_COURTE piece = piece_de<16>(avant);
    char* debut = piece.octets.data() + piece.taille;
    char* fin = std::to_chars(debut, piece.octets.data() + piece.octets.size(), numero).ptr;
    piece.taille += static_cast<std::size_t>(fin - debut);
    for (const char c : apres) piece.octets[piece.taille++] = c;
    return piece;
}

// Writes the block out, straight to the output's descriptor where it has
// one: a graph of 1.5 GB is not copied once more into the output's buffer.
void vider_fleches(T_SORTIE_TEXTE& sortie, T_FLECHES& fleches) {
    const std::string_view bloc(fleches.bloc.data(),
                                static_cast<std::size_t>(fleches.place - fleches.bloc.data()));
    fleches.place = fleches.bloc.data();
    if (sortie.descripteur < 0) return ecrire(sortie, bloc);
    vider(sortie);
    if (sortie.erreur == 0)
        sortie.erreur = ecrire_utf8(sortie.descripteur, bloc.data(), bloc.size());
}

// The passages leaving room i, in the order of the rooms they lead to: a
// dense labyrinth has 10^8 of them, each the row's own start, the number of
// the room it leads to and its end, copied.
void ecrire_fleches(T_SORTIE_TEXTE& sortie, T_FLECHES& fleches, const T_MAT_LAB& mat,
                    std::int32_t i) {
    const T_PIECE_COURTE debut = texte_numero("  ", i, " -> ");
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, i);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, i);
    const char* const limite = fleches.bloc.data() + fleches.bloc.size() - MARGE_FLECHE;
    for (std::size_t m = 0; m < mat.mots_par_ligne; ++m) {
        for (T_MOT mot = chatieres[m] | secrets[m]; mot != 0; mot &= mot - 1) {
            const T_MOT bit = mot & (~mot + 1);
            const T_PIECE_COURTE& vers =
                fleches.numeros[static_cast<std::size_t>(colonne_de(m, std::countr_zero(mot)))];
            if (fleches.place > limite) vider_fleches(sortie, fleches);
            if ((chatieres[m] & bit) != 0)
                fleches.place = poser(poser(poser(fleches.place, debut), vers), FIN_CHATIERE);
            if ((secrets[m] & bit) != 0)
                fleches.place = poser(poser(poser(fleches.place, debut), vers), FIN_SECRET);
        }
    }
}

// What the system means by an error number that the checker meets reading
// or writing a file, in French; empty for one it does not name.
std::string_view sens_erreur_systeme(int numero) {
    switch (numero) {
        case EBADF: return "descripteur fermé";
        case EIO: return "erreur d'entrée-sortie du disque";
        case ENOMEM: return "mémoire insuffisante";
        case EBUSY: return "fichier occupé";
        case EEXIST: return "le fichier existe déjà";
        case ENOTDIR: return "une partie du chemin n'est pas un dossier";
        case EISDIR: return "c'est un dossier";
        case EINVAL: return "nom ou opération refusés par le système";
        case ENFILE:
        case EMFILE: return "trop de fichiers ouverts";
        case ETXTBSY: return "fichier d'un programme en cours d'exécution";
        case EFBIG: return "fichier trop grand";
        case EROFS: return "système de fichiers en lecture seule";
        case ENAMETOOLONG: return "nom trop long";
        case ELOOP: return "trop de liens symboliques à suivre";
        default: return {};
    }
}

// The reason in French, then the system's number, which a search can find.
std::string raison_systeme(std::string_view a_defaut, int numero) {
    const std::string_view sens = sens_erreur_systeme(numero);
    return std::string(sens.empty() ? a_defaut : sens) + " (erreur système " +
           std::to_string(numero) + ")";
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

std::string raison_illisible(int numero) {
    switch (numero) {
        case PAS_UN_FICHIER_ORDINAIRE:
            return "ce n'est pas un fichier ordinaire (un dossier, un tube, un périphérique)";
        case ENOENT: return "fichier introuvable";
        case EACCES:
        case EPERM: return "lecture refusée";
        default: return raison_systeme("lecture impossible", numero);
    }
}

std::string raison_ecriture_impossible(int numero) {
    switch (numero) {
        case PAS_UN_FICHIER_ORDINAIRE:
            return "ce n'est pas un fichier ordinaire "
                   "(un dossier, un périphérique, un tube, un lien, un fichier du système)";
        case LE_FICHIER_LU: return "c'est le fichier à corriger : choisissez une autre sortie";
        case PLUSIEURS_NOMS:
            return "ce fichier a d'autres noms (liens physiques), qui garderaient l'ancien contenu";
        case PROVISOIRE_DISPARU:
            return "le fichier provisoire écrit à côté a disparu avant de prendre sa place";
        case ENOENT: return "dossier introuvable";
        case EACCES:
        case EPERM:
            return "accès refusé";
            // A file-size limit or a quota stops the file as a full disk would.
#ifdef EDQUOT
        case EDQUOT:
#endif
        case ENOSPC:
        case EFBIG: return "disque plein";
        case EPIPE:
        case EBADF: return "la sortie est fermée";
        default: return raison_systeme("écriture impossible", numero);
    }
}

std::string ligne_de_rapport(const std::string& nom, const T_LIGNES& lignes,
                             std::string_view texte) {
    std::string ligne =
        nom_affiche(nom) + ":" + std::to_string(lignes.premiere) + ": " + std::string(texte);
    if (lignes.nombre > 1) ligne += " (" + std::to_string(lignes.nombre) + " lignes en tout)";
    return ligne + "\n";
}

bool dire_illisible(T_SORTIE_TEXTE& erreurs, const std::string& nom, const std::string& raison) {
    ecrire(erreurs, "verifier_labyrinthe: " + nom_affiche(nom) + ": " + raison + "\n");
    return false;
}

void ecrire(T_SORTIE_TEXTE& sortie, std::string_view texte) {
    if (sortie.erreur != 0) return;
    sortie.tampon += texte;
    if (sortie.tampon.size() >= TAILLE_BLOC_ECRIT) vider(sortie);
}

void vider(T_SORTIE_TEXTE& sortie) {
    if (sortie.descripteur < 0) return;
    if (sortie.erreur == 0)
        sortie.erreur = ecrire_utf8(sortie.descripteur, sortie.tampon.data(), sortie.tampon.size());
    sortie.tampon.clear();
}

std::int64_t ecrire_constats(T_SORTIE_TEXTE& sortie, const std::string& nom, const T_LABY_LU& lu) {
    std::int64_t nb_constats = 0;
    for (const T_SORTE_RELEVEE* sorte : sortes_relevees(lu.releve)) {
        ecrire(sortie, ligne_de_constat(nom, *sorte, lu.n));
        nb_constats += sorte->lignes.nombre;
    }
    if (lu.mat.cote == 0) return nb_constats;
    const T_BILAN& bilan = lu.bilan;
    for (std::int32_t k = 0; k < lu.mat.cote; ++k) {
        if (bilan.atteintes[static_cast<std::size_t>(k)]) continue;
        ecrire(sortie, nom_affiche(nom) + ": salle " + std::to_string(k) +
                           " inaccessible depuis la salle 0\n");
        ++nb_constats;
    }
    // In a labyrinth of one room there is nowhere to go: that is no fault.
    for (std::int32_t k = 0; k < lu.mat.cote && lu.mat.cote >= 2; ++k) {
        if (bilan.issue_chatiere[static_cast<std::size_t>(k)] ||
            bilan.issue_secrete[static_cast<std::size_t>(k)])
            continue;
        ecrire(sortie, nom_affiche(nom) + ": salle " + std::to_string(k) +
                           " sans issue : ni chatière ni passage secret n'en sort\n");
        ++nb_constats;
    }
    return nb_constats;
}

bool fins_de_ligne_unix(const T_RELEVE& releve) {
    return releve.sortes[static_cast<std::size_t>(T_SORTE_CONSTAT::saut_de_ligne_seul)]
               .lignes.nombre > 1;
}

std::int64_t ecrire_constats_apres_conversion(T_SORTIE_TEXTE& sortie, const std::string& nom,
                                              const T_RELEVE& tel_quel, const T_RELEVE& converti,
                                              std::int32_t n) {
    std::int64_t nb_constats = 0;
    for (const T_SORTE_RELEVEE* sorte : sortes_relevees(converti)) {
        const std::string texte = texte_constat(sorte->premier, n);
        const T_SORTE_RELEVEE& avant =
            tel_quel.sortes[static_cast<std::size_t>(sorte->premier.sorte)];
        if (avant.lignes.premiere == sorte->lignes.premiere &&
            avant.lignes.nombre == sorte->lignes.nombre && texte_constat(avant.premier, n) == texte)
            continue;   // the file as it is already shows it
        ecrire(sortie, ligne_de_rapport(nom, sorte->lignes, "après conversion : " + texte));
        nb_constats += sorte->lignes.nombre;
    }
    return nb_constats;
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

void ecrire_graphe_dot(T_SORTIE_TEXTE& sortie, const T_MAT_LAB& mat) {
    ecrire(sortie,
           "digraph labyrinthe {\n"
           "  label=\"chatières : traits pleins ; passages secrets : tirets ; départ : salle 0\";\n"
           "  node [shape=circle];\n");
    for (std::int32_t k = 0; k < mat.cote; ++k) {
        ecrire(sortie, "  ");
        ecrire_nombre(sortie, k);
        ecrire(sortie, k == 0 ? " [shape=doublecircle];\n" : ";\n");
    }
    // The block is large: on the heap, with the numbers.
    auto fleches = std::make_unique<T_FLECHES>();
    for (std::int32_t k = 0; k < mat.cote; ++k) fleches->numeros.push_back(texte_numero("", k, ""));
    for (std::int32_t i = 0; i < mat.cote; ++i) ecrire_fleches(sortie, *fleches, mat, i);
    vider_fleches(sortie, *fleches);
    ecrire(sortie, "}\n");
}
