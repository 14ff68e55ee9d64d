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
        EXPECT_GT(lecture.size(), numero_dit.size() + 8) << lecture;
        EXPECT_EQ(lecture.substr(lecture.size() - numero_dit.size()), numero_dit) << lecture;
        EXPECT_EQ(lecture.find("impossible"), std::string::npos) << lecture;
    }
    EXPECT_EQ(raison_ecriture_impossible(EFBIG), "disque plein");
    EXPECT_EQ(raison_ecriture_impossible(ENOSPC), "disque plein");
    EXPECT_EQ(raison_ecriture_impossible(EACCES), "accès refusé");
    EXPECT_EQ(raison_ecriture_impossible(ENOENT), "dossier introuvable");
    EXPECT_EQ(raison_ecriture_impossible(EBADF), "la sortie est fermée");
}

// A write that fails is kept, with its error number, and nothing more is
// gathered or written there: a full output costs no memory.
TEST(SortieOutil, UneEcritureQuiEchoueArreteLaSortie) {
    const std::string chemin = fichier_temporaire("avant");
    int numero = 0;
    T_SORTIE_TEXTE sortie{ouvrir_en_lecture(chemin, numero), {}};
    ASSERT_GE(sortie.descripteur, 0) << numero;
    ecrire(sortie, "court");
    EXPECT_EQ(sortie.tampon, "court");
    EXPECT_EQ(sortie.erreur, 0);
    ecrire(sortie, std::string(1 << 16, 'x'));
    EXPECT_NE(sortie.erreur, 0);
    EXPECT_TRUE(sortie.tampon.empty());
    ecrire(sortie, "apres");
    vider(sortie);
    EXPECT_TRUE(sortie.tampon.empty());
    fermer_descripteur(sortie.descripteur);
    EXPECT_EQ(contenu_du_fichier(chemin), "avant");
    effacer(chemin);
}
