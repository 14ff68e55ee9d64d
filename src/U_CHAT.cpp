#include "U_CHAT.h"

#include <cctype>

#include "console.h"

void init_chat(T_CHAT& chat, char niveau) {
    switch (std::toupper(static_cast<unsigned char>(niveau))) {
        case 'F': chat = {0, 4, 1, 0}; break;
        case 'M': chat = {5, 3, 1.5, 0}; break;
        case 'D': chat = {10, 2, 2, 0}; break;
        case 'E': chat = {15, 1, 2.5, 0}; break;
        default: break;
    }
}

void afficher_chat(const T_CHAT& chat) {
    ecrire_texte("vous etes dans la salle: ");
    ecrire_entier(chat.salle);
    ecrire_texte(" vous avez ");
    ecrire_reel(chat.reserve);
    ecrire_texte(" reserve(s)");
    fin_ligne();
    ecrire_texte("vous mesure taille ");
    ecrire_reel(chat.taille);
    ecrire_texte(" vous etes fatigue a ");
    ecrire_reel(chat.fatigue);
    ecrire_texte(" pour 100");
    fin_ligne();
}
