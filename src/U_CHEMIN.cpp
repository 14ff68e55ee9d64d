#include "U_CHEMIN.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <limits>
#include <utility>

#include "U_CONSTATS.h"

namespace {

constexpr std::int32_t JAMAIS = std::numeric_limits<std::int32_t>::max();

// What the walk knows of each room: its turns from room 0, and the room and
// the kind of passage it is entered by.
struct T_MARCHE_TOURS {
    std::vector<std::int32_t> tours;
    std::vector<std::int32_t> depuis;
    std::vector<T_GENRE> genres;
    // The rooms to leave, by their turns from room 0: a secret passage costs
    // two, so a room waits in the bucket of its turns.
    std::vector<std::vector<std::int32_t>> seaux;
};

// A room reached from de in tours turns: kept when it is fewer, or as many
// from a lower room.
void atteindre(T_MARCHE_TOURS& marche, std::int32_t de, std::int32_t vers, std::int32_t tours,
               T_GENRE genre) {
    const auto k = static_cast<std::size_t>(vers);
    if (tours > marche.tours[k] || (tours == marche.tours[k] && de > marche.depuis[k])) return;
    if (tours < marche.tours[k]) marche.seaux[static_cast<std::size_t>(tours)].push_back(vers);
    marche.tours[k] = tours;
    marche.depuis[k] = de;
    marche.genres[k] = genre;
}

// Every passage leaving the room, reached from it: a flap in one turn, a
// secret passage where no flap goes in two.
void quitter(T_MARCHE_TOURS& marche, const T_MAT_LAB& mat, std::int32_t salle) {
    const std::int32_t tours = marche.tours[static_cast<std::size_t>(salle)];
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, salle);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, salle);
    for (std::size_t m = 0; m < mat.mots_par_ligne; ++m) {
        for (T_MOT mot = chatieres[m]; mot != 0; mot &= mot - 1)
            atteindre(marche, salle, colonne_de(m, std::countr_zero(mot)), tours + TOURS_CHATIERE,
                      T_GENRE::chatiere);
        for (T_MOT mot = secrets[m] & ~chatieres[m]; mot != 0; mot &= mot - 1)
            atteindre(marche, salle, colonne_de(m, std::countr_zero(mot)), tours + TOURS_SECRET,
                      T_GENRE::secret);
    }
}

std::string salle_(std::int32_t salle) { return "la salle " + std::to_string(salle); }

// The digits of a real that the game's own text of it shows.
constexpr int CHIFFRES_REEL = 15;

// A real to the game's CHIFFRES_REEL digits, with a point, its trailing
// zeros left out.
std::string reel(double valeur) {
    std::array<char, 32> texte{};
    const char* fin = std::to_chars(texte.data(), texte.data() + texte.size(), valeur,
                                    std::chars_format::general, CHIFFRES_REEL)
                          .ptr;
    return std::string(texte.data(), static_cast<std::size_t>(fin - texte.data()));
}

std::string texte_pas(const T_PAS& pas) {
    return "de " + salle_(pas.de) + " à " + salle_(pas.vers) +
           (pas.genre == T_GENRE::chatiere ? " par une chatière"
                                           : " par un passage secret (la dalle, puis le passage)");
}

// How turn t of the way fails, if it does: its move refused (a slab never
// is), or the game lost at its end while turns remain.
enum class T_ECHEC { aucun, refuse, perdu };

T_ECHEC echec_au_tour(const T_FATIGUES& fatigues, std::size_t t) {
    const T_EFFORT& tour = fatigues.tours[t];
    if (tour.au_dela_du_max && !fatigues.dalles[t]) return T_ECHEC::refuse;
    if (t + 1 < fatigues.tours.size() && tour.fatigue >= FATIGUE_MAX) return T_ECHEC::perdu;
    return T_ECHEC::aucun;
}

// Why the level's cat does not get there: the first turn that fails.
std::string texte_echec(const T_FATIGUES& fatigues) {
    for (std::size_t t = 0; t < fatigues.tours.size(); ++t) {
        const std::string numero = std::to_string(t + 1);
        switch (echec_au_tour(fatigues, t)) {
            case T_ECHEC::refuse:
                return "au tour " + numero + ", le déplacement est refusé (fatigue au-delà de 100)";
            case T_ECHEC::perdu:
                return "à la fin du tour " + numero + ", la fatigue atteint 100 : partie perdue";
            case T_ECHEC::aucun: break;
        }
    }
    return {};
}

std::string texte_niveau(const T_NIVEAU& niveau, const std::vector<T_PAS>& pas) {
    const T_FATIGUES fatigues = fatigues_en_chemin(niveau, pas);
    std::string texte = std::string(niveau.nom) + " (fatigue " + reel(niveau.fatigue) +
                        ", réserves " + reel(niveau.reserve) + ", coefficient " +
                        reel(niveau.coefficient) + ") : fatigue ";
    for (std::size_t t = 0; t < fatigues.tours.size(); ++t)
        texte += (t == 0 ? "" : ", ") + reel(fatigues.tours[t].fatigue);
    if (fatigues.tours.empty()) texte += reel(niveau.fatigue);
    return texte + (fatigues.arrive ? " ; le chat arrive"
                                    : " ; le chat n'arrive pas : " + texte_echec(fatigues));
}

}   // namespace

T_CHEMIN chemin_vers(const T_MAT_LAB& mat, std::int32_t salle) {
    const auto n = static_cast<std::size_t>(mat.cote);
    T_MARCHE_TOURS marche{std::vector<std::int32_t>(n, JAMAIS), std::vector<std::int32_t>(n, 0),
                          std::vector<T_GENRE>(n, T_GENRE::chatiere),
                          std::vector<std::vector<std::int32_t>>(TOURS_SECRET * n + 1)};
    marche.tours[0] = 0;
    marche.seaux[0].push_back(0);
    const auto cible = static_cast<std::size_t>(salle);
    // The room's own turns are known, and whom it is entered from, once the
    // rooms one and two turns nearer have all been left.
    for (std::int32_t tours = 0; tours < marche.tours[cible]; ++tours) {
        if (tours > TOURS_SECRET * mat.cote) break;   // no way is that long
        std::vector<std::int32_t>& seau = marche.seaux[static_cast<std::size_t>(tours)];
        // A room waits in every bucket it was put in; it leaves from its own.
        for (std::size_t i = 0; i < seau.size(); ++i) {
            const std::int32_t k = seau[i];
            if (marche.tours[static_cast<std::size_t>(k)] == tours) quitter(marche, mat, k);
        }
        seau = {};
    }
    T_CHEMIN chemin;
    chemin.atteinte = marche.tours[cible] != JAMAIS;
    for (std::int32_t k = salle; chemin.atteinte && k != 0;) {
        const auto i = static_cast<std::size_t>(k);
        chemin.pas.push_back({marche.depuis[i], k, marche.genres[i]});
        k = marche.depuis[i];
    }
    std::reverse(chemin.pas.begin(), chemin.pas.end());
    return chemin;
}

T_FATIGUES fatigues_en_chemin(const T_NIVEAU& niveau, const std::vector<T_PAS>& pas) {
    T_CHAT chat{niveau.fatigue, niveau.reserve, niveau.taille, 0};
    T_FATIGUES fatigues;
    for (const T_PAS& un_pas : pas) {
        // The slab of a secret passage costs as a move does, and is never refused.
        for (const bool dalle : {true, false}) {
            if (dalle && un_pas.genre != T_GENRE::secret) continue;
            fatigues.tours.push_back(fatigue_apres_effort(chat, niveau.coefficient));
            fatigues.dalles.push_back(dalle);
            chat.fatigue = fatigues.tours.back().fatigue;
        }
    }
    for (std::size_t t = 0; t < fatigues.tours.size() && fatigues.arrive; ++t)
        fatigues.arrive = echec_au_tour(fatigues, t) == T_ECHEC::aucun;
    return fatigues;
}

TTab_Marque salles_autour(const T_MAT_LAB& mat, std::int32_t centre, std::int32_t rayon) {
    // The passages entering each room, both kinds in one plane: a row of it
    // is the column of the matrix, read once for all the walk.
    const std::size_t mots = mat.mots_par_ligne;
    std::vector<T_MOT> entrees(mots * static_cast<std::size_t>(mat.cote), 0);
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, i);
        const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, i);
        for (std::size_t m = 0; m < mots; ++m)
            for (T_MOT mot = chatieres[m] | secrets[m]; mot != 0; mot &= mot - 1)
                poser_bit(
                    &entrees[static_cast<std::size_t>(colonne_de(m, std::countr_zero(mot))) * mots],
                    i);
    }
    TTab_Marque autour;
    init_marques(mat.cote, autour);
    autour[static_cast<std::size_t>(centre)] = true;
    std::vector<std::int32_t> frontiere = {centre};
    for (std::int32_t pas = 0; pas < rayon && !frontiere.empty(); ++pas) {
        std::vector<std::int32_t> suivante;
        const auto voir = [&](const T_MOT* ligne) {
            for (std::size_t m = 0; m < mots; ++m)
                for (T_MOT mot = ligne[m]; mot != 0; mot &= mot - 1) {
                    const std::int32_t k = colonne_de(m, std::countr_zero(mot));
                    if (autour[static_cast<std::size_t>(k)]) continue;
                    autour[static_cast<std::size_t>(k)] = true;
                    suivante.push_back(k);
                }
        };
        for (const std::int32_t k : frontiere) {
            voir(ligne_de(mat, T_GENRE::chatiere, k));
            voir(ligne_de(mat, T_GENRE::secret, k));
            voir(&entrees[static_cast<std::size_t>(k) * mots]);
        }
        frontiere = std::move(suivante);
    }
    return autour;
}

void ecrire_chemin(T_SORTIE_TEXTE& sortie, const std::string& prefixe, const T_MAT_LAB& mat,
                   std::int32_t salle) {
    const T_CHEMIN chemin = chemin_vers(mat, salle);
    if (!chemin.atteinte)
        return ecrire(sortie, prefixe + "salle " + std::to_string(salle) +
                                  " hors d'atteinte : aucun chemin n'y mène depuis la salle 0\n");
    std::int64_t tours = 0;
    for (const T_PAS& pas : chemin.pas)
        tours += pas.genre == T_GENRE::chatiere ? TOURS_CHATIERE : TOURS_SECRET;
    ecrire(sortie, prefixe + "chemin de la salle 0 à " + salle_(salle) + " en " +
                       compte(tours, "tour", "tours") + "\n");
    for (const T_PAS& pas : chemin.pas) ecrire(sortie, prefixe + texte_pas(pas) + "\n");
    for (const T_NIVEAU& niveau : NIVEAUX)
        ecrire(sortie, prefixe + texte_niveau(niveau, chemin.pas) + "\n");
}
