#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "U_SORTIE_TEXTE.h"
#include "outils_essai.h"
#include "systeme.h"

namespace {

// What the outputs of these tests sent, in place of a descriptor.
std::string recu;
int recevoir(int /*descripteur*/, const char* octets, std::size_t taille) {
    recu.append(octets, taille);
    return 0;
}

// Writes the same pieces through ecrire and through place_libre, in turn,
// pieces shorter, as long as and longer than the block; returns them joined.
std::string ecrire_les_morceaux(T_SORTIE_TEXTE& sortie) {
    std::string attendu;
    for (std::size_t taille = 0; taille < 3 * sortie.taille_bloc; ++taille) {
        const std::string morceau(taille, static_cast<char>('a' + taille % 26));
        if (taille % 2 == 0) {
            ecrire(sortie, morceau);
        } else {
            char* const place = place_libre(sortie, taille);
            std::memcpy(place, morceau.data(), taille);
            marquer_ecrit(sortie, place + taille);
        }
        attendu += morceau;
    }
    envoyer(sortie);
    return attendu;
}

}   // namespace

// Every byte is sent once and in order, whatever the size of each piece
// beside the block's, and kept whole with no descriptor.
TEST(SortieTexte, ChaqueOctetEstEnvoyeUneFoisDansLOrdre) {
    recu.clear();
    T_SORTIE_TEXTE envoyee{DESCRIPTEUR_SORTIE, {}, recevoir, 7};
    const std::string attendu = ecrire_les_morceaux(envoyee);
    EXPECT_EQ(envoyee.erreur, 0);
    EXPECT_EQ(envoyee.octets, static_cast<std::int64_t>(attendu.size()));
    EXPECT_TRUE(texte(envoyee).empty());
    EXPECT_EQ(recu, attendu);

    T_SORTIE_TEXTE gardee{-1, {}, recevoir, 7};
    const std::string garde = ecrire_les_morceaux(gardee);
    EXPECT_EQ(texte(gardee), garde);
    EXPECT_EQ(recu, attendu);
}

// A write that fails is kept, with its error number, and nothing more is
// gathered or written there: a full output costs no memory.
TEST(SortieTexte, UneEcritureQuiEchoueArreteLaSortie) {
    const std::string chemin = fichier_temporaire("avant");
    int numero = 0;
    T_SORTIE_TEXTE sortie{ouvrir_en_lecture(chemin, numero), {}};
    ASSERT_GE(sortie.descripteur, 0) << numero;
    ecrire(sortie, "court");
    EXPECT_EQ(texte(sortie), "court");
    EXPECT_EQ(sortie.erreur, 0);
    ecrire(sortie, std::string(TAILLE_BLOC_SORTIE + 1, 'x'));
    EXPECT_NE(sortie.erreur, 0);
    EXPECT_TRUE(texte(sortie).empty());
    ecrire(sortie, "apres");
    envoyer(sortie);
    EXPECT_TRUE(texte(sortie).empty());
    fermer_descripteur(sortie.descripteur);
    EXPECT_EQ(contenu_du_fichier(chemin), "avant");
    effacer(chemin);
}
