// Fuzz target: the labyrinth loader over any file bytes. A file either loads
// into a matrix that keeps every rule of the passages, read to its end, or is
// refused with the fatal report (status 1); the end of a file never ends the
// program the way the end of standard input does. A code 26 ends the file:
// the same bytes followed by code 26 and anything at all load the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "U_GRAPH.h"
#include "console.h"
#include "essai.h"
#include "outils_essai.h"

namespace {

// The room count the file begins with, as the loader reads it; 0 when the
// file does not begin with a number.
std::int32_t nombre_annonce(std::string_view octets) {
    T_FLUX copie = flux_de_texte(octets, false);
    try {
        return lire_entier(copie);
    } catch (const T_FIN_PROGRAMME&) {
        return 0;
    }
}

void verifier_matrice(const T_MAT_LAB& mat, std::int32_t n) {
    exiger(n >= 1 && n <= NB_SALLES_MAX, "a loaded labyrinth has 1 to NB_SALLES_MAX rooms");
    const std::size_t mots = mat.mots_par_ligne * static_cast<std::size_t>(n);
    exiger(mat.cote == n && mat.mots_par_ligne * BITS_PAR_MOT >= static_cast<std::size_t>(n) &&
               mat.chatieres.size() == mots && mat.secrets.size() == mots,
           "the matrix has n rows of n bits in each plane");
    for (std::int32_t i = 0; i < n; ++i)
        for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret})
            exiger(bit_suivant(ligne_de(mat, genre, i), mat.mots_par_ligne, n) ==
                       static_cast<std::int32_t>(mat.mots_par_ligne) * BITS_PAR_MOT,
                   "no passage leads to a room beyond the last");
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view fichier(reinterpret_cast<const char*>(octets), taille);
    const std::int32_t annonce = nombre_annonce(fichier);
    if (annonce > NB_SALLES_ESSAI && annonce <= NB_SALLES_MAX) return -1;   // not kept
    T_MAT_LAB mat;
    std::int32_t n = 0;
    const bool charge = charger_comme_le_jeu(fichier, mat, n);
    if (charge) {
        verifier_matrice(mat, n);
        afficher_matrice(mat, n);
    }
    if (fichier.find(static_cast<char>(CODE_FIN_DE_TEXTE)) == std::string_view::npos) {
        const std::string suivi =
            std::string(fichier) + static_cast<char>(CODE_FIN_DE_TEXTE) + std::string(fichier);
        T_MAT_LAB mat_suivi;
        std::int32_t n_suivi = 0;
        exiger(charger_comme_le_jeu(suivi, mat_suivi, n_suivi) == charge &&
                   (!charge || (n_suivi == n && memes_matrices(mat_suivi, mat))),
               "nothing after a code 26 is read");
    }
    return 0;
}
