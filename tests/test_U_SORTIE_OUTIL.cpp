/*
 * Checks the French reasons given, from errno values, for a file that cannot be read or an output
 * that cannot be written.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "U_SORTIE_OUTIL.h"
#include "outils_essai.h"
#include "systeme.h"

// A system error is said in French, then with its number.
TEST(Raisons, UneErreurDuSystemeEstDiteEnFrancaisPuisAvecSonNumero) {
    for (const int numero : {EBADF, ENOTDIR, EISDIR, EMFILE, ETXTBSY, EFBIG, ENAMETOOLONG, ELOOP}) {
        const std::string numero_dit = " (erreur système " + std::to_string(numero) + ")";
        const std::string lecture = raison_illisible(numero);
        // More than 8 bytes must stand before the suffix, so a number without a real explanation
        // fails.
        EXPECT_GT(lecture.size(), numero_dit.size() + 8) << lecture;
        EXPECT_EQ(lecture.substr(lecture.size() - numero_dit.size()), numero_dit) << lecture;
        EXPECT_EQ(lecture.find("impossible"), std::string::npos) << lecture;
    }
    // These reasons are compared whole and carry no number; EFBIG and ENOSPC share one wording.
    EXPECT_EQ(raison_ecriture_impossible(EFBIG), "disque plein");
    EXPECT_EQ(raison_ecriture_impossible(ENOSPC), "disque plein");
    EXPECT_EQ(raison_ecriture_impossible(EACCES), "accès refusé");
    EXPECT_EQ(raison_ecriture_impossible(ENOENT), "dossier introuvable");
    EXPECT_EQ(raison_ecriture_impossible(EBADF), "la sortie est fermée");
}
