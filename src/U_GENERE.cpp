#include "U_GENERE.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "U_HASARD.h"
#include "U_VERIF.h"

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
// know which cells already hold a secret passage; it is let go once its
// passages are listed, before the file is read back into another.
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

void ecrire_nombre(std::string& octets, std::int32_t nombre) {
    char chiffres[16];
    const char* fin = std::to_chars(chiffres, chiffres + sizeof chiffres, nombre).ptr;
    octets.append(chiffres, static_cast<std::size_t>(fin - chiffres));
}

// The rooms the passages of the lists lead to from room i.
std::span<const std::int32_t> rangee(const T_LISTES& listes, std::int32_t i) {
    const auto salle = static_cast<std::size_t>(i);
    return std::span(listes.salles)
        .subspan(listes.debut[salle], listes.debut[salle + 1] - listes.debut[salle]);
}

bool mene_a(const T_LISTES& listes, std::int32_t i, std::int32_t j) {
    const std::span<const std::int32_t> vers = rangee(listes, i);
    return std::binary_search(vers.begin(), vers.end(), j);
}

// True when a passage of the lists leads from the room to another room.
bool mene_ailleurs(const T_LISTES& listes, std::int32_t salle) {
    return rangee(listes, salle).size() > (mene_a(listes, salle, salle) ? 1U : 0U);
}

T_LISTES listes_de(const T_MAT_LAB& mat, T_GENRE genre) {
    T_LISTES listes;
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        listes.debut.push_back(listes.salles.size());
        for (std::int32_t j = passage_suivant(mat, genre, i, 0); j < mat.cote;
             j = passage_suivant(mat, genre, i, j + 1))
            listes.salles.push_back(j);
    }
    listes.debut.push_back(listes.salles.size());
    return listes;
}

// True when the lists hold, room for room, the passages of this kind of
// the matrix.
bool memes_passages(const T_MAT_LAB& mat, T_GENRE genre, const T_LISTES& listes) {
    if (listes.debut.size() != static_cast<std::size_t>(mat.cote) + 1) return false;
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        const std::span<const std::int32_t> vers = rangee(listes, i);
        std::size_t k = 0;
        for (std::int32_t j = passage_suivant(mat, genre, i, 0); j < mat.cote;
             j = passage_suivant(mat, genre, i, j + 1), ++k)
            if (k == vers.size() || vers[k] != j) return false;
        if (k != vers.size()) return false;
    }
    return true;
}

// The lines of a plan's file: the room count, a line of flaps per room,
// then a line of secret passages per room.
std::int32_t lignes_du_fichier(const T_PLAN& plan) { return 1 + 2 * plan.salles; }

// Appends line k (from 0) of the plan's file, with its line end.
void ecrire_ligne(std::string& octets, const T_PLAN& plan, std::int32_t k) {
    if (k == 0) {
        ecrire_nombre(octets, plan.salles);
    } else {
        const bool chatieres = k <= plan.salles;
        const std::span<const std::int32_t> vers = rangee(chatieres ? plan.chatieres : plan.secrets,
                                                          chatieres ? k - 1 : k - 1 - plan.salles);
        for (std::size_t p = 0; p < vers.size(); ++p) {
            if (p > 0) octets += ' ';
            ecrire_nombre(octets, vers[p]);
        }
    }
    octets += "\r\n";
}

// True when the bytes are the plan's file, byte for byte. Compared line by
// line: a file of every secret passage is half a gigabyte, not to be made
// twice.
bool a_la_forme(const T_PLAN& plan, std::string_view octets) {
    std::string ligne;
    for (std::int32_t k = 0; k < lignes_du_fichier(plan); ++k) {
        ligne.clear();
        ecrire_ligne(ligne, plan, k);
        if (octets.substr(0, ligne.size()) != ligne) return false;
        octets.remove_prefix(ligne.size());
    }
    return octets.empty();
}

bool sans_boucle(const T_PLAN& plan) {
    for (std::int32_t k = 0; k < plan.salles; ++k)
        if (mene_a(plan.chatieres, k, k) || mene_a(plan.secrets, k, k)) return false;
    return true;
}

// The passages of both kinds taken backwards: the rooms that lead to each
// room. Counted first, so that the lists take no more than they hold.
T_LISTES entrees_de(const T_PLAN& plan) {
    const auto n = static_cast<std::size_t>(plan.salles);
    T_LISTES entrees{std::vector<std::size_t>(n + 1, 0), {}};
    for (const T_LISTES* listes : {&plan.chatieres, &plan.secrets})
        for (const std::int32_t j : listes->salles)
            ++entrees.debut[static_cast<std::size_t>(j) + 1];
    std::partial_sum(entrees.debut.begin(), entrees.debut.end(), entrees.debut.begin());
    entrees.salles.resize(entrees.debut.back());
    std::vector<std::size_t> place(entrees.debut.begin(), entrees.debut.end() - 1);
    for (const T_LISTES* listes : {&plan.chatieres, &plan.secrets})
        for (std::int32_t i = 0; i < plan.salles; ++i)
            for (const std::int32_t j : rangee(*listes, i))
                entrees.salles[place[static_cast<std::size_t>(j)]++] = i;
    return entrees;
}

// Every room leads to room 0 when room 0 reaches every room along the
// passages taken backwards.
bool toutes_menent_a_0(const T_PLAN& plan) {
    const T_LISTES entrees = entrees_de(plan);
    std::vector<bool> atteinte(static_cast<std::size_t>(plan.salles), false);
    std::vector<std::int32_t> a_suivre{0};
    atteinte[0] = true;
    std::int32_t atteintes = 1;
    while (!a_suivre.empty()) {
        const std::int32_t salle = a_suivre.back();
        a_suivre.pop_back();
        for (const std::int32_t avant : rangee(entrees, salle)) {
            if (atteinte[static_cast<std::size_t>(avant)]) continue;
            atteinte[static_cast<std::size_t>(avant)] = true;
            ++atteintes;
            a_suivre.push_back(avant);
        }
    }
    return atteintes == plan.salles;
}

// A room that a flap from another room leads into, that no flap leaves and
// that a secret passage does.
bool a_un_cul_de_sac(const T_PLAN& plan) {
    std::vector<bool> entree(static_cast<std::size_t>(plan.salles), false);
    for (std::int32_t i = 0; i < plan.salles; ++i)
        for (const std::int32_t j : rangee(plan.chatieres, i))
            if (j != i) entree[static_cast<std::size_t>(j)] = true;
    for (std::int32_t k = 0; k < plan.salles; ++k)
        if (entree[static_cast<std::size_t>(k)] && !mene_ailleurs(plan.chatieres, k) &&
            mene_ailleurs(plan.secrets, k))
            return true;
    return false;
}

// What the game's reader and the checker make of the bytes: empty when the
// checker finds nothing, and the bytes are the plan's file read back as it.
// The matrix read back is let go on return.
std::string defaut_de_relecture(const T_LABY_GENERE& laby, std::int32_t salles) {
    // The checker's findings include every room out of reach of room 0 and
    // every room with no way out.
    const T_LABY_LU lu = lire_labyrinthe_en_memoire(laby.octets);
    T_SORTIE_TEXTE constats{-1, {}};
    if (ecrire_constats(constats, "labyrinthe", lu) != 0)
        return "le vérificateur trouve : " + constats.tampon.substr(0, constats.tampon.find('\n'));
    if (lu.n != salles || laby.plan.salles != salles ||
        !memes_passages(lu.mat, T_GENRE::chatiere, laby.plan.chatieres) ||
        !memes_passages(lu.mat, T_GENRE::secret, laby.plan.secrets))
        return "le fichier relu n'est pas le labyrinthe prévu";
    if (!a_la_forme(laby.plan, laby.octets)) return "le fichier n'a pas la forme sans piège";
    return {};
}

// Which promise of a labyrinth made the plan breaks, or empty.
std::string defaut_du_plan(const T_PLAN& plan, const T_DEMANDE_LABY& demande) {
    if (const std::size_t secrets = plan.secrets.salles.size();
        secrets != static_cast<std::size_t>(demande.secrets))
        return std::to_string(secrets) + " passages secrets au lieu de " +
               std::to_string(demande.secrets);
    if (!sans_boucle(plan)) return "un passage mène d'une salle à elle-même";
    if (!toutes_menent_a_0(plan)) return "une salle ne mène pas à la salle 0";
    if (culs_de_sac_voulus(demande) > 0 && !a_un_cul_de_sac(plan))
        return "aucune salle où mène une chatière n'est quittée seulement par un passage secret";
    return {};
}

// The plan of the request, drawn on a matrix that is let go once its
// passages are listed.
T_PLAN plan_tire(const T_DEMANDE_LABY& demande) {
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
    return plan_en_listes(chantier.mat);
}

}   // namespace

std::int32_t secrets_par_defaut(std::int32_t salles) {
    return std::min(std::max(1, salles / 3), secrets_max(salles));
}

std::int32_t secrets_max(std::int32_t salles) { return salles * (salles - 1); }

T_LABY_GENERE generer_labyrinthe(const T_DEMANDE_LABY& demande) {
    T_LABY_GENERE laby{plan_tire(demande), {}};
    laby.octets = texte_du_labyrinthe(laby.plan);
    return laby;
}

T_PLAN plan_en_listes(const T_MAT_LAB& mat) {
    return {mat.cote, listes_de(mat, T_GENRE::chatiere), listes_de(mat, T_GENRE::secret)};
}

std::string texte_du_labyrinthe(const T_PLAN& plan) {
    std::string octets;
    for (std::int32_t k = 0; k < lignes_du_fichier(plan); ++k) ecrire_ligne(octets, plan, k);
    return octets;
}

std::string defaut_du_labyrinthe(const T_LABY_GENERE& laby, const T_DEMANDE_LABY& demande) {
    if (std::string defaut = defaut_de_relecture(laby, demande.salles); !defaut.empty())
        return defaut;
    return defaut_du_plan(laby.plan, demande);
}
