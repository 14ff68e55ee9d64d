/*
 * Checks the cat's starting values for each level letter, and the exact bytes of its report. The
 * first tests compare whole records, so a field left unset or changed by mistake shows up. The
 * report tests capture what is printed.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "U_CHAT.h"
#include "test_commun.h"

namespace {

struct T_CAS_NIVEAU {
    char lettre;
    T_CHAT chat;
};

// In order: fatigue, reserve, size, room.
const T_CAS_NIVEAU cas_niveaux[] = {
    {'F', {0, 4, 1, 0}},
    {'M', {5, 3, 1.5, 0}},
    {'D', {10, 2, 2, 0}},
    {'E', {15, 1, 2.5, 0}},
};

TEST(InitChat, LesQuatreNiveauxDansLesDeuxCasses) {
    for (const T_CAS_NIVEAU& cas : cas_niveaux) {
        for (const char lettre : {cas.lettre, static_cast<char>(std::tolower(cas.lettre))}) {
            // No level starts with any of these four values, so each field has to be overwritten.
            T_CHAT chat{77, 7, 3, 9};   // a cat left in room 9 by the last game
            init_chat(chat, lettre);
            attendre_chat(chat, cas.chat, std::string(1, lettre));
        }
    }
}

TEST(InitChat, UneAutreLettreNeChangeRien) {
    for (const char lettre : {'x', 'Q', '\r', '\0', ' '}) {
        T_CHAT chat{1.5, 2, 3, 4};
        init_chat(chat, lettre);
        attendre_chat(chat, {1.5, 2, 3, 4}, std::string(1, lettre));
    }
}

TEST(AfficherChat, OctetsDuRapport) {
    T_CHAT facile;
    init_chat(facile, 'F');
    EXPECT_EQ(sortie_de([&] { afficher_chat(facile); }),
              "vous etes dans la salle: 0 vous avez  4.00000000000000E+0000 reserve(s)\r\n"
              "vous mesure taille  1.00000000000000E+0000 vous etes fatigue a  "
              "0.00000000000000E+0000 pour 100\r\n");
    // The minus sign takes the place of the blank printed before a positive number or zero.
    const T_CHAT affame{-6, 0, 1.25, 12};
    EXPECT_EQ(sortie_de([&] { afficher_chat(affame); }),
              "vous etes dans la salle: 12 vous avez  0.00000000000000E+0000 reserve(s)\r\n"
              "vous mesure taille  1.25000000000000E+0000 vous etes fatigue a "
              "-6.00000000000000E+0000 pour 100\r\n");
}

}   // namespace
