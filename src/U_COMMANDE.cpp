#include "U_COMMANDE.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "U_AIDE.h"
#include "console.h"
#include "systeme.h"

namespace {

// Every seed the generator takes: a whole 64-bit word.
constexpr std::uint64_t GRAINE_MAX = std::numeric_limits<std::uint64_t>::max();

// The game's own bytes, as everything it writes: Latin-1, lines ended by CR LF.
// The lines of a wrong command line keep to ASCII: the error output is shown
// as it is, whatever the terminal.
constexpr std::string_view FIN_LIGNE = "\r\n";
constexpr std::string_view USAGE = "usage : chat_souris [--graine S | --help | --version]";
constexpr T_LIGNE_FAUSSE LIGNE_FAUSSE = {"chat_souris", " : ", USAGE, FIN_LIGNE};

// How wide the help pads the options' names.
constexpr std::size_t COLONNE_AIDE = 12;

// Says what is wrong with the command line, how to write it, where to read
// more, and ends the program without a game.
[[noreturn]] void refuser(const std::string& raison) {
    const std::string texte = texte_ligne_fausse(LIGNE_FAUSSE, raison);
    ecrire_descripteur(DESCRIPTEUR_ERREUR, texte.data(), texte.size());
    quitter(STATUT_USAGE);
}

std::string bornes_graine() { return "un nombre entier entre 0 et " + std::to_string(GRAINE_MAX); }

// The seed the text of --graine holds: digits only, leading zeros allowed.
std::uint64_t lire_graine(std::string_view texte) {
    if (texte.empty()) refuser("--graine vide : il faut " + bornes_graine());
    const std::string option = "--graine " + std::string(texte);
    if (!std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        refuser(option + " : pas en chiffres seuls, il faut " + bornes_graine());
    std::uint64_t graine = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), graine);
    if (erreur != std::errc{}) refuser(option + " : trop grande, il faut " + bornes_graine());
    return graine;
}

// What the game is, how it is started, and where its rules are told.
std::string aide() {
    const T_PARAGRAPHE_AIDE presentation = {
        {"", {"chat_souris : le jeu du chat et de la souris, dans un labyrinthe de salles."}}};
    const T_PARAGRAPHE_AIDE usage = {{"", {std::string(USAGE)}}};
    const T_PARAGRAPHE_AIDE options =
        {{"",
          {"Sans argument, le jeu commence : au menu, C commence une partie et Q quitte ;",
           "une partie demande le nom du fichier du labyrinthe, puis le niveau."}},
         {"--graine S",
          {"tire le hasard de la graine S, un nombre entier entre 0 et",
           std::to_string(GRAINE_MAX) + " : la m\xEAme graine, le m\xEAme labyrinthe et",
           "les m\xEAmes choix rejouent la m\xEAme partie"}},
         {"--help", {"affiche cette aide et s'arr\xEAte"}},
         {"--version", {"affiche la version du jeu et s'arr\xEAte"}}};
    const T_PARAGRAPHE_AIDE regles = {
        {"", {"Les r\xE8gles, les niveaux et le fichier de labyrinthe : man chat_souris."}}};
    return texte_aide({COLONNE_AIDE, {presentation, usage, options, regles}}, FIN_LIGNE);
}

// --help and --version: their text on standard output, then the end.
[[noreturn]] void repondre_seul(std::string_view option) {
    if (option == "--help") {
        ecrire_texte(aide());
    } else {
        ecrire_texte("chat_souris " CHAT_SOURIS_VERSION);
        ecrire_texte(FIN_LIGNE);
    }
    quitter(0);
}

// Why a word the game does not take is refused.
std::string raison_argument(std::string_view argument) {
    if (argument.empty()) return "argument vide";
    if (argument[0] == '-') return "option inconnue : " + std::string(argument);
    return "argument inattendu : " + std::string(argument);
}

}   // namespace

T_LIGNE_DE_COMMANDE lire_ligne_de_commande(int argc, char* argv[]) {
    T_LIGNE_DE_COMMANDE ligne;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "--version") {
            if (argc != 2) refuser(std::string(argument) + " s'emploie seul");
            repondre_seul(argument);
        }
        if (argument != "--graine") refuser(raison_argument(argument));
        if (ligne.graine_donnee) refuser("--graine en double");
        if (i + 1 == argc) refuser("--graine sans graine : il faut " + bornes_graine());
        ligne.graine = lire_graine(argv[++i]);
        ligne.graine_donnee = true;
    }
    return ligne;
}
