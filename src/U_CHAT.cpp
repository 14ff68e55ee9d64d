/*
 * Finds a difficulty letter in the table of levels, fills a cat's record from that level, and
 * writes a record out as two lines of text.
 */
#include "U_CHAT.h"

#include <cctype>

#include "console.h"

const T_NIVEAU* niveau_de(char lettre) {
    // Only the table's letter goes through std::tolower: a typed accented letter may be a negative
    // char, which that function does not accept.
    for (const T_NIVEAU& niveau : NIVEAUX)
        if (lettre == niveau.lettre || lettre == std::tolower(niveau.lettre)) return &niveau;
    return nullptr;
}

// With 'm' the cat gets fatigue 5, reserve 3 and size 1.5; the level's coefficient is not kept in
// it.
void init_chat(T_CHAT& chat, char niveau) {
    // Every cat starts in room 0.
    if (const T_NIVEAU* choisi = niveau_de(niveau))
        chat = {choisi->fatigue, choisi->reserve, choisi->taille, 0};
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
