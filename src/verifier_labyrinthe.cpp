// The labyrinth checker for authors: verifier_labyrinthe FICHIER [--dot].
// It reads the file exactly as the game does and tells what the game will
// make of it; with --dot it draws it for Graphviz instead of the summary.
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "U_VERIF.h"
#include "systeme.h"

namespace {

constexpr std::string_view USAGE = "usage : verifier_labyrinthe FICHIER [--dot]\n";

// Writes the text; false when it could not be written.
bool ecrire(std::FILE* flux, const std::string& texte) {
    return std::fwrite(texte.data(), 1, texte.size(), flux) == texte.size() &&
           std::fflush(flux) == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    preparer_systeme();
    std::string nom;
    bool dot = false;
    bool usage_correct = argc > 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--dot")
            dot = true;
        else if (nom.empty() && !argument.empty() && argument[0] != '-')
            nom = argument;
        else
            usage_correct = false;
    }
    if (!usage_correct || nom.empty()) {
        ecrire(stderr, std::string(USAGE));
        return STATUT_ILLISIBLE;
    }
    std::string octets;
    if (int numero = 0; !lire_fichier(nom, octets, numero)) {
        ecrire(stderr, "verifier_labyrinthe: " + nom + ": " + raison_illisible(numero) + "\n");
        return STATUT_ILLISIBLE;
    }
    T_LABY_LU lu = lire_octets(octets);
    int nb_constats = 0;
    const bool ecrit = dot ? ecrire(stderr, constats(nom, lu, nb_constats)) &&
                                 ecrire(stdout, graphe_dot(lu.mat))
                           : ecrire(stdout, rapport(nom, std::move(lu), nb_constats));
    if (!ecrit) return STATUT_ILLISIBLE;
    return nb_constats == 0 ? STATUT_SANS_CONSTAT : STATUT_CONSTATS;
}
