#include "U_LABY.h"

#include "U_HASARD.h"
#include "U_HORLOGE.h"
#include "U_SOURIS.h"
#include "console.h"

namespace {

// Asks the level until the answer is one of the eight level letters.
char demander_niveau() {
    char niveau = 0;
    do {
        ecrire_texte(
            "veuillez entrer un niveau de difficulte: facile(F),moyen(M),dur(D),expert(E)");
        // The question has no line end, so it is flushed before the read waits.
        vider_sortie();
        niveau = lire_caractere();
    } while (niveau_de(niveau) == nullptr);
    return niveau;
}

}   // namespace

void init_tab_lab(T_TAB_LAB& tab, const T_MAT_LAB& /*mat*/, std::int32_t n) {
    semer_hasard();
    tab.salles.assign(static_cast<std::size_t>(n), TAB_LAB{});
    for (TAB_LAB& salle : tab.salles) salle.nourriture = tirer_hasard(NOURRITURE_MAX + 1);
    // One reading stands for every passage: no slab is pressed yet.
    tab.mise_en_place = maintenant();
}

void coefficient_niveau(double& coefficient, char niveau) {
    if (const T_NIVEAU* choisi = niveau_de(niveau)) coefficient = choisi->coefficient;
}

void initialiser_partie(T_TAB_LAB& tab_lab, T_MAT_LAB& mat_lab, std::int32_t& nb_salles,
                        double& coefficient, std::int32_t& souris, T_CHAT& chat) {
    // The last game's tables go back before the labyrinth is read: held
    // meanwhile, they made every game after the first one need more memory.
    tab_lab = T_TAB_LAB();
    mat_lab = T_MAT_LAB();
    charger_labyrinthe(mat_lab, nb_salles);
    afficher_matrice(mat_lab, nb_salles);
    TTab_Marque marques;
    std::int32_t depart = 0;
    placer_souris(souris, mat_lab, nb_salles, marques, depart);
    const char niveau = demander_niveau();
    init_chat(chat, niveau);
    init_tab_lab(tab_lab, mat_lab, nb_salles);
    coefficient_niveau(coefficient, niveau);
}
