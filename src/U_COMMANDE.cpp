#include "U_COMMANDE.h"

#include <string>
#include <string_view>

#include "U_AIDE.h"
#include "U_NOMS.h"
#include "U_OPTIONS.h"
#include "console.h"
#include "systeme.h"

namespace {

constexpr T_PROGRAMME PROGRAMME = {NOM_DU_JEU, "[--graine S | --help | --version]"};

// How wide the help pads the options' names.
constexpr std::size_t COLONNE_AIDE = 12;

// Says what is wrong with the command line, how to write it, where to read
// more, and ends the program without a game.
[[noreturn]] void refuser(const std::string& raison) {
    const std::string texte = texte_ligne_fausse(PROGRAMME, raison);
    ecrire_utf8(DESCRIPTEUR_ERREUR, texte.data(), texte.size());
    quitter(STATUT_USAGE);
}

std::string bornes_graine() { return "un nombre entier entre 0 et " + std::to_string(GRAINE_MAX); }

// The seed the text of --graine holds: digits only, leading zeros allowed.
std::uint64_t graine_de(std::string_view texte) {
    std::uint64_t graine = 0;
    const std::string option = "--graine " + nom_affiche(texte);
    switch (lire_graine(texte, graine)) {
        case T_NOMBRE_LU::lu: break;
        case T_NOMBRE_LU::vide: refuser("--graine vide : il faut " + bornes_graine());
        case T_NOMBRE_LU::pas_en_chiffres:
            refuser(option + " : pas en chiffres seuls, il faut " + bornes_graine());
        case T_NOMBRE_LU::hors_bornes:
            refuser(option + " : trop grande, il faut " + bornes_graine());
    }
    return graine;
}

// What the game is, how it is started, and where its rules are told.
std::string aide() {
    const T_PARAGRAPHE_AIDE presentation = {
        {"",
         {std::string(PROGRAMME.nom) +
          ": le jeu du chat et de la souris, dans un labyrinthe de salles."}}};
    const T_PARAGRAPHE_AIDE usage = {{"", {ligne_d_usage(PROGRAMME)}}};
    const T_PARAGRAPHE_AIDE options =
        {{"",
          {"Sans argument, le jeu commence : au menu, C commence une partie et Q quitte ;",
           "une partie demande le nom du fichier du labyrinthe, puis le niveau."}},
         {"--graine S",
          {"tire le hasard de la graine S, un nombre entier entre 0 et",
           std::to_string(GRAINE_MAX) + " : la même graine, le même labyrinthe et",
           "les mêmes choix rejouent la même partie"}},
         {"--help", {"affiche cette aide et s'arrête"}},
         {"--version", {"affiche la version du jeu et s'arrête"}}};
    const T_PARAGRAPHE_AIDE regles = {
        {"",
         {"Les règles, une première partie, les niveaux et le fichier de labyrinthe :",
          page_du_manuel(PROGRAMME.nom) + "."}}};
    return texte_aide({COLONNE_AIDE, {presentation, usage, options, regles}});
}

// --help and --version: their text on standard output, as the tools write
// theirs, then the end. A text that cannot be written ends the game as any
// failed write does.
[[noreturn]] void repondre(const std::string& texte) {
    if (const int numero = ecrire_utf8(DESCRIPTEUR_SORTIE, texte.data(), texte.size()); numero != 0)
        erreur_es(code_erreur_systeme(numero), LIEU_SORTIE);
    quitter(0);
}

// Why a word the game does not take is refused.
std::string raison_argument(std::string_view argument) {
    if (argument.empty()) return "argument vide";
    if (argument[0] == '-') return "option inconnue : " + nom_affiche(argument);
    return "argument inattendu : " + nom_affiche(argument);
}

}   // namespace

T_LIGNE_DE_COMMANDE lire_ligne_de_commande(int argc, char* argv[]) {
    switch (demande_seule(argc, argv)) {
        case T_DEMANDE_SEULE::aide: repondre(aide());
        case T_DEMANDE_SEULE::version: repondre(texte_version(PROGRAMME));
        case T_DEMANDE_SEULE::aucune: break;
    }
    T_LIGNE_DE_COMMANDE ligne;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (s_emploie_seule(argument)) refuser(faute_pas_seule(PROGRAMME, argument));
        if (argument != "--graine") refuser(raison_argument(argument));
        if (ligne.graine_donnee) refuser("--graine en double");
        if (i + 1 == argc) refuser("--graine sans graine : il faut " + bornes_graine());
        ligne.graine = graine_de(argv[++i]);
        ligne.graine_donnee = true;
    }
    return ligne;
}
