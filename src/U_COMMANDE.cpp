#include "U_COMMANDE.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "console.h"
#include "systeme.h"

namespace {

// Every seed the generator takes: a whole 64-bit word.
constexpr std::uint64_t GRAINE_MAX = std::numeric_limits<std::uint64_t>::max();

// The game's own bytes, as everything it writes: Latin-1, lines ended by CR LF.
// The lines of a wrong command line keep to ASCII: the error output is shown
// as it is, whatever the terminal.
constexpr std::string_view USAGE = "usage : chat_souris [--graine S | --help | --version]\r\n";
constexpr std::string_view ESSAYEZ = "Essayez : chat_souris --help\r\n";

constexpr std::string_view PRESENTATION =
    "chat_souris : le jeu du chat et de la souris, dans un labyrinthe de salles.\r\n"
    "\r\n";

constexpr std::string_view AIDE =
    "\r\n"
    "Sans argument, le jeu commence : au menu, C commence une partie et Q quitte ;\r\n"
    "une partie demande le nom du fichier du labyrinthe, puis le niveau.\r\n"
    "  --graine S  tire le hasard de la graine S, un nombre entier entre 0 et\r\n"
    "              18446744073709551615 : la m\xEAme graine, le m\xEAme labyrinthe et\r\n"
    "              les m\xEAmes choix rejouent la m\xEAme partie\r\n"
    "  --help      affiche cette aide et s'arr\xEAte\r\n"
    "  --version   affiche la version du jeu et s'arr\xEAte\r\n"
    "\r\n"
    "Les r\xE8gles, les niveaux et le fichier de labyrinthe : man chat_souris.\r\n";

// Says what is wrong with the command line, how to write it, where to read
// more, and ends the program without a game.
[[noreturn]] void refuser(const std::string& raison) {
    const std::string texte =
        "chat_souris : " + raison + "\r\n" + std::string(USAGE) + std::string(ESSAYEZ);
    ecrire_descripteur(DESCRIPTEUR_ERREUR, texte.data(), texte.size());
    quitter(STATUT_USAGE);
}

std::string bornes_graine() {
    return "un nombre entier entre 0 et " + std::to_string(GRAINE_MAX);
}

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

// --help and --version: their text on standard output, then the end.
[[noreturn]] void repondre_seul(std::string_view option) {
    if (option == "--help") {
        ecrire_texte(PRESENTATION);
        ecrire_texte(USAGE);
        ecrire_texte(AIDE);
    } else {
        ecrire_texte("chat_souris " CHAT_SOURIS_VERSION "\r\n");
    }
    quitter(0);
}

// Why a word the game does not take is refused.
std::string raison_argument(std::string_view argument) {
    if (argument.empty()) return "argument vide";
    if (argument[0] == '-') return "option inconnue : " + std::string(argument);
    return "argument inattendu : " + std::string(argument);
}

}  // namespace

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
