#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "U_FIN.h"
#include "console_essai.h"

namespace {

constexpr char ATTENTE[] =
    "vide\necrit Appuyez sur Entrée pour fermer cette fenêtre.\r\n\nattend\n";

// Sets the console the next end meets, its journal empty.
void preparer_console(int processus, bool entree) {
    console_essai() = T_CONSOLE_ESSAI{processus, entree, {}, {}};
}

// Alone in its console, someone at the keyboard, a program drops what was
// typed ahead, says so and waits; shared with a shell, or with its input
// elsewhere, or with no console at all, it leaves the console as it was.
TEST(Fenetre, SeuleDansSaConsoleElleAttendUneNouvelleEntree) {
    struct T_CAS {
        int processus;
        bool entree;
        std::string journal;
    };
    const std::vector<T_CAS> cas = {
        {1, true, ATTENTE},
        {2, true, ""},
        {1, false, ""},
        {0, false, ""},
    };
    for (const T_CAS& c : cas) {
        preparer_console(c.processus, c.entree);
        garder_la_fenetre_ouverte();
        EXPECT_EQ(console_essai().journal, c.journal) << c.processus << " " << c.entree;
    }
    preparer_console(2, true);
}

// A tool keeps its window whatever its status, which stays its own.
TEST(Fenetre, UnOutilAttendQuelQueSoitSonStatut) {
    for (const int statut : {0, 1, 2}) {
        preparer_console(1, true);
        EXPECT_EQ(finir_outil(statut), statut);
        EXPECT_EQ(console_essai().journal, ATTENTE) << statut;
    }
    preparer_console(2, true);
}

// The game keeps its window after a report or a wrong command line, not when
// the player leaves: the journal reaches the error output only with a wait.
TEST(Fenetre, LeJeuNAttendQuApresUnEchec) {
    for (const int statut : {1, 2})
        EXPECT_EXIT(
            {
                preparer_console(1, true);
                terminer_programme(statut);
            },
            testing::ExitedWithCode(statut), "attend")
            << statut;
    EXPECT_EXIT(
        {
            preparer_console(1, true);
            terminer_programme(0);
        },
        testing::ExitedWithCode(0), "^$");
}

}   // namespace
