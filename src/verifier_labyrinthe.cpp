// The labyrinth checker for authors: verifier_labyrinthe FICHIER [--dot].
// It reads the file exactly as the game does and tells what the game will
// make of it; with --dot it draws it for Graphviz instead of the summary;
// with --corriger SORTIE it writes the file mended into SORTIE, then checks that.
#include <new>
#include <string>
#include <string_view>

#include "U_CORRIGE.h"
#include "U_VERIF.h"
#include "systeme.h"

namespace {

constexpr std::string_view USAGE =
    "usage : verifier_labyrinthe FICHIER [--dot] | verifier_labyrinthe --corriger SORTIE FICHIER\n";

// What the command line asks for.
struct T_DEMANDE {
    std::string nom;
    bool dot = false;
    std::string sortie;   // --corriger's, when it is given
};

// A name on the command line: not empty, and no option.
bool est_un_nom(const char* argument) { return argument[0] != '\0' && argument[0] != '-'; }

// False when the command line is wrong.
bool lire_arguments(int argc, char* argv[], T_DEMANDE& demande) {
    bool correct = argc > 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--dot")
            demande.dot = true;
        else if (argument == "--corriger" && i + 1 < argc && est_un_nom(argv[i + 1]))
            demande.sortie = argv[++i];
        else if (demande.nom.empty() && est_un_nom(argv[i]))
            demande.nom = argument;
        else
            correct = false;
    }
    return correct && !demande.nom.empty() && (demande.sortie.empty() || !demande.dot);
}

int verifier(const std::string& nom, bool dot, T_SORTIE_TEXTE& sortie, T_SORTIE_TEXTE& erreurs) {
    T_LABY_LU lu;
    if (int numero = 0; !lire_labyrinthe_nomme(nom, lu, numero)) {
        dire_illisible(erreurs, nom, raison_illisible(numero));
        return STATUT_ILLISIBLE;
    }
    const std::int64_t nb_constats = ecrire_constats(dot ? erreurs : sortie, nom, lu);
    if (dot)
        ecrire_graphe_dot(sortie, lu.mat);
    else
        ecrire_resume(sortie, nom, lu, nb_constats);
    return nb_constats == 0 ? STATUT_SANS_CONSTAT : STATUT_CONSTATS;
}

}  // namespace

int main(int argc, char* argv[]) {
    preparer_systeme();
    T_SORTIE_TEXTE sortie{DESCRIPTEUR_SORTIE, {}};
    T_SORTIE_TEXTE erreurs{DESCRIPTEUR_ERREUR, {}};
    T_DEMANDE demande;
    int statut = STATUT_ILLISIBLE;
    if (!lire_arguments(argc, argv, demande)) {
        ecrire(erreurs, USAGE);
    } else {
        try {
            statut = demande.sortie.empty()
                         ? verifier(demande.nom, demande.dot, sortie, erreurs)
                         : corriger_fichier(demande.sortie, demande.nom, sortie, erreurs);
        } catch (const std::bad_alloc&) {
            dire_illisible(erreurs, demande.nom, "mémoire insuffisante");
            statut = STATUT_ILLISIBLE;
        }
    }
    vider(erreurs);
    vider(sortie);
    return statut;
}
