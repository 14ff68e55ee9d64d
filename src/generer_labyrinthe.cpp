// The labyrinth maker for authors:
//   generer_labyrinthe [--salles N] [--graine S] [--secrets K] [FICHIER]
// It draws a labyrinth, writes it into a temporary file, reads that back as
// the game and the checker will, and only then puts it in FICHIER's place or
// copies it to standard output. Its texts are
// UTF-8 with bare line feeds, like the checker's.
#include <cstdint>
#include <string>
#include <string_view>

#include "U_AIDE.h"
#include "U_FIN.h"
#include "U_GENERE.h"
#include "U_NOMS.h"
#include "U_OPTIONS.h"
#include "U_SORTIE_OUTIL.h"
#include "systeme.h"

namespace {

constexpr int STATUT_ECRIT = 0;
// The labyrinth cannot be had, each cause under its own name, all of them
// the one status the manual gives.
constexpr int STATUT_LIGNE_FAUSSE = 2;
constexpr int STATUT_NON_ECRIT = 2;   // it cannot be written here
constexpr int STATUT_MANQUE_DE_MEMOIRE = 2;
// The labyrinth made fails its own checks: a fault of this program.
constexpr int STATUT_ERREUR_INTERNE = 3;

// How wide the help pads the options' names.
constexpr std::size_t COLONNE_AIDE = 14;

constexpr T_PROGRAMME PROGRAMME = {GENERATEUR, "[--salles N] [--graine S] [--secrets K] [FICHIER]",
                                   true};

// What a failure is said about when the temporary file behind standard
// output, in dossier, cannot be made or written.
std::string lieu_provisoire(const std::string& dossier) {
    std::string lieu = "fichier provisoire de la sortie standard";
    if (!dossier.empty()) lieu += " dans " + nom_affiche(dossier);
    return lieu;
}

// The command line as written, its numbers still text.
struct T_LIGNE_ECRITE {
    std::string_view salles;   // empty: not given
    std::string_view graine;
    std::string_view secrets;
    std::string fichier;   // empty: standard output
};

// A message that cannot reach the error output has nowhere else to go.
void dire(std::string_view texte) { ecrire_utf8(DESCRIPTEUR_ERREUR, texte.data(), texte.size()); }

// The help, its bounds and defaults taken from the maker's own.
std::string aide() {
    const T_PARAGRAPHE_AIDE usage = {
        {"",
         {ligne_d_usage(PROGRAMME),
          "Fait un labyrinthe de N salles pour " + std::string(NOM_DU_JEU) +
              " et l'écrit dans FICHIER",
          "(remplacé s'il existe) ou sur la sortie standard, sans aucun piège, après",
          "l'avoir relu avec le lecteur du jeu et vérifié comme " + std::string(VERIFICATEUR) +
              "."}}};
    const T_PARAGRAPHE_AIDE options =
        {{"--salles N",
          {"le nombre de salles, de 1 à " + std::to_string(NB_SALLES_MAX) + " (" +
           std::to_string(NB_SALLES_DEFAUT) + " par défaut)"}},
         {"--secrets K",
          {"le nombre de passages secrets, de 0 à N×(N-1)",
           "(par défaut N/3, au moins 1 s'il y a plus d'une salle)"}},
         {"--graine S",
          {"la graine du hasard, de 0 à " + std::to_string(GRAINE_MAX) + " : la même",
           "graine et les mêmes options donnent le même fichier ; sans",
           "elle, la graine tirée est écrite sur la sortie d'erreur une",
           "fois le labyrinthe écrit"}}};
    const T_PARAGRAPHE_AIDE statuts = {
        {"",
         {"Code de retour : 0 labyrinthe écrit ; 2 ligne de commande fausse, ou fichier",
          "impossible à écrire ; 3 erreur interne, rien n'est écrit (" +
              page_du_manuel(PROGRAMME.nom) + ")."}}};
    return texte_aide({COLONNE_AIDE, {usage, options, statuts}});
}

// Where the value of the option goes, or nullptr for a word that is no option.
std::string_view* valeur_de(T_LIGNE_ECRITE& ligne, std::string_view option) {
    if (option == "--salles") return &ligne.salles;
    if (option == "--graine") return &ligne.graine;
    if (option == "--secrets") return &ligne.secrets;
    return nullptr;
}

// What is wrong with the words of the command line, in French, or empty:
// an unknown option, an option given twice or with no value after it (the
// next option is none), a file name empty or after another, --help or
// --version with other words.
std::string faute_de_syntaxe(int argc, char* argv[], T_LIGNE_ECRITE& ligne) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (s_emploie_seule(argument)) return faute_pas_seule(PROGRAMME, argument);
        if (std::string_view* valeur = valeur_de(ligne, argument)) {
            if (!valeur->empty()) return argument + " est donnée deux fois";
            const std::string_view suivant = i + 1 < argc ? argv[++i] : "";
            if (suivant.empty() || suivant.starts_with("--"))
                return "il manque le nombre après " + argument;
            *valeur = suivant;
        } else if (argument.empty()) {
            return "le nom de fichier est vide";
        } else if (argument[0] == '-') {
            return "option inconnue : " + nom_affiche(argument);
        } else if (!ligne.fichier.empty()) {
            return "un seul fichier à écrire : " + nom_affiche(argument) + " est de trop";
        } else {
            ligne.fichier = argument;
        }
    }
    return {};
}

// The line that refuses the value of an option, with the values it takes.
std::string refus(std::string_view option, std::string_view valeur, std::string_view bornes) {
    std::string ligne(option);
    ligne += ' ';
    ligne += nom_affiche(valeur);
    ligne += " : ";
    ligne += bornes;
    return ligne;
}

// The request of the command line, but a seed not given; what is wrong
// with a value in French, or empty. A value that is no whole number in
// decimal digits is told by the bounds it must lie in, as one out of them.
std::string faute_de_valeur(const T_LIGNE_ECRITE& ligne, T_DEMANDE_LABY& demande) {
    std::uint64_t valeur = 0;
    if (!ligne.salles.empty()) {
        if (lire_nombre(ligne.salles, 1, NB_SALLES_MAX, valeur) != T_NOMBRE_LU::lu)
            return refus("--salles", ligne.salles,
                         "de 1 à " + std::to_string(NB_SALLES_MAX) + " salles");
        demande.salles = static_cast<std::int32_t>(valeur);
    }
    demande.secrets = secrets_par_defaut(demande.salles);
    if (!ligne.secrets.empty()) {
        const std::int32_t max = secrets_max(demande.salles);
        if (lire_nombre(ligne.secrets, 0, static_cast<std::uint64_t>(max), valeur) !=
            T_NOMBRE_LU::lu)
            return refus("--secrets", ligne.secrets,
                         "de 0 à " + std::to_string(max) + " passages secrets pour " +
                             std::to_string(demande.salles) +
                             (demande.salles > 1 ? " salles" : " salle"));
        demande.secrets = static_cast<std::int32_t>(valeur);
    }
    if (!ligne.graine.empty() && lire_graine(ligne.graine, demande.graine) != T_NOMBRE_LU::lu)
        return refus("--graine", ligne.graine, "de 0 à " + std::to_string(GRAINE_MAX));
    return {};
}

// Says what is wrong, how the command line goes and where to learn more.
int refuser_la_ligne(const std::string& faute) {
    dire(texte_ligne_fausse(PROGRAMME, faute));
    return STATUT_LIGNE_FAUSSE;
}

// The status of a write to lieu (standard output, or a file) that ended
// with numero: the reason said when it failed, then the conseil if any.
int statut_d_ecriture(int numero, std::string_view lieu, std::string_view conseil = {}) {
    if (numero == 0) return STATUT_ECRIT;
    std::string texte(lieu);
    texte += ": ";
    texte += raison_ecriture_impossible(numero);
    texte += conseil;
    dire(ligne_d_echec(PROGRAMME.nom, texte));
    return STATUT_NON_ECRIT;
}

int ecrire_sur_la_sortie(std::string_view texte) {
    return statut_d_ecriture(ecrire_utf8(DESCRIPTEUR_SORTIE, texte.data(), texte.size()),
                             "sortie standard");
}

// Says that the labyrinth made fails its checks, with the request in full,
// so that the fault can be made again.
int erreur_interne(const T_DEMANDE_LABY& demande, const std::string& defaut) {
    dire(ligne_d_echec(PROGRAMME.nom, "erreur interne, rien n'est écrit (--salles " +
                                          std::to_string(demande.salles) + " --secrets " +
                                          std::to_string(demande.secrets) + " --graine " +
                                          std::to_string(demande.graine) + ") : " + defaut));
    return STATUT_ERREUR_INTERNE;
}

// Writes the labyrinth into the file open at descripteur, empty and open for
// reading too, then reads it back from its start: 0, or the error number of
// the write or of the read back; what the check finds wrong goes into defaut.
int ecrire_puis_relire(T_LABY_TIRE& laby, const T_DEMANDE_LABY& demande, int descripteur,
                       std::string& defaut) {
    T_TRACE trace;
    if (const int numero = ecrire_labyrinthe(laby, descripteur, trace); numero != 0) return numero;
    T_FLUX relu = flux_sur(descripteur);
    relu.position = 0;
    defaut = defaut_du_labyrinthe(relu, trace, demande);
    return relu.erreur;
}

// The labyrinth in the place of the named file, which is left as it was
// unless every byte was written and checked.
int ecrire_dans_le_fichier(T_LABY_TIRE& laby, const T_DEMANDE_LABY& demande,
                           const std::string& fichier) {
    T_REMPLACEMENT remplacement;
    int numero = commencer_remplacement(fichier, -1, remplacement);
    if (numero != 0) return statut_d_ecriture(numero, nom_affiche(fichier));
    std::string defaut;
    numero = ecrire_puis_relire(laby, demande, remplacement.descripteur, defaut);
    if (numero == 0 && defaut.empty())
        return statut_d_ecriture(achever_remplacement(remplacement), nom_affiche(fichier));
    abandonner_remplacement(remplacement);
    return defaut.empty() ? statut_d_ecriture(numero, nom_affiche(fichier))
                          : erreur_interne(demande, defaut);
}

// Copies the file from its start to standard output, in blocks: 0, or the
// system's error number.
int copier_sur_la_sortie(int descripteur) {
    T_TAMPON bloc(TAILLE_BLOC_FICHIER);
    int numero = 0;
    for (std::int64_t position = 0;;) {
        const long lus =
            lire_a_la_position(descripteur, position, bloc.data(), bloc.size(), numero);
        if (lus <= 0) return lus == 0 ? 0 : numero;
        if (const int ecrit =
                ecrire_utf8(DESCRIPTEUR_SORTIE, bloc.data(), static_cast<std::size_t>(lus));
            ecrit != 0)
            return ecrit;
        position += lus;
    }
}

// The status of a failure of the temporary file behind standard output,
// said with its folder and how to choose another.
int statut_du_provisoire(int numero, const std::string& dossier) {
    const std::string conseil =
        " (la variable " + std::string(VARIABLE_DOSSIER_PROVISOIRE) + " choisit un autre dossier)";
    return statut_d_ecriture(numero, lieu_provisoire(dossier), conseil);
}

// The labyrinth on standard output, once checked in a temporary file of the
// user's temporary folder: a labyrinth of every secret passage is half a
// gigabyte, not to be held.
int ecrire_sur_la_sortie(T_LABY_TIRE& laby, const T_DEMANDE_LABY& demande) {
    int numero = 0;
    std::string dossier;
    const int provisoire = ouvrir_provisoire(dossier, numero);
    if (provisoire < 0) return statut_du_provisoire(numero, dossier);
    std::string defaut;
    numero = ecrire_puis_relire(laby, demande, provisoire, defaut);
    const bool ecrit = numero == 0 && defaut.empty();
    if (ecrit) numero = copier_sur_la_sortie(provisoire);
    fermer_descripteur(provisoire);
    if (!defaut.empty()) return erreur_interne(demande, defaut);
    return ecrit ? statut_d_ecriture(numero, "sortie standard")
                 : statut_du_provisoire(numero, dossier);
}

int produire(const T_DEMANDE_LABY& demande, const std::string& fichier) {
    T_LABY_TIRE laby = tirer_labyrinthe(demande);
    return fichier.empty() ? ecrire_sur_la_sortie(laby, demande)
                           : ecrire_dans_le_fichier(laby, demande, fichier);
}

// What the command line asks for, done: the exit status.
int executer(int argc, char* argv[]) {
    switch (demande_seule(argc, argv)) {
        case T_DEMANDE_SEULE::aide: return ecrire_sur_la_sortie(aide());
        case T_DEMANDE_SEULE::version: return ecrire_sur_la_sortie(texte_version(PROGRAMME));
        case T_DEMANDE_SEULE::aucune: break;
    }
    T_LIGNE_ECRITE ligne;
    T_DEMANDE_LABY demande;
    std::string faute = faute_de_syntaxe(argc, argv, ligne);
    if (faute.empty()) faute = faute_de_valeur(ligne, demande);
    if (!faute.empty()) return refuser_la_ligne(faute);
    const bool graine_tiree = ligne.graine.empty();
    if (graine_tiree) demande.graine = graine_du_systeme();
    const int statut = produire(demande, ligne.fichier);
    // Said once the labyrinth is written (on standard output, all of it), so
    // that the same one can be made again; a file never written has no seed.
    if (graine_tiree && statut == STATUT_ECRIT)
        dire("graine " + std::to_string(demande.graine) + "\n");
    return statut;
}

}   // namespace

int main(int argc, char* argv[]) {
    prendre_arguments(argc, argv);
    preparer_systeme();
    finir_faute_de_memoire(manque_de_memoire(PROGRAMME.nom), STATUT_MANQUE_DE_MEMOIRE);
    return finir_outil(executer(argc, argv));
}
