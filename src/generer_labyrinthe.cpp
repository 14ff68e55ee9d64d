// The labyrinth maker for authors:
//   generer_labyrinthe [--salles N] [--graine S] [--secrets K] [FICHIER]
// It draws a labyrinth, reads it back as the game and the checker will, and
// only then writes it, to FICHIER or to standard output. Its texts are
// UTF-8 with bare line feeds, like the checker's.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "U_FIN.h"
#include "U_GENERE.h"
#include "U_VERIF.h"
#include "systeme.h"

namespace {

constexpr int STATUT_ECRIT = 0;
// A wrong command line, or a labyrinth that cannot be made or written here.
constexpr int STATUT_REFUS = 2;
// The labyrinth made fails its own checks: a fault of this program.
constexpr int STATUT_ERREUR_INTERNE = 3;

// Every seed the generator of chance takes: a whole 64-bit word.
constexpr std::uint64_t GRAINE_MAX = std::numeric_limits<std::uint64_t>::max();

// Put after the file's name for the new file written beside it, which then
// takes its place.
constexpr std::string_view SUFFIXE_PROVISOIRE = ".tmp";

constexpr std::string_view USAGE =
    "usage : generer_labyrinthe [--salles N] [--graine S] [--secrets K] [FICHIER]\n";

constexpr std::string_view AIDE =
    "usage : generer_labyrinthe [--salles N] [--graine S] [--secrets K] [FICHIER]\n"
    "Fait un labyrinthe de N salles pour chat_souris et l'écrit dans FICHIER\n"
    "(remplacé s'il existe) ou sur la sortie standard, sans aucun piège, après\n"
    "l'avoir relu avec le lecteur du jeu et vérifié comme verifier_labyrinthe.\n"
    "\n"
    "  --salles N    le nombre de salles, de 1 à 10000 (12 par défaut)\n"
    "  --secrets K   le nombre de passages secrets, de 0 à N×(N-1)\n"
    "                (par défaut N/3, au moins 1 s'il y a plus d'une salle)\n"
    "  --graine S    la graine du hasard, de 0 à 18446744073709551615 : la même\n"
    "                graine et les mêmes options donnent le même fichier ; sans\n"
    "                elle, la graine tirée est écrite sur la sortie d'erreur\n"
    "\n"
    "Code de retour : 0 labyrinthe écrit ; 2 ligne de commande fausse, ou fichier\n"
    "impossible à écrire ; 3 erreur interne (rien n'est écrit).\n";

constexpr std::string_view VERSION = "generer_labyrinthe " CHAT_SOURIS_VERSION "\n";

// The command line as written, its numbers still text.
struct T_LIGNE_DE_COMMANDE {
    std::string_view salles;   // empty: not given
    std::string_view graine;
    std::string_view secrets;
    std::string fichier;       // empty: standard output
};

// A message that cannot reach the error output has nowhere else to go.
void dire(std::string_view texte) {
    ecrire_descripteur(DESCRIPTEUR_ERREUR, texte.data(), texte.size());
}

bool est_nombre(std::string_view texte) {
    return !texte.empty() &&
           std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Where the value of the option goes, or nullptr for a word that is no option.
std::string_view* valeur_de(T_LIGNE_DE_COMMANDE& ligne, std::string_view option) {
    if (option == "--salles") return &ligne.salles;
    if (option == "--graine") return &ligne.graine;
    if (option == "--secrets") return &ligne.secrets;
    return nullptr;
}

// False for an unknown option, an option given twice or without a number
// after it, or a second file name.
bool lire_ligne_de_commande(int argc, char* argv[], T_LIGNE_DE_COMMANDE& ligne) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (std::string_view* valeur = valeur_de(ligne, argument)) {
            if (!valeur->empty() || i + 1 == argc || !est_nombre(argv[i + 1])) return false;
            *valeur = argv[++i];
        } else if (ligne.fichier.empty() && !argument.empty() && argument[0] != '-') {
            ligne.fichier = argument;
        } else {
            return false;
        }
    }
    return true;
}

// The number the text holds, when it lies from min to max.
bool dans_bornes(std::string_view texte, std::uint64_t min, std::uint64_t max,
                 std::uint64_t& valeur) {
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc{} && valeur >= min && valeur <= max;
}

bool refuser(std::string_view option, std::string_view valeur, const std::string& bornes) {
    dire("generer_labyrinthe: " + std::string(option) + " " + std::string(valeur) + " : " +
         bornes + "\n");
    return false;
}

// A seed that differs from run to run: the time of day, mixed with the
// system's own source of chance.
std::uint64_t graine_tiree() {
    auto graine = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device source;
        graine ^= (static_cast<std::uint64_t>(source()) << 32) ^ source();
    } catch (const std::exception&) {
        // A system without a source of chance: the time of day alone.
    }
    return graine;
}

// The request of the command line; false, the reason said, when a number
// lies out of its bounds.
bool lire_demande(const T_LIGNE_DE_COMMANDE& ligne, T_DEMANDE_LABY& demande) {
    std::uint64_t valeur = 0;
    if (!ligne.salles.empty()) {
        if (!dans_bornes(ligne.salles, 1, NB_SALLES_MAX, valeur))
            return refuser("--salles", ligne.salles,
                           "de 1 à " + std::to_string(NB_SALLES_MAX) + " salles");
        demande.salles = static_cast<std::int32_t>(valeur);
    }
    demande.secrets = secrets_par_defaut(demande.salles);
    if (!ligne.secrets.empty()) {
        const std::int32_t max = secrets_max(demande.salles);
        if (!dans_bornes(ligne.secrets, 0, static_cast<std::uint64_t>(max), valeur))
            return refuser("--secrets", ligne.secrets,
                           "de 0 à " + std::to_string(max) + " passages secrets pour " +
                               std::to_string(demande.salles) +
                               (demande.salles > 1 ? " salles" : " salle"));
        demande.secrets = static_cast<std::int32_t>(valeur);
    }
    if (ligne.graine.empty()) {
        demande.graine = graine_tiree();
        return true;
    }
    if (!dans_bornes(ligne.graine, 0, GRAINE_MAX, demande.graine))
        return refuser("--graine", ligne.graine, "de 0 à " + std::to_string(GRAINE_MAX));
    return true;
}

std::string raison_ecriture(int numero, const std::string& provisoire) {
    if (numero == EEXIST)
        return provisoire + " existe déjà : effacez-le s'il reste d'une écriture interrompue";
    return raison_ecriture_impossible(numero);
}

int ecrire_labyrinthe(const std::string& octets, const std::string& fichier) {
    const std::string provisoire = fichier + std::string(SUFFIXE_PROVISOIRE);
    const int numero =
        fichier.empty() ? ecrire_descripteur(DESCRIPTEUR_SORTIE, octets.data(), octets.size())
                        : remplacer_fichier(fichier, provisoire, octets.data(), octets.size());
    if (numero == 0) return STATUT_ECRIT;
    dire("generer_labyrinthe: " + (fichier.empty() ? std::string("sortie standard") : fichier) +
         ": " + raison_ecriture(numero, provisoire) + "\n");
    return STATUT_REFUS;
}

int produire(const T_DEMANDE_LABY& demande, const std::string& fichier) {
    const T_LABY_GENERE laby = generer_labyrinthe(demande);
    if (const std::string defaut = defaut_du_labyrinthe(laby, demande); !defaut.empty()) {
        // The request in full, so that the fault can be made again.
        dire("generer_labyrinthe: erreur interne, rien n'est écrit (--salles " +
             std::to_string(demande.salles) + " --secrets " + std::to_string(demande.secrets) +
             " --graine " + std::to_string(demande.graine) + ") : " + defaut + "\n");
        return STATUT_ERREUR_INTERNE;
    }
    return ecrire_labyrinthe(laby.octets, fichier);
}

int ecrire_texte_seul(std::string_view texte) {
    return ecrire_descripteur(DESCRIPTEUR_SORTIE, texte.data(), texte.size()) == 0 ? STATUT_ECRIT
                                                                                   : STATUT_REFUS;
}

}  // namespace

int main(int argc, char* argv[]) {
    preparer_systeme();
    finir_faute_de_memoire({"generer_labyrinthe: mémoire insuffisante\n"}, STATUT_REFUS);
    const std::string_view seul = argc == 2 ? argv[1] : "";
    if (seul == "--help") return ecrire_texte_seul(AIDE);
    if (seul == "--version") return ecrire_texte_seul(VERSION);
    T_LIGNE_DE_COMMANDE ligne;
    if (!lire_ligne_de_commande(argc, argv, ligne)) {
        dire(USAGE);
        return STATUT_REFUS;
    }
    T_DEMANDE_LABY demande;
    if (!lire_demande(ligne, demande)) return STATUT_REFUS;
    if (ligne.graine.empty()) dire("graine " + std::to_string(demande.graine) + "\n");
    return produire(demande, ligne.fichier);
}
