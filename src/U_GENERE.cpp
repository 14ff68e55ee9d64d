#include "U_GENERE.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <random>
#include <utility>
#include <vector>

#include "U_CONSTATS.h"
#include "U_HASARD.h"
#include "U_SORTIE_TEXTE.h"
#include "systeme.h"

namespace {

// The fewest rooms where a dead end left only through a secret passage
// leaves the rest worth playing, as in the smallest sample.
constexpr std::int32_t SALLES_MIN_CUL_DE_SAC = 4;
// One room in this many (at least one) is such a dead end: a few places on
// a large labyrinth where the cat must press a slab to go on, not a hunt for
// slabs at every step.
constexpr std::int32_t SALLES_PAR_CUL_DE_SAC = 8;
// One flap drawn for every this many rooms, beyond the way in and the way
// back of each room: a few choices in every room, and a 10000-room file of
// a few hundred kilobytes.
constexpr std::int32_t SALLES_PAR_CHATIERE_EN_PLUS = 2;

// The labyrinth being made. Its matrix is there for the draws, which must
// know which cells already hold a secret passage; the file is written
// straight from it, and it is let go before the file is read back into
// another.
struct T_CHANTIER {
    std::mt19937_64 hasard;
    T_MAT_LAB mat;
    std::vector<bool> cul_de_sac;       // per room: no flap leaves it
    std::vector<std::int32_t> retour;   // per room: where its way back towards room 0 leads
};

std::int32_t tirer(T_CHANTIER& chantier, std::size_t k) {
    return tirage_borne(chantier.hasard, static_cast<std::int32_t>(k));
}

// A room other than salle, each as likely.
std::int32_t autre_salle(T_CHANTIER& chantier, std::int32_t salle) {
    const std::int32_t j = tirer(chantier, static_cast<std::size_t>(chantier.mat.cote - 1));
    return j < salle ? j : j + 1;
}

// Every room but room 0, in an order drawn: each order as likely.
std::vector<std::int32_t> ordre_tire(T_CHANTIER& chantier) {
    std::vector<std::int32_t> ordre;
    for (std::int32_t k = 1; k < chantier.mat.cote; ++k) ordre.push_back(k);
    for (std::size_t t = ordre.size(); t > 1; --t)
        std::swap(ordre[t - 1], ordre[static_cast<std::size_t>(tirer(chantier, t))]);
    return ordre;
}

// Room 0 or one of the rooms before ordre[t], each as likely.
std::int32_t salle_placee_avant(T_CHANTIER& chantier, const std::vector<std::int32_t>& ordre,
                                std::size_t t) {
    const std::int32_t u = tirer(chantier, t + 1);
    return u == 0 ? 0 : ordre[static_cast<std::size_t>(u - 1)];
}

// The ways in: a flap towards each room from a room placed before it, so
// that room 0 reaches every room through flaps alone.
void poser_entrees(T_CHANTIER& chantier) {
    const std::vector<std::int32_t> ordre = ordre_tire(chantier);
    for (std::size_t t = 0; t < ordre.size(); ++t)
        poser_chatiere(chantier.mat, salle_placee_avant(chantier, ordre, t), ordre[t]);
}

// Dead ends are drawn among the rooms where a way in ends and none goes on,
// so that no way in has to leave one through a flap.
void choisir_culs_de_sac(T_CHANTIER& chantier, std::int32_t voulus) {
    std::vector<std::int32_t> bouts;
    for (std::int32_t k = 1; k < chantier.mat.cote; ++k)
        if (!mene_ailleurs(chantier.mat, T_GENRE::chatiere, k)) bouts.push_back(k);
    const std::size_t nombre = std::min(bouts.size(), static_cast<std::size_t>(voulus));
    for (std::size_t c = 0; c < nombre; ++c) {
        std::swap(bouts[c], bouts[c + static_cast<std::size_t>(tirer(chantier, bouts.size() - c))]);
        chantier.cul_de_sac[static_cast<std::size_t>(bouts[c])] = true;
    }
}

// The ways back: from each room towards a room placed before it in another
// order, so that every room reaches room 0 and the cat is never stranded.
// A dead end's way back is its secret passage.
void poser_retours(T_CHANTIER& chantier) {
    const std::vector<std::int32_t> ordre = ordre_tire(chantier);
    for (std::size_t t = 0; t < ordre.size(); ++t) {
        const std::int32_t salle = ordre[t];
        const std::int32_t vers = salle_placee_avant(chantier, ordre, t);
        chantier.retour[static_cast<std::size_t>(salle)] = vers;
        if (chantier.cul_de_sac[static_cast<std::size_t>(salle)])
            poser_secret(chantier.mat, salle, vers);
        else
            poser_chatiere(chantier.mat, salle, vers);
    }
}

// Extra flaps give the cat choices; a dead end never gets one.
void poser_chatieres_en_plus(T_CHANTIER& chantier) {
    for (std::int32_t essai = 0; essai < chantier.mat.cote / SALLES_PAR_CHATIERE_EN_PLUS; ++essai) {
        const std::int32_t salle = tirer(chantier, static_cast<std::size_t>(chantier.mat.cote));
        if (!chantier.cul_de_sac[static_cast<std::size_t>(salle)])
            poser_chatiere(chantier.mat, salle, autre_salle(chantier, salle));
    }
}

// The game's matrix only ever gains passages; the cells drawn to stay
// empty lose theirs here.
void changer_secret(T_MAT_LAB& mat, std::int32_t i, std::int32_t j, bool pose) {
    T_MOT& mot = ligne_de(mat, T_GENRE::secret, i)[mot_de(j)];
    const T_MOT bit = masque_de(j);
    mot = pose ? mot | bit : mot & ~bit;
}

// Draws cells off the diagonal, each as likely, until nombre of them have
// been set to pose; a dead end's way back is never taken away.
void basculer_secrets(T_CHANTIER& chantier, std::int32_t nombre, bool pose) {
    const std::int32_t n = chantier.mat.cote;
    while (nombre > 0) {
        const std::int32_t tire = tirer(chantier, static_cast<std::size_t>(secrets_max(n)));
        const std::int32_t i = tire / (n - 1);
        std::int32_t j = tire % (n - 1);
        if (j >= i) ++j;   // the diagonal is no cell to draw
        const bool garde = chantier.cul_de_sac[static_cast<std::size_t>(i)] &&
                           chantier.retour[static_cast<std::size_t>(i)] == j;
        if (bit_de(ligne_de(chantier.mat, T_GENRE::secret, i), j) == pose || garde) continue;
        changer_secret(chantier.mat, i, j, pose);
        --nombre;
    }
}

// The secret passages beyond the dead ends' ways back, each cell as likely.
// When most cells must hold one, every cell gets one and the few left empty
// are drawn: a draw then seldom meets a cell already done.
void poser_secrets(T_CHANTIER& chantier, std::int32_t secrets) {
    const std::int32_t n = chantier.mat.cote;
    const auto poses = static_cast<std::int32_t>(
        std::count(chantier.cul_de_sac.begin(), chantier.cul_de_sac.end(), true));
    if (secrets - poses <= (secrets_max(n) - poses) / 2) {
        basculer_secrets(chantier, secrets - poses, true);
        return;
    }
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j < n; ++j)
            if (i != j) poser_secret(chantier.mat, i, j);
    basculer_secrets(chantier, secrets_max(n) - secrets, false);
}

std::int32_t culs_de_sac_voulus(const T_DEMANDE_LABY& demande) {
    if (demande.salles < SALLES_MIN_CUL_DE_SAC) return 0;
    return std::min(demande.secrets, std::max(1, demande.salles / SALLES_PAR_CUL_DE_SAC));
}

// --- Writing the file ---------------------------------------------------

// Bytes gathered before each write of the file: a few writes for even the largest one.
constexpr std::size_t TAILLE_BLOC_LABYRINTHE = 1 << 18;
// The most bytes one number takes, with the space before it, or a line end.
constexpr std::size_t LONGUEUR_NOMBRE_MAX = 12;

// A number of the file's line, spaced from the one it follows.
void ajouter_a_la_ligne(T_SORTIE_TEXTE& fichier, std::int32_t nombre, bool apres_un_autre) {
    char* debut = place_libre(fichier, LONGUEUR_NOMBRE_MAX);
    if (apres_un_autre) *debut++ = ' ';
    marquer_ecrit(fichier, std::to_chars(debut, debut + LONGUEUR_NOMBRE_MAX - 1, nombre).ptr);
}

void terminer_la_ligne(T_SORTIE_TEXTE& fichier) {
    char* fin = place_libre(fichier, LONGUEUR_NOMBRE_MAX);
    *fin++ = '\r';
    *fin++ = '\n';
    marquer_ecrit(fichier, fin);
}

// --- What the check keeps and counts ------------------------------------

// Writes a line of the file, the rooms whose bits are set in the row in
// order; returns what the row adds to its room's mix, place being where
// the row's words are counted from (melange_du_mot).
std::uint64_t ecrire_rangee(T_SORTIE_TEXTE& fichier, const T_MOT* ligne, std::size_t mots,
                            std::size_t place) {
    std::uint64_t melange = 0;
    bool apres_un_autre = false;
    for (std::size_t m = 0; m < mots; ++m) {
        if (ligne[m] == 0) continue;
        melange += melange_du_mot(place + m, ligne[m]);
        for (T_MOT mot = ligne[m]; mot != 0; mot &= mot - 1) {
            ajouter_a_la_ligne(fichier, colonne_de(m, std::countr_zero(mot)), apres_un_autre);
            apres_un_autre = true;
        }
    }
    terminer_la_ligne(fichier);
    return melange;
}

std::int64_t chiffres_de(std::int64_t nombre) {
    std::int64_t chiffres = 1;
    for (; nombre >= 10; nombre /= 10) ++chiffres;
    return chiffres;
}

// The bytes the numbers of word m of a row take in its line: each one's
// digits, and a space before each.
std::int64_t taille_du_mot(std::size_t m, T_MOT mot) {
    const std::int32_t premier = colonne_de(m, 0);
    std::int64_t taille = std::popcount(mot) * (chiffres_de(premier) + 1);
    // The columns of the word from 10, 100, 1000... on take one digit more.
    for (std::int32_t seuil = 10; seuil < premier + BITS_PAR_MOT; seuil *= 10)
        if (seuil > premier) taille += std::popcount(mot >> (seuil - premier));
    return taille;
}

// What one pass over the matrix read back tells the check.
struct T_PARCOURS {
    bool memes_rangees = true;    // every row mixes as the trace's
    std::int64_t octets = 0;      // of the file ecrire_labyrinthe writes for it
    std::int64_t secrets = 0;     // secret passages, the diagonal's included
    std::vector<T_MOT> entrees;   // the rooms a flap from another room leads into
};

T_PARCOURS parcourir(const T_MAT_LAB& mat, const T_TRACE& trace) {
    T_PARCOURS parcours{trace.lignes.size() == static_cast<std::size_t>(mat.cote),
                        chiffres_de(mat.cote) + 2, 0, std::vector<T_MOT>(mat.mots_par_ligne, 0)};
    for (std::int32_t i = 0; i < mat.cote && parcours.memes_rangees; ++i) {
        const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, i);
        const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, i);
        std::uint64_t melange = 0;
        // Each of the room's two lines ends in CR LF, and its first number
        // has no space before it.
        std::int64_t octets = 4;
        bool avec_chatiere = false;
        bool avec_secret = false;
        for (std::size_t m = 0; m < mat.mots_par_ligne; ++m) {
            if (chatieres[m] != 0) {
                melange += melange_du_mot(m, chatieres[m]);
                octets += taille_du_mot(m, chatieres[m]);
                parcours.entrees[m] |= m == mot_de(i) ? chatieres[m] & ~masque_de(i) : chatieres[m];
                avec_chatiere = true;
            }
            if (secrets[m] != 0) {
                melange += melange_du_mot(mat.mots_par_ligne + m, secrets[m]);
                octets += taille_du_mot(m, secrets[m]);
                parcours.secrets += std::popcount(secrets[m]);
                avec_secret = true;
            }
        }
        parcours.octets += octets - (avec_chatiere ? 1 : 0) - (avec_secret ? 1 : 0);
        parcours.memes_rangees = melange == trace.lignes[static_cast<std::size_t>(i)];
    }
    return parcours;
}

bool sans_boucle(const T_MAT_LAB& mat) {
    for (std::int32_t k = 0; k < mat.cote; ++k)
        if (bit_de(ligne_de(mat, T_GENRE::chatiere, k), k) ||
            bit_de(ligne_de(mat, T_GENRE::secret, k), k))
            return false;
    return true;
}

// Every room leads to room 0 when, from each, the ways back of the trace
// are passages of the matrix and reach room 0 without coming round again.
// The trace's ways back are followed rather than the game's walk run
// backwards from room 0: that walk reads the rooms leading into a room, a
// column of the planes, and would need another plane, the matrix
// transposed (12.5 MB), beside the one read back, where the maker's peak
// is kept near the game's.
bool toutes_menent_a_0(const T_MAT_LAB& mat, const std::vector<std::int32_t>& retour) {
    enum T_ETAT : char { inconnue, en_chemin, menant_a_0 };
    const auto n = static_cast<std::size_t>(mat.cote);
    if (retour.size() != n) return false;
    std::vector<T_ETAT> etats(n, inconnue);
    etats[0] = menant_a_0;
    std::vector<std::int32_t> chemin;
    for (std::int32_t depart = 0; depart < mat.cote; ++depart) {
        chemin.clear();
        std::int32_t salle = depart;
        while (etats[static_cast<std::size_t>(salle)] == inconnue) {
            etats[static_cast<std::size_t>(salle)] = en_chemin;
            chemin.push_back(salle);
            const std::int32_t vers = retour[static_cast<std::size_t>(salle)];
            if (vers < 0 || vers >= mat.cote || vers == salle || !mene_vers(mat, salle, vers))
                return false;
            salle = vers;
        }
        if (etats[static_cast<std::size_t>(salle)] == en_chemin) return false;
        for (const std::int32_t menant : chemin)
            etats[static_cast<std::size_t>(menant)] = menant_a_0;
    }
    return true;
}

// A room that a flap from another room leads into, that no flap leaves and
// that a secret passage does.
bool a_un_cul_de_sac(const T_MAT_LAB& mat, const std::vector<T_MOT>& entrees) {
    for (std::int32_t k = 0; k < mat.cote; ++k)
        if (bit_de(entrees.data(), k) && !mene_ailleurs(mat, T_GENRE::chatiere, k) &&
            mene_ailleurs(mat, T_GENRE::secret, k))
            return true;
    return false;
}

// Which promise of a labyrinth made the matrix read back breaks, or empty.
std::string defaut_du_plan(const T_MAT_LAB& mat, const T_PARCOURS& parcours, const T_TRACE& trace,
                           const T_DEMANDE_LABY& demande) {
    if (parcours.secrets != demande.secrets)
        return std::to_string(parcours.secrets) + " passages secrets au lieu de " +
               std::to_string(demande.secrets);
    if (!sans_boucle(mat)) return "un passage mène d'une salle à elle-même";
    if (!toutes_menent_a_0(mat, trace.retour)) return "une salle ne mène pas à la salle 0";
    if (culs_de_sac_voulus(demande) > 0 && !a_un_cul_de_sac(mat, parcours.entrees))
        return "aucune salle où mène une chatière n'est quittée seulement par un passage secret";
    return {};
}

// The bytes the stream has taken, from its file or its text.
std::int64_t octets_lus(const T_FLUX& fichier) {
    return fichier.position >= 0 ? fichier.position : static_cast<std::int64_t>(fichier.fin);
}

}   // namespace

std::uint64_t melange_du_mot(std::size_t place, T_MOT mot) {
    constexpr std::uint64_t DECALAGE = 0x9E3779B97F4A7C15;
    constexpr std::uint64_t MULTIPLICATEUR = 0xBF58476D1CE4E5B9;
    std::uint64_t melange = (mot ^ (place * DECALAGE)) * MULTIPLICATEUR;
    return melange ^ (melange >> 31);
}

std::int32_t secrets_par_defaut(std::int32_t salles) {
    return std::min(std::max(1, salles / 3), secrets_max(salles));
}

std::int32_t secrets_max(std::int32_t salles) { return salles * (salles - 1); }

T_LABY_TIRE tirer_labyrinthe(const T_DEMANDE_LABY& demande) {
    const auto salles = static_cast<std::size_t>(demande.salles);
    T_CHANTIER chantier{std::mt19937_64(demande.graine),
                        {},
                        std::vector<bool>(salles, false),
                        std::vector<std::int32_t>(salles, 0)};
    init_matrice(chantier.mat, demande.salles);
    poser_entrees(chantier);
    choisir_culs_de_sac(chantier, culs_de_sac_voulus(demande));
    poser_retours(chantier);
    poser_chatieres_en_plus(chantier);
    poser_secrets(chantier, demande.secrets);
    return {std::move(chantier.mat), std::move(chantier.retour)};
}

int ecrire_labyrinthe(T_LABY_TIRE& laby, int descripteur, T_TRACE& trace) {
    const T_MAT_LAB& mat = laby.mat;
    trace = {mat.cote, std::vector<std::uint64_t>(static_cast<std::size_t>(mat.cote), 0),
             std::move(laby.retour), 0};
    T_SORTIE_TEXTE fichier{descripteur, {}, ecrire_descripteur, TAILLE_BLOC_LABYRINTHE};
    ajouter_a_la_ligne(fichier, mat.cote, false);
    terminer_la_ligne(fichier);
    for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret}) {
        const std::size_t place = genre == T_GENRE::chatiere ? 0 : mat.mots_par_ligne;
        for (std::int32_t i = 0; i < mat.cote && fichier.erreur == 0; ++i)
            trace.lignes[static_cast<std::size_t>(i)] +=
                ecrire_rangee(fichier, ligne_de(mat, genre, i), mat.mots_par_ligne, place);
    }
    envoyer(fichier);
    laby = {};
    trace.octets = fichier.octets;
    return fichier.erreur;
}

std::string defaut_du_labyrinthe(T_FLUX& fichier, const T_TRACE& trace,
                                 const T_DEMANDE_LABY& demande) {
    // The checker's findings include every room out of reach of room 0 and
    // every room with no way out.
    const T_LABY_LU lu = lire_labyrinthe_du_flux(fichier);
    // A read the system failed is the disk's fault: the caller says so.
    if (fichier.erreur != 0) return {};
    T_CONSTATS constats;
    relever_constats(constats, "labyrinthe", lu);
    if (!constats.empty()) {
        ranger_constats(constats);
        const std::string& premier = constats.front().texte;
        return "le vérificateur trouve : " + premier.substr(0, premier.find('\n'));
    }
    const T_PARCOURS parcours = parcourir(lu.mat, trace);
    if (lu.n != demande.salles || trace.salles != demande.salles || !parcours.memes_rangees)
        return "le fichier relu n'est pas le labyrinthe prévu";
    if (octets_lus(fichier) != trace.octets || parcours.octets != trace.octets)
        return "le fichier n'a pas la forme sans piège";
    return defaut_du_plan(lu.mat, parcours, trace, demande);
}
