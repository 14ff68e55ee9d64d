// The labyrinth checker for authors: verifier_labyrinthe FICHIER [--dot],
// verifier_labyrinthe --corriger SORTIE FICHIER, or --help, or --version.
// It reads the file exactly as the game does and tells what the game will
// make of it; with --dot it draws it for Graphviz instead of the summary;
// with --corriger it writes the file mended into SORTIE, then checks that.
#include <string>
#include <string_view>

#include "U_CORRIGE.h"
#include "U_FIN.h"
#include "U_VERIF.h"
#include "systeme.h"

namespace {

constexpr std::string_view USAGE =
    "usage : verifier_labyrinthe FICHIER [--dot] | verifier_labyrinthe --corriger SORTIE FICHIER\n";

constexpr std::string_view PRESENTATION =
    "verifier_labyrinthe : vérifie un fichier de labyrinthe du jeu du chat et de la souris.\n"
    "\n";

constexpr std::string_view AIDE =
    "        verifier_labyrinthe --help | --version\n"
    "\n"
    "Lit FICHIER avec le lecteur du jeu et écrit une ligne FICHIER:LIGNE: message\n"
    "par constat, puis un résumé des salles et des passages.\n"
    "  --dot      écrit le labyrinthe en graphe Graphviz ; les constats vont sur\n"
    "             la sortie d'erreur\n"
    "  --corriger SORTIE\n"
    "             écrit dans SORTIE le fichier corrigé (marque d'ordre des octets,\n"
    "             fins de ligne, blancs en fin de ligne, code 26), puis le vérifie\n"
    "  --help     affiche cette aide\n"
    "  --version  affiche la version\n"
    "\n"
    "Code de retour : 0 sans constat, 1 avec au moins un, 2 quand le fichier ne\n"
    "peut pas être lu ou que la ligne de commande est fausse (man verifier_labyrinthe).\n";

// --help or --version alone: what it asks for, on standard output.
bool demande_d_information(int argc, char* argv[], T_SORTIE_TEXTE& sortie) {
    if (argc != 2) return false;
    const std::string_view argument = argv[1];
    if (argument == "--help") {
        ecrire(sortie, PRESENTATION);
        ecrire(sortie, USAGE);
        ecrire(sortie, AIDE);
    } else if (argument == "--version")
        ecrire(sortie, "verifier_labyrinthe " CHAT_SOURIS_VERSION "\n");
    return argument == "--help" || argument == "--version";
}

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
    finir_faute_de_memoire({"verifier_labyrinthe: mémoire insuffisante\n"}, STATUT_ILLISIBLE);
    T_SORTIE_TEXTE sortie{DESCRIPTEUR_SORTIE, {}};
    T_SORTIE_TEXTE erreurs{DESCRIPTEUR_ERREUR, {}};
    T_DEMANDE demande;
    int statut = STATUT_ILLISIBLE;
    if (demande_d_information(argc, argv, sortie)) {
        statut = STATUT_SANS_CONSTAT;
    } else if (!lire_arguments(argc, argv, demande)) {
        ecrire(erreurs, USAGE);
    } else {
        finir_faute_de_memoire({"verifier_labyrinthe: ", demande.nom, ": mémoire insuffisante\n"},
                               STATUT_ILLISIBLE);
        statut = demande.sortie.empty()
                     ? verifier(demande.nom, demande.dot, sortie, erreurs)
                     : corriger_fichier(demande.sortie, demande.nom, sortie, erreurs);
    }
    vider(erreurs);
    vider(sortie);
    return statut;
}
