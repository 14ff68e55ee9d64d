// The labyrinth checker for authors: verifier_labyrinthe FICHIER [--dot
// [--autour N [--rayon K]] | --chemin N], verifier_labyrinthe --corriger
// SORTIE FICHIER, or --help, or --version; FICHIER - is standard input.
// It reads the file exactly as the game does and tells what the game will
// make of it; with --dot it draws it for Graphviz (or the part of it around
// a room) instead of the summary; with --chemin it tells the way to a room;
// with --corriger it writes the file mended into SORTIE, then checks that.
#include <string>
#include <string_view>

#include "U_AIDE.h"
#include "U_CHEMIN.h"
#include "U_CORRIGE.h"
#include "U_FIN.h"
#include "U_NOMS.h"
#include "U_OPTIONS.h"
#include "U_VERIF.h"
#include "systeme.h"

namespace {

constexpr T_PROGRAMME PROGRAMME =
    {VERIFICATEUR, "[--dot [--autour N [--rayon K]] | --chemin N | --corriger SORTIE] FICHIER"};

// How wide the help pads the options' names.
constexpr std::size_t COLONNE_AIDE = 12;

// What the checker does, how it is called, and what its exit status says.
std::string aide() {
    const T_PARAGRAPHE_AIDE presentation = {
        {"",
         {std::string(PROGRAMME.nom) +
          ": vérifie un fichier de labyrinthe du jeu du chat et de la souris."}}};
    const T_PARAGRAPHE_AIDE usage = {
        {"",
         {ligne_d_usage(PROGRAMME),
          "        " + std::string(PROGRAMME.nom) + " --help | --version"}}};
    const T_PARAGRAPHE_AIDE options = {
        {"",
         {"Lit FICHIER avec le lecteur du jeu (FICHIER - : l'entrée standard) et écrit",
          "une ligne FICHIER:LIGNE: message par constat, dans l'ordre du fichier, puis",
          "un résumé des salles et des passages."}},
        {"--dot",
         {"écrit le labyrinthe en graphe Graphviz (octogones : salles sans",
          "issue ; en gris : salles inaccessibles) ; les constats vont sur", "la sortie d'erreur"}},
        {"--autour N",
         {"avec --dot, ne dessine que les salles à au plus K passages de la",
          "salle N (--rayon K, 1 par défaut), dans un sens ou dans l'autre"}},
        {"--chemin N",
         {"écrit le chemin du moins de tours de la salle 0 à la salle N",
          "(chatière : 1 tour ; passage secret : 2, la dalle puis le passage)",
          "et, pour chaque niveau, la fatigue après chaque tour et si le chat",
          "arrive ; les constats vont sur la sortie d'erreur"}},
        {"--corriger SORTIE",
         {"écrit dans SORTIE le fichier corrigé (marque d'ordre des octets,",
          "fins de ligne, blancs en fin de ligne, code 26), puis le vérifie"}},
        {"--help", {"affiche cette aide"}},
        {"--version", {"affiche la version"}}};
    const T_PARAGRAPHE_AIDE statuts = {
        {"",
         {"Code de retour : 0 sans constat, 1 avec au moins un, 2 quand le fichier ne",
          "peut pas être lu, que la salle de --chemin ou de --autour n'est pas dans le",
          "labyrinthe ou que la ligne de commande est fausse (" + page_du_manuel(PROGRAMME.nom) +
              ")."}}};
    return texte_aide({COLONNE_AIDE, {presentation, usage, options, statuts}});
}

// --help or --version alone: what it asks for, on standard output.
bool demande_d_information(int argc, char* argv[], T_SORTIE_TEXTE& sortie) {
    const T_DEMANDE_SEULE demande = demande_seule(argc, argv);
    if (demande != T_DEMANDE_SEULE::aucune)
        ecrire(sortie, demande == T_DEMANDE_SEULE::aide ? aide() : texte_version(PROGRAMME));
    return demande != T_DEMANDE_SEULE::aucune;
}

// What the command line asks for.
struct T_DEMANDE {
    std::string nom;
    bool dot = false;
    std::string sortie;   // --corriger's, when it is given
    // The rooms of --chemin and --autour, and --rayon, -1 when not given.
    std::int32_t chemin = -1;
    std::int32_t autour = -1;
    std::int32_t rayon = -1;
};

// How far from its room --autour draws without --rayon.
constexpr std::int32_t RAYON_PAR_DEFAUT = 1;

// Where an option that takes a number puts it, and the bounds of the
// number, or nullptr for any other word.
struct T_OPTION_NOMBRE {
    std::int32_t* valeur;
    std::int32_t max;
    bool salle;   // a room's number, else a number of passages
};
T_OPTION_NOMBRE option_nombre(T_DEMANDE& demande, std::string_view argument) {
    if (argument == "--chemin") return {&demande.chemin, NB_SALLES_MAX - 1, true};
    if (argument == "--autour") return {&demande.autour, NB_SALLES_MAX - 1, true};
    if (argument == "--rayon") return {&demande.rayon, NB_SALLES_MAX, false};
    return {nullptr, 0, false};
}

// What the option's number must be, said when it is wrong.
std::string bornes(const T_OPTION_NOMBRE& option) {
    return std::string(option.salle ? "un numéro de salle" : "un nombre de passages") +
           ", de 0 à " + std::to_string(option.max);
}

// Takes the number after the option at argv[i]; what is wrong, or "".
std::string lire_option_nombre(int argc, char* argv[], int& i, const T_OPTION_NOMBRE& option) {
    const std::string_view nom = argv[i];
    if (*option.valeur >= 0) return std::string(nom) + " en double";
    if (i + 1 == argc) return std::string(nom) + " attend " + bornes(option);
    std::uint64_t valeur = 0;
    if (lire_nombre(argv[++i], 0, static_cast<std::uint64_t>(option.max), valeur) !=
        T_NOMBRE_LU::lu)
        return std::string(nom) + " " + nom_affiche(argv[i]) + " : il faut " + bornes(option);
    *option.valeur = static_cast<std::int32_t>(valeur);
    return {};
}

// What is wrong with the options that go together, or "".
std::string faute_d_ensemble(const T_DEMANDE& demande) {
    const bool corriger = !demande.sortie.empty();
    if (corriger && demande.dot) return "--dot et --corriger ne vont pas ensemble";
    if (demande.chemin >= 0 && (corriger || demande.dot))
        return std::string("--chemin et ") + (corriger ? "--corriger" : "--dot") +
               " ne vont pas ensemble";
    if (demande.autour >= 0 && !demande.dot) return "--autour ne s'emploie qu'avec --dot";
    if (demande.rayon >= 0 && demande.autour < 0) return "--rayon ne s'emploie qu'avec --autour";
    return {};
}

// Why a name of the command line cannot be taken, or "" when it can.
std::string refus_du_nom(std::string_view nom) {
    if (nom.empty()) return "un nom de fichier vide ne nomme aucun fichier";
    if (nom[0] == '-')
        return "un nom qui commence par un tiret s'écrit avec son dossier : ./" + nom_affiche(nom);
    return {};
}

// What is wrong with the command line, or "" when nothing is.
std::string lire_arguments(int argc, char* argv[], T_DEMANDE& demande) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const T_OPTION_NOMBRE option = option_nombre(demande, argument); option.valeur) {
            if (std::string faute = lire_option_nombre(argc, argv, i, option); !faute.empty())
                return faute;
        } else if (argument == "--dot") {
            if (demande.dot) return "--dot en double";
            demande.dot = true;
        } else if (argument == "--corriger") {
            if (!demande.sortie.empty()) return "--corriger en double";
            if (i + 1 == argc) return "--corriger attend le nom du fichier à écrire";
            if (const std::string refus = refus_du_nom(argv[++i]); !refus.empty())
                return "--corriger " + nom_affiche(argv[i]) + " : " + refus;
            demande.sortie = argv[i];
        } else if (s_emploie_seule(argument)) {
            return faute_pas_seule(PROGRAMME, argument);
        } else if (argument.starts_with('-') && argument != NOM_ENTREE_STANDARD) {
            return "option inconnue : " + nom_affiche(argument);
        } else if (!demande.nom.empty()) {
            return "un seul fichier à la fois : " + nom_affiche(argument) + " est de trop";
        } else if (argument.empty()) {
            return refus_du_nom(argument);
        } else {
            demande.nom = argument;
        }
    }
    if (demande.nom.empty()) return "aucun fichier à vérifier";
    if (std::string faute = faute_d_ensemble(demande); !faute.empty()) return faute;
    if (!demande.sortie.empty() && demande.nom == NOM_ENTREE_STANDARD)
        return "--corriger ne lit pas l'entrée standard (-), qui ne se relit pas : "
               "enregistrez-la d'abord dans un fichier";
    return {};
}

// Says what is wrong with the command line, how it is written, and where to
// read more.
void dire_ligne_fausse(T_SORTIE_TEXTE& erreurs, const std::string& faute) {
    ecrire(erreurs, texte_ligne_fausse(PROGRAMME, faute));
}

// Reads the file again as it will be once its Unix line ends are converted,
// keeping only what the reading met: the matrix read first is let go
// before, so that the checker never holds two. Returns 0, or why the file
// cannot be read again, as lire_labyrinthe_nomme.
int relire_converti(const std::string& nom, T_LABY_LU& lu, T_RELEVE& converti) {
    lu.mat = T_MAT_LAB{};
    T_LABY_LU relu;
    int numero = 0;
    if (!lire_labyrinthe_nomme(nom, relu, numero, true)) return numero;
    converti = relu.releve;
    return 0;
}

// The room --chemin or --autour names, when it lies outside the labyrinth:
// a finding, of no line, after which the checker ends with STATUT_HORS_DU_LABYRINTHE.
bool hors_du_labyrinthe(T_CONSTATS& constats, const std::string& nom, const T_LABY_LU& lu,
                        std::int32_t salle) {
    if (salle < lu.mat.cote) return false;
    std::string texte =
        nom_affiche(nom) + ": salle " + std::to_string(salle) + " hors du labyrinthe";
    texte += lu.mat.cote == 0 ? " : il n'a aucune salle\n"
                              : " (0 à " + std::to_string(lu.mat.cote - 1) + ")\n";
    constats.push_back({0, 0, 0, texte});
    return true;
}

// What the file is asked for beside its findings, while its matrix is
// held: the graph, or the way to a room. Returns false when the room asked
// for lies outside the labyrinth.
bool dessiner_ou_chercher(const T_DEMANDE& demande, const T_LABY_LU& lu, T_CONSTATS& constats,
                          T_SORTIE_TEXTE& sortie) {
    const std::int32_t salle = demande.dot ? demande.autour : demande.chemin;
    if (salle >= 0 && hors_du_labyrinthe(constats, demande.nom, lu, salle)) return false;
    if (demande.chemin >= 0) {
        ecrire_chemin(sortie, nom_affiche(demande.nom) + ": ", lu.mat, demande.chemin);
    } else if (demande.dot) {
        T_DESSIN dessin = dessin_du_labyrinthe(lu);
        if (salle >= 0)
            dessin.dessinees =
                salles_autour(lu.mat, salle, demande.rayon >= 0 ? demande.rayon : RAYON_PAR_DEFAUT);
        ecrire_graphe_dot(sortie, lu.mat, dessin);
    }
    return true;
}

int verifier(T_DEMANDE demande, T_SORTIE_TEXTE& sortie, T_SORTIE_TEXTE& erreurs) {
    const std::string& nom = demande.nom;
    T_LABY_LU lu;
    if (int numero = 0; !lire_labyrinthe_nomme(nom, lu, numero)) {
        dire_echec(erreurs, nom, raison_illisible(numero));
        return STATUT_ILLISIBLE;
    }
    // The way is the one of the labyrinth the game plays: a file it refuses
    // gets the report alone.
    if (lu.verdict.refuse) demande.chemin = -1;
    const bool report_seul = !demande.dot && demande.chemin < 0;
    T_CONSTATS constats;
    relever_constats(constats, nom, lu);
    const bool dans_le_labyrinthe = dessiner_ou_chercher(demande, lu, constats, sortie);
    // Counted before the second reading, which lets the matrix go.
    const T_RESUME resume = resumer(lu);
    // Standard input cannot be read again: its author is told to save it first.
    if (fins_de_ligne_unix(lu.releve) && nom != NOM_ENTREE_STANDARD) {
        T_RELEVE converti;
        if (const int numero = relire_converti(nom, lu, converti); numero != 0) {
            dire_echec(erreurs, nom, raison_illisible(numero));
            return STATUT_ILLISIBLE;
        }
        relever_constats_apres_conversion(constats, nom, lu.releve, converti, lu.n);
    }
    const std::int64_t nb_constats = ecrire_en_ordre(report_seul ? sortie : erreurs, constats);
    if (report_seul) ecrire_resume(sortie, nom, resume, nb_constats);
    if (!dans_le_labyrinthe) return STATUT_HORS_DU_LABYRINTHE;
    return nb_constats == 0 ? STATUT_SANS_CONSTAT : STATUT_CONSTATS;
}

// --corriger: the file mended in SORTIE's place, then its bytes checked.
// From the moment SORTIE is replaced, a lack of memory says that it was.
int corriger_puis_verifier(const T_DEMANDE& demande, const std::string& sortie_affichee,
                           T_SORTIE_TEXTE& sortie, T_SORTIE_TEXTE& erreurs) {
    T_CORRIGE corrige;
    if (!preparer_corrige(demande.sortie, demande.nom, corrige, erreurs) ||
        !remplacer_par_corrige(demande.sortie, demande.nom, corrige, sortie, erreurs))
        return STATUT_NON_CORRIGE;
    finir_faute_de_memoire(manque_de_memoire(PROGRAMME.nom, sortie_affichee, CORRIGE_ECRIT),
                           STATUT_MANQUE_DE_MEMOIRE);
    return rapporter_corrige(demande.sortie, corrige, sortie, erreurs);
}

// Writes what remains of both outputs; a failure of standard output is said
// on the error output. Returns the status, STATUT_NON_ECRIT when either failed.
int finir(T_SORTIE_TEXTE& sortie, T_SORTIE_TEXTE& erreurs, int statut) {
    envoyer(sortie);
    if (sortie.erreur != 0)
        ecrire(erreurs,
               ligne_d_echec(PROGRAMME.nom,
                             "sortie standard: " + raison_ecriture_impossible(sortie.erreur)));
    envoyer(erreurs);
    return sortie.erreur != 0 || erreurs.erreur != 0 ? STATUT_NON_ECRIT : statut;
}

}   // namespace

int main(int argc, char* argv[]) {
    prendre_arguments(argc, argv);
    preparer_systeme();
    finir_faute_de_memoire(manque_de_memoire(PROGRAMME.nom), STATUT_MANQUE_DE_MEMOIRE);
    T_SORTIE_TEXTE sortie{DESCRIPTEUR_SORTIE, {}};
    T_SORTIE_TEXTE erreurs{DESCRIPTEUR_ERREUR, {}};
    T_DEMANDE demande;
    int statut = STATUT_LIGNE_FAUSSE;
    if (demande_d_information(argc, argv, sortie)) {
        statut = STATUT_SANS_CONSTAT;
    } else if (const std::string faute = lire_arguments(argc, argv, demande); !faute.empty()) {
        dire_ligne_fausse(erreurs, faute);
    } else {
        // Written as every other line that names the file: one line of UTF-8.
        const std::string nom = nom_affiche(demande.nom);
        const std::string sortie_affichee = nom_affiche(demande.sortie);
        finir_faute_de_memoire(manque_de_memoire(PROGRAMME.nom, nom), STATUT_MANQUE_DE_MEMOIRE);
        statut = demande.sortie.empty()
                     ? verifier(demande, sortie, erreurs)
                     : corriger_puis_verifier(demande, sortie_affichee, sortie, erreurs);
    }
    return finir_outil(finir(sortie, erreurs, statut));
}
