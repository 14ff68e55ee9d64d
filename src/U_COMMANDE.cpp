#include "U_COMMANDE.h"

#include <string_view>

#include "console.h"
#include "systeme.h"

namespace {

// The game's own bytes, as everything it writes: Latin-1, lines ended by CR LF.
constexpr std::string_view USAGE = "usage : chat_souris [--help | --version]\r\n";

constexpr std::string_view PRESENTATION =
    "chat_souris : le jeu du chat et de la souris, dans un labyrinthe de salles.\r\n"
    "\r\n";

constexpr std::string_view AIDE =
    "\r\n"
    "Sans argument, le jeu commence : au menu, C commence une partie et Q quitte ;\r\n"
    "une partie demande le nom du fichier du labyrinthe, puis le niveau.\r\n"
    "  --help     affiche cette aide et s'arr\xEAte\r\n"
    "  --version  affiche la version du jeu et s'arr\xEAte\r\n"
    "\r\n"
    "Les r\xE8gles, les niveaux et le fichier de labyrinthe : man chat_souris.\r\n";

}  // namespace

void lire_ligne_de_commande(int argc, char* argv[]) {
    if (argc <= 1) return;
    const std::string_view argument = argv[1];
    if (argc == 2 && (argument == "--help" || argument == "--version")) {
        if (argument == "--help") {
            ecrire_texte(PRESENTATION);
            ecrire_texte(USAGE);
            ecrire_texte(AIDE);
        } else {
            ecrire_texte("chat_souris " CHAT_SOURIS_VERSION "\r\n");
        }
        quitter(0);
    }
    ecrire_descripteur(DESCRIPTEUR_ERREUR, USAGE.data(), USAGE.size());
    quitter(STATUT_USAGE);
}
