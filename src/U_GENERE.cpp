#include "U_GENERE.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <random>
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

// The labyrinth being made.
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
    T_MOT& mot = mat.secrets[static_cast<std::size_t>(i) * mat.mots_par_ligne +
                             static_cast<std::size_t>(j) / BITS_PAR_MOT];
    const T_MOT bit = T_MOT{1} << (j % BITS_PAR_MOT);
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

void ecrire_liste(std::string& octets, const T_MAT_LAB& mat, T_GENRE genre, std::int32_t i) {
    std::string_view separateur;
    for (std::int32_t j = passage_suivant(mat, genre, i, 0); j < mat.cote;
         j = passage_suivant(mat, genre, i, j + 1)) {
        octets += separateur;
        ecrire_nombre(octets, j);
        separateur = " ";
    }
    octets += "\r\n";
}

bool memes_passages(const T_MAT_LAB& a, const T_MAT_LAB& b) {
    return a.cote == b.cote && a.chatieres == b.chatieres && a.secrets == b.secrets;
}

std::int64_t nombre_de_secrets(const T_MAT_LAB& mat) {
    std::int64_t total = 0;
    for (const T_MOT mot : mat.secrets) total += std::popcount(mot);
    return total;
}

bool sans_boucle(const T_MAT_LAB& mat) {
    for (std::int32_t k = 0; k < mat.cote; ++k)
        if (cellule(mat, k, k).chatiere != 0 || cellule(mat, k, k).secret) return false;
    return true;
}

// Every room leads to room 0 when room 0 reaches every room along the
// passages taken backwards: the game's own walk, on the matrix reversed.
bool toutes_menent_a_0(const T_MAT_LAB& mat) {
    T_MAT_LAB inverse;
    init_matrice(inverse, mat.cote);
    for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret})
        for (std::int32_t i = 0; i < mat.cote; ++i)
            for (std::int32_t j = passage_suivant(mat, genre, i, 0); j < mat.cote;
                 j = passage_suivant(mat, genre, i, j + 1))
                poser_chatiere(inverse, j, i);
    TTab_Marque marques;
    init_marques(mat.cote, marques);
    marquer_accessibles(inverse, mat.cote, marques, 0);
    return std::find(marques.begin(), marques.end(), false) == marques.end();
}

// A room that a flap from another room leads into, that no flap leaves and
// that a secret passage does.
bool a_un_cul_de_sac(const T_MAT_LAB& mat) {
    std::vector<bool> entree(static_cast<std::size_t>(mat.cote), false);
    for (std::int32_t i = 0; i < mat.cote; ++i)
        for (std::int32_t j = passage_suivant(mat, T_GENRE::chatiere, i, 0); j < mat.cote;
             j = passage_suivant(mat, T_GENRE::chatiere, i, j + 1))
            if (j != i) entree[static_cast<std::size_t>(j)] = true;
    for (std::int32_t k = 0; k < mat.cote; ++k)
        if (entree[static_cast<std::size_t>(k)] && !mene_ailleurs(mat, T_GENRE::chatiere, k) &&
            mene_ailleurs(mat, T_GENRE::secret, k))
            return true;
    return false;
}

}  // namespace

std::int32_t secrets_par_defaut(std::int32_t salles) {
    return std::min(std::max(1, salles / 3), secrets_max(salles));
}

std::int32_t secrets_max(std::int32_t salles) { return salles * (salles - 1); }

T_LABY_GENERE generer_labyrinthe(const T_DEMANDE_LABY& demande) {
    const auto salles = static_cast<std::size_t>(demande.salles);
    T_CHANTIER chantier{std::mt19937_64(demande.graine), {}, std::vector<bool>(salles, false),
                        std::vector<std::int32_t>(salles, 0)};
    init_matrice(chantier.mat, demande.salles);
    poser_entrees(chantier);
    choisir_culs_de_sac(chantier, culs_de_sac_voulus(demande));
    poser_retours(chantier);
    poser_chatieres_en_plus(chantier);
    poser_secrets(chantier, demande.secrets);
    T_LABY_GENERE laby{std::move(chantier.mat), {}};
    laby.octets = texte_du_labyrinthe(laby.plan);
    return laby;
}

std::string texte_du_labyrinthe(const T_MAT_LAB& mat) {
    std::string octets;
    ecrire_nombre(octets, mat.cote);
    octets += "\r\n";
    for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret})
        for (std::int32_t i = 0; i < mat.cote; ++i) ecrire_liste(octets, mat, genre, i);
    return octets;
}

std::string defaut_du_labyrinthe(const T_LABY_GENERE& laby, const T_DEMANDE_LABY& demande) {
    // The checker's findings include every room out of reach of room 0 and
    // every room with no way out.
    const T_LABY_LU lu = lire_labyrinthe_en_memoire(laby.octets);
    T_SORTIE_TEXTE constats{-1, {}};
    if (ecrire_constats(constats, "labyrinthe", lu) != 0)
        return "le vérificateur trouve : " + constats.tampon.substr(0, constats.tampon.find('\n'));
    if (lu.n != demande.salles || !memes_passages(lu.mat, laby.plan))
        return "le fichier relu n'est pas le labyrinthe prévu";
    if (texte_du_labyrinthe(lu.mat) != laby.octets)
        return "le fichier n'a pas la forme sans piège";
    if (const std::int64_t secrets = nombre_de_secrets(lu.mat); secrets != demande.secrets)
        return std::to_string(secrets) + " passages secrets au lieu de " +
               std::to_string(demande.secrets);
    if (!sans_boucle(lu.mat)) return "un passage mène d'une salle à elle-même";
    if (!toutes_menent_a_0(lu.mat)) return "une salle ne mène pas à la salle 0";
    if (culs_de_sac_voulus(demande) > 0 && !a_un_cul_de_sac(lu.mat))
        return "aucune salle où mène une chatière n'est quittée seulement par un passage secret";
    return {};
}
