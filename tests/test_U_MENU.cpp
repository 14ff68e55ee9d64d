#include <gtest/gtest.h>

#include <string>

#include "U_MENU.h"
#include "console.h"
#include "test_commun.h"

namespace {

struct T_CAS_MENU {
    std::string reponse;   // one line, its end left out
    T_CHOIX_MENU choix;
};

// Only the line's first character counts, in either case: a blank before
// it, or an empty line, asks again.
const T_CAS_MENU cas_menu[] = {
    {"c", T_CHOIX_MENU::commencer}, {"C", T_CHOIX_MENU::commencer}, {"cq", T_CHOIX_MENU::commencer},
    {"q", T_CHOIX_MENU::quitter},   {"Q", T_CHOIX_MENU::quitter},   {"qc", T_CHOIX_MENU::quitter},
    {"x", T_CHOIX_MENU::rien},      {" c", T_CHOIX_MENU::rien},     {"", T_CHOIX_MENU::rien},
};

}   // namespace

TEST(DemanderAuMenu, LaPremiereLettreDeLaLigne) {
    for (const T_CAS_MENU& cas : cas_menu) {
        remplacer_entree_standard(cas.reponse + "\r\nFIN\r\n");
        T_CHOIX_MENU choix = T_CHOIX_MENU::rien;
        sortie_de([&] { choix = demander_au_menu(); });
        EXPECT_EQ(choix, cas.choix) << '"' << cas.reponse << '"';
        EXPECT_EQ(lire_ligne(), "FIN") << '"' << cas.reponse << "\": the rest of its line is left";
    }
}
