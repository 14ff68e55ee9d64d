#include "U_SORTIE_TEXTE.h"

#include <algorithm>
#include <cstring>

void ecrire(T_SORTIE_TEXTE& sortie, std::string_view texte) {
    // Nothing to copy: the block may not be there yet.
    if (sortie.erreur != 0 || texte.empty()) return;
    // A text longer than a block is written as it is, not copied first.
    if (sortie.descripteur >= 0 && texte.size() > sortie.taille_bloc) {
        envoyer(sortie);
        sortie.octets += static_cast<std::int64_t>(texte.size());
        if (sortie.erreur == 0)
            sortie.erreur = sortie.envoi(sortie.descripteur, texte.data(), texte.size());
        return;
    }
    char* const place = place_libre(sortie, texte.size());
    std::memcpy(place, texte.data(), texte.size());
    marquer_ecrit(sortie, place + texte.size());
}

void envoyer(T_SORTIE_TEXTE& sortie) {
    if (sortie.descripteur < 0) return;
    // Emptied first: an envoi that ends the program (the game's) finds
    // nothing left to send again as it ends.
    const std::size_t taille = sortie.rempli;
    sortie.rempli = 0;
    if (sortie.erreur == 0)
        sortie.erreur = sortie.envoi(sortie.descripteur, sortie.bloc.data(), taille);
}

std::string_view texte(const T_SORTIE_TEXTE& sortie) { return {sortie.bloc.data(), sortie.rempli}; }

void prevoir(T_SORTIE_TEXTE& sortie, std::size_t taille) {
    // With a descriptor, a block sent first holds any text, or it is sent as it is.
    const std::size_t voulu = sortie.descripteur >= 0 ? sortie.taille_bloc : sortie.rempli + taille;
    if (sortie.bloc.size() < voulu) sortie.bloc.resize(voulu);
}

void faire_place(T_SORTIE_TEXTE& sortie, std::size_t taille) {
    if (sortie.descripteur >= 0 && sortie.rempli > 0) envoyer(sortie);
    if (sortie.bloc.size() - sortie.rempli >= taille) return;
    // Kept whole, a text grows by doubling, so that each byte is copied a few times at most.
    sortie.bloc.resize(
        std::max({sortie.taille_bloc, sortie.rempli + taille, 2 * sortie.bloc.size()}));
}
