#include "U_DOSSIER.h"

#include "console.h"
#include "systeme.h"

bool a_un_dossier(const std::string& nom) {
    for (const char c : nom)
        if (separe_un_dossier(c)) return true;
    return false;
}

std::string dossier_des_labyrinthes() {
    std::string dossier = dossier_du_programme();
    if (dossier.empty()) return dossier;
    // The labyrinths' folder seen from the game's, as the install rules lay
    // them out: the build gives it from the install folders it was set up with.
    dossier += '/';
    dossier += CHAT_SOURIS_LABYRINTHES_INSTALLES;
    return dossier;
}

std::string chemin_du_labyrinthe(const std::string& nom, const std::string& dossier) {
    if (dossier.empty() || fichier_existe(nom) || a_un_dossier(nom)) return nom;
    const std::string installe = dossier + "/" + nom_tape_en_chemin(nom);
    return fichier_existe(installe) ? installe : nom;
}
