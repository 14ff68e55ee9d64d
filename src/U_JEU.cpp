#include "U_JEU.h"

#include <limits>
#include <string_view>

#include "U_ETENDU.h"
#include "U_HORLOGE.h"
#include "U_SOURIS.h"
#include "U_SUIVI.h"
#include "console.h"

namespace {

constexpr std::string_view IMPOSSIBLE = "ce d\xE9placement est impossible pour le chat";
constexpr std::string_view QUESTION_SALLE = "dans quelle salle voulez vous aller? : ";

// What a move, or a pressed slab, costs the cat before the food it carries.
constexpr double FATIGUE_PAR_EFFORT = 1;
// The fatigue each unit of food eaten takes away.
constexpr double FATIGUE_PAR_RESERVE = 4.0;
// The units of food eaten, or stored, that make the cat one size smaller, or bigger.
constexpr double RESERVES_PAR_TAILLE = 4.0;

// True when the cat's size lets it go this way: any cat takes a secret
// passage, and a flap at least as wide as itself. Every flap a file declares
// is TAILLE_CHATIERE wide; a cell with none is 0 wide, narrower than any cat
// the bounds allow (TAILLE_MIN at least), so only declared flaps are taken.
bool taille_permet(T_GENRE genre, const T_CHAT& chat) {
    return genre == T_GENRE::secret || static_cast<double>(TAILLE_CHATIERE) >= chat.taille;
}

// True when a passage of this kind leads from the cat's room to room d and
// the cat's size lets it through.
bool passage_possible(const T_MAT_LAB& mat, T_GENRE genre, const T_CHAT& chat, std::int32_t d) {
    return bit_de(ligne_de(mat, genre, chat.salle), d) && taille_permet(genre, chat);
}

// Asks for a room until the way there from the cat's room is of this kind;
// such a room must exist.
std::int32_t demander_salle(std::string_view question, const T_MAT_LAB& mat, T_GENRE genre,
                            const T_CHAT& chat) {
    for (;;) {
        ecrire_texte(question);
        vider_sortie();
        const std::int32_t d = lire_entier();
        if (d >= 0 && d < mat.cote && passage_possible(mat, genre, chat, d)) return d;
    }
}

void dire_impossible() {
    ecrire_texte(IMPOSSIBLE);
    fin_ligne();
}

// The end of a move into room d, once the way there is granted.
void deplacer(T_CHAT& chat, std::int32_t d, double coefficient) {
    if (chat.fatigue >= FATIGUE_MAX) return dire_impossible();
    const T_EFFORT effort = fatigue_apres_effort(chat, coefficient);
    if (effort.au_dela_du_max) return dire_impossible();
    chat.salle = d;
    chat.fatigue = effort.fatigue;
    borner_chat(chat);
    ecrire_texte("le chat est dans la salle: ");
    ecrire_entier(chat.salle);
    ecrire_texte(" son deg de fatigue est: ");
    ecrire_reel(chat.fatigue);
    fin_ligne();
}

// Asks for an amount until it is at most the limit.
std::int32_t demander_quantite(std::string_view question, double limite) {
    std::int32_t quantite = 0;
    do {
        ecrire_texte(question);
        vider_sortie();
        quantite = lire_entier();
    } while (quantite > limite);
    return quantite;
}

void ecrire_ligne(std::string_view texte) {
    ecrire_texte(texte);
    fin_ligne();
}

void ecrire_separateur() {
    for (int i = 0; i < MOTIFS_SEPARATEUR; ++i) ecrire_texte("-*");
    fin_ligne();
}

void ecrire_passage(std::int32_t depuis, std::int32_t vers, std::string_view par) {
    ecrire_texte("vous pouvez passer de la salle ");
    ecrire_entier(depuis);
    ecrire_texte(" a la salle ");
    ecrire_entier(vers);
    ecrire_ligne(par);
}

}   // namespace

bool a_une_issue(const T_MAT_LAB& mat, T_GENRE genre, const T_CHAT& chat) {
    return passage_suivant(mat, genre, chat.salle, 0) < mat.cote && taille_permet(genre, chat);
}

void jouer_tour(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles,
                double coefficient, std::int32_t souris, T_CHAT& chat) {
    afficher_chat(chat);
    afficher_deplacements(tab_lab, mat_lab, nb_salles, chat);
    ecrire_separateur();
    ecrire_texte("la souris est dans la salle : ");
    ecrire_entier(souris);
    fin_ligne();
    ecrire_ligne("quelle action voulez vous acomplir?");
    ecrire_ligne("1: passer sous une chatiere");
    ecrire_ligne("2: passer dans un passage secret");
    ecrire_ligne("3: se nourrir");
    ecrire_ligne("4: accumuler de la nouriture dans vos reserves");
    ecrire_ligne("5: marcher sur une dalle pour ouvrir un passage");
    ecrire_texte("6:ne rien faire            choix : ");
    vider_sortie();
    faire_action(lire_entier(), tab_lab, mat_lab, coefficient, chat);
    ecrire_separateur();
}

T_EFFORT fatigue_apres_effort(const T_CHAT& chat, double coefficient) {
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        const long double fatigue =
            (static_cast<long double>(chat.fatigue) + FATIGUE_PAR_EFFORT) +
            static_cast<long double>(coefficient) * static_cast<long double>(chat.reserve);
        return {fatigue > FATIGUE_MAX, static_cast<double>(fatigue)};
    } else {
        return fatigue_apres_effort_en_entiers(chat, coefficient);
    }
}

T_EFFORT fatigue_apres_effort_en_entiers(const T_CHAT& chat, double coefficient) {
    const T_ETENDU fatigue = somme(somme(etendu(chat.fatigue), etendu(FATIGUE_PAR_EFFORT)),
                                   produit(etendu(coefficient), etendu(chat.reserve)));
    return {plus_grand(fatigue, etendu(FATIGUE_MAX)), en_double(fatigue)};
}

void borner_chat(T_CHAT& chat) {
    if (chat.taille > TAILLE_MAX)
        chat.taille = TAILLE_MAX;
    else if (chat.taille < TAILLE_MIN)
        chat.taille = TAILLE_MIN;
    if (chat.reserve > RESERVE_MAX)
        chat.reserve = RESERVE_MAX;
    else if (chat.reserve < RESERVE_MIN)
        chat.reserve = RESERVE_MIN;
}

void passer_chatiere(const T_MAT_LAB& mat_lab, T_CHAT& chat, double coefficient) {
    // With no flap to take, the question would have no answer and no way back.
    if (!a_une_issue(mat_lab, T_GENRE::chatiere, chat)) return dire_impossible();
    const std::int32_t d = demander_salle(QUESTION_SALLE, mat_lab, T_GENRE::chatiere, chat);
    deplacer(chat, d, coefficient);
}

void passer_passage_secret(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, double coefficient,
                           T_CHAT& chat) {
    if (!a_une_issue(mat_lab, T_GENRE::secret, chat)) return dire_impossible();
    const std::int32_t d = demander_salle(QUESTION_SALLE, mat_lab, T_GENRE::secret, chat);
    if (maintenant() > ouverture(tab_lab, chat.salle, d) + DUREE_OUVERTURE) {
        ecrire_texte(IMPOSSIBLE);
        ecrire_ligne(",il faut d'abord ouvrir le passage");
        return;
    }
    deplacer(chat, d, coefficient);
}

void se_nourrir(T_CHAT& chat) {
    afficher_chat(chat);
    const std::int32_t a =
        demander_quantite("combien de reserve souhaitez vous consomer? : ", chat.reserve);
    chat.reserve -= a;
    chat.fatigue -= FATIGUE_PAR_RESERVE * a;
    chat.taille -= a / RESERVES_PAR_TAILLE;
    borner_chat(chat);
    afficher_chat(chat);
}

void stocker_nourriture(T_CHAT& chat, const T_TAB_LAB& tab_lab) {
    afficher_chat(chat);
    const double nourriture = tab_lab.salles[static_cast<std::size_t>(chat.salle)].nourriture;
    ecrire_texte("il y a ");
    ecrire_reel(nourriture);
    ecrire_ligne("reserve(s) dans cette salle");
    const std::int32_t a =
        demander_quantite("combien de nouritures souhaitez vous stocker? : ", nourriture);
    chat.reserve += a;
    chat.taille += a / RESERVES_PAR_TAILLE;
    borner_chat(chat);
    afficher_chat(chat);
}

void actionner_dalle(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, T_CHAT& chat,
                     double coefficient) {
    if (!a_une_issue(mat_lab, T_GENRE::secret, chat)) return dire_impossible();
    const std::int32_t d =
        demander_salle("dans quelle salle voulez vous aller?(quel dalle voulez vous actionee)? : ",
                       mat_lab, T_GENRE::secret, chat);
    noter_ouverture(tab_lab, chat.salle, d, maintenant());
    chat.fatigue = fatigue_apres_effort(chat, coefficient).fatigue;
    ecrire_ligne("le passage est ouvert pendant 30 seconde!!");
}

void faire_action(std::int32_t choix, T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab,
                  double coefficient, T_CHAT& chat) {
    switch (choix) {
        case 1: passer_chatiere(mat_lab, chat, coefficient); break;
        case 2: passer_passage_secret(tab_lab, mat_lab, coefficient, chat); break;
        case 3: se_nourrir(chat); break;
        case 4: stocker_nourriture(chat, tab_lab); break;
        case 5: actionner_dalle(tab_lab, mat_lab, chat, coefficient); break;
        default: break;
    }
}

bool partie_finie(std::int32_t souris, const T_CHAT& chat) {
    return souris_attrapee(souris, chat) || chat.fatigue >= FATIGUE_MAX;
}

void jouer(T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab, std::int32_t nb_salles, double coefficient,
           std::int32_t souris, T_CHAT& chat) {
    do {
        suivre_debut_tour(tab_lab, mat_lab, nb_salles, souris, chat);
        jouer_tour(tab_lab, mat_lab, nb_salles, coefficient, souris, chat);
        suivre_fin_tour(tab_lab, mat_lab, nb_salles, souris, chat);
    } while (!partie_finie(souris, chat));
}

void afficher_deplacements(const T_TAB_LAB& tab_lab, const T_MAT_LAB& mat_lab,
                           std::int32_t nb_salles, T_CHAT chat) {
    const std::int32_t r = chat.salle;
    if (taille_permet(T_GENRE::chatiere, chat)) {
        for (std::int32_t j = passage_suivant(mat_lab, T_GENRE::chatiere, r, 0); j < nb_salles;
             j = passage_suivant(mat_lab, T_GENRE::chatiere, r, j + 1))
            ecrire_passage(r, j, " par une chatiere");
    }
    for (std::int32_t j = passage_suivant(mat_lab, T_GENRE::secret, r, 0); j < nb_salles;
         j = passage_suivant(mat_lab, T_GENRE::secret, r, j + 1)) {
        ecrire_passage(r, j, " par un passage secret");
        ecrire_texte("vous pouver marcher sur une dalle qui ouvre la salle n : ");
        ecrire_entier(j);
        fin_ligne();
    }
    if (tab_lab.salles[static_cast<std::size_t>(r)].nourriture > 0)
        ecrire_ligne("le chat peu accumule de la nouriture dans ses reserves");
}

void fin_partie(std::int32_t souris, const T_CHAT& chat, const T_TAB_LAB& /*tab_lab*/,
                const T_MAT_LAB& /*mat_lab*/) {
    ecrire_ligne(souris_attrapee(souris, chat) ? "FELICITATION,................YOU WIN!!!!!!!!!"
                                               : "PERDU!................YOU LOSE!!!!!!!!!");
}
