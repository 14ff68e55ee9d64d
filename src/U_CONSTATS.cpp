#include "U_CONSTATS.h"

#include <algorithm>
#include <tuple>

#include "U_NOMS.h"
#include "U_OPTIONS.h"
#include "systeme.h"

namespace {

std::string liste(const T_CONSTAT& constat) {
    return std::string(constat.genre == T_GENRE::chatiere ? "la liste des chatières"
                                                          : "la liste des passages secrets") +
           " de la salle " + std::to_string(constat.salle);
}

std::string passage(T_GENRE genre) {
    return genre == T_GENRE::chatiere ? "une chatière" : "un passage secret";
}

constexpr std::string_view REFUS = " : le jeu refuse ce fichier";

std::string texte_constat(const T_CONSTAT& constat, std::int32_t n) {
    switch (constat.nature) {
        case T_NATURE_CONSTAT::liste_continuee:
            return "un blanc précède la fin de ligne : " + liste(constat) +
                   " continue sur la ligne suivante";
        case T_NATURE_CONSTAT::saut_de_ligne_seul:
            return "saut de ligne sans retour chariot : il ne termine pas " +
                   (constat.salle < 0 ? std::string("la ligne du nombre de salles")
                                      : liste(constat));
        case T_NATURE_CONSTAT::zero_en_fin:
            return "rien que des blancs jusqu'à la fin du fichier : un 0 est lu, " +
                   passage(constat.genre) + " de la salle " + std::to_string(constat.salle) +
                   " vers la salle 0";
        case T_NATURE_CONSTAT::retour_chariot_seul:
            return "retour chariot sans saut de ligne : la suite de la ligne est ignorée";
        case T_NATURE_CONSTAT::mots_apres_nombre:
            return "mots après le nombre de salles : le jeu les ignore";
        case T_NATURE_CONSTAT::jeton_coupe:
            return "mot de plus de " + std::to_string(LONGUEUR_JETON_MAX) +
                   " caractères : le jeu le coupe, et sa suite compte comme un autre nombre";
        case T_NATURE_CONSTAT::nombre_hexadecimal:
            return constat.salle < 0
                       ? "nombre de salles écrit en hexadécimal : le jeu le lit comme " +
                             std::to_string(constat.valeur)
                       : "nombre écrit en hexadécimal dans " + liste(constat) +
                             " : le jeu le lit comme la salle " + std::to_string(constat.valeur);
        case T_NATURE_CONSTAT::code_26_avant_la_fin:
            return "code 26 (Ctrl-Z) avant la fin du fichier : le jeu ne lit rien de ce qui le suit";
        case T_NATURE_CONSTAT::marque_d_ordre:
            return "marque d'ordre des octets UTF-8 en tête du fichier" + std::string(REFUS);
        case T_NATURE_CONSTAT::texte_utf16:
            return "texte en UTF-16 (marque d'ordre des octets en tête du fichier)" +
                   std::string(REFUS);
        case T_NATURE_CONSTAT::salle_hors_limites:
            return "salle " + std::to_string(constat.valeur) + " hors du labyrinthe (0 à " +
                   std::to_string(n - 1) + ") dans " + liste(constat) + std::string(REFUS);
        case T_NATURE_CONSTAT::nombre_salles_hors_limites:
            return "nombre de salles " + std::to_string(constat.valeur) + " hors limites (1 à " +
                   std::to_string(NB_SALLES_MAX) + ")" + std::string(REFUS);
        case T_NATURE_CONSTAT::jeton_non_numerique:
            return "mot qui n'est pas un nombre entier " +
                   (constat.salle < 0 ? std::string("à la place du nombre de salles")
                                      : "dans " + liste(constat)) +
                   std::string(REFUS);
    }
    return {};
}

// The checker's own mending of the file, as the author types it. Standard
// input cannot be mended where it stands: it is saved to a file first.
std::string correction_conseillee(const std::string& nom) {
    return std::string(VERIFICATEUR) + " --corriger SORTIE " +
           (nom == NOM_ENTREE_STANDARD ? std::string("FICHIER") : nom_pour_la_commande(nom));
}

// What the author of standard input is told first: to save it.
std::string_view avant_le_conseil(const std::string& nom, std::string_view pour_un_fichier) {
    return nom == NOM_ENTREE_STANDARD ? "enregistrez-le dans un fichier, puis, pour le convertir : "
                                      : pour_un_fichier;
}

// The commands that convert a file's Unix line ends safely; cmd.exe has no
// sed, and there the checker's is the one command.
std::string conversion_conseillee(const std::string& nom) {
    std::string conseil(avant_le_conseil(nom, "pour convertir le fichier : "));
    if (!commandes_pour_cmd())
        conseil += "sed -i 's/\\r*$/\\r/' " +
                   (nom == NOM_ENTREE_STANDARD ? std::string("FICHIER") : nom_pour_le_shell(nom)) +
                   ", ou ";
    return conseil + correction_conseillee(nom);
}

// A file saved with Unix line ends has the trap on every line: one line
// says so, with the commands that convert it safely, even with mixed ends.
std::string texte_fins_unix(const std::string& nom, const T_NATURE_RELEVEE& nature) {
    const std::string ligne = std::to_string(nature.lignes.premiere);
    return "fin de ligne Unix sur " + compte(nature.lignes.nombre, "ligne", "lignes") +
           ", dès la ligne " + ligne +
           " : un saut de ligne sans retour chariot ne termine pas une liste ; " +
           conversion_conseillee(nom);
}

// What the author of a UTF-16 text can do: save it as the game reads it,
// or have the checker write it so.
std::string conseil_utf16(const std::string& nom) {
    return " ; enregistrez-le en UTF-8 sans marque d'ordre des octets ou en ANSI, ou" +
           std::string(nom == NOM_ENTREE_STANDARD ? " " : "") +
           std::string(avant_le_conseil(nom, ", pour le convertir : ")) +
           correction_conseillee(nom);
}

// The report's line for one kind of finding, at its first line.
std::string ligne_de_constat(const std::string& nom, const T_NATURE_RELEVEE& nature,
                             std::int32_t n) {
    if (nature.premier.nature == T_NATURE_CONSTAT::saut_de_ligne_seul && nature.lignes.nombre > 1)
        return nom_affiche(nom) + ":" + std::to_string(nature.lignes.premiere) + ": " +
               texte_fins_unix(nom, nature) + "\n";
    if (nature.premier.nature == T_NATURE_CONSTAT::texte_utf16)
        return ligne_de_rapport(nom, nature.lignes,
                                texte_constat(nature.premier, n) + conseil_utf16(nom));
    return ligne_de_rapport(nom, nature.lignes, texte_constat(nature.premier, n));
}

// Where a finding on a room stands among those of the reading at the same
// place: at the start of the room's list, before what the list holds.
constexpr int RANG_SALLE = 0;
constexpr int RANG_LECTURE = 1;
constexpr int RANG_CONVERSION = 2;

// A finding on a room, told at the line where its list of flaps begins.
T_CONSTAT_ECRIT constat_de_salle(const std::string& nom, const T_LABY_LU& lu, std::int32_t salle,
                                 std::string_view texte) {
    const std::vector<std::int64_t>& lignes = lu.releve.lignes_des_salles;
    const auto k = static_cast<std::size_t>(salle);
    const std::int64_t ligne = k < lignes.size() ? lignes[k] : 0;
    // Appended piece by piece, which GCC 12 builds clean at -O3 with warnings as errors.
    std::string lieu(1, ':');
    if (ligne != 0) lieu.append(std::to_string(ligne)).append(":");
    lieu += ' ';
    return {ligne, 1, RANG_SALLE,
            nom_affiche(nom) + lieu + "salle " + std::to_string(salle) + std::string(texte) + "\n"};
}

// The kinds of finding the reading met, in the order of their first line.
std::vector<const T_NATURE_RELEVEE*> natures_relevees(const T_RELEVE& releve) {
    std::vector<const T_NATURE_RELEVEE*> natures;
    for (const T_NATURE_RELEVEE& nature : releve.natures)
        if (nature.lignes.nombre > 0) natures.push_back(&nature);
    std::stable_sort(natures.begin(), natures.end(), [](const auto* a, const auto* b) {
        return a->lignes.premiere < b->lignes.premiere;
    });
    return natures;
}

}   // namespace

std::string compte(std::int64_t valeur, std::string_view singulier, std::string_view pluriel) {
    return std::to_string(valeur) + " " + std::string(valeur > 1 ? pluriel : singulier);
}

bool lire_labyrinthe_nomme(const std::string& nom, T_LABY_LU& lu, int& numero, bool converti) {
    if (nom == NOM_ENTREE_STANDARD)
        return lire_labyrinthe_ouvert(DESCRIPTEUR_ENTREE, lu, numero, converti);
    const int descripteur = ouvrir_en_lecture(nom, numero);
    if (descripteur < 0) return false;
    const bool lisible = lire_labyrinthe_ouvert(descripteur, lu, numero, converti);
    // Read to its end: nothing is lost if the close fails.
    fermer_descripteur(descripteur);
    return lisible;
}

bool lire_labyrinthe_ouvert(int descripteur, T_LABY_LU& lu, int& numero, bool converti) {
    // Read in blocks: whatever it holds, memory does not grow with it.
    T_FLUX flux = flux_sur(descripteur);
    flux.conversion.active = converti;
    lu.verdict = lire_labyrinthe(flux, lu.mat, lu.n, &lu.releve);
    // Read converted, the file only tells what the conversion leaves: the
    // walks of the bilan, on a huge labyrinth, would be done twice for nothing.
    if (!converti) lu.bilan = faire_bilan(lu.mat);
    numero = flux.erreur;
    return numero == 0;
}

T_LABY_LU lire_labyrinthe_du_flux(T_FLUX& flux) {
    T_LABY_LU lu;
    lu.verdict = lire_labyrinthe(flux, lu.mat, lu.n, &lu.releve);
    lu.bilan = faire_bilan(lu.mat);
    return lu;
}

std::string ligne_de_rapport(const std::string& nom, const T_LIGNES& lignes,
                             std::string_view texte) {
    std::string ligne =
        nom_affiche(nom) + ":" + std::to_string(lignes.premiere) + ": " + std::string(texte);
    if (lignes.nombre > 1) ligne += " (" + std::to_string(lignes.nombre) + " lignes en tout)";
    return ligne + "\n";
}

void relever_constats(T_CONSTATS& constats, const std::string& nom, const T_LABY_LU& lu) {
    for (const T_NATURE_RELEVEE* nature : natures_relevees(lu.releve))
        constats.push_back({nature->lignes.premiere, nature->premier.colonne, RANG_LECTURE,
                            ligne_de_constat(nom, *nature, lu.n)});
    for (std::int32_t k = 0; k < lu.mat.cote; ++k) {
        if (!lu.bilan.atteintes[static_cast<std::size_t>(k)])
            constats.push_back(constat_de_salle(nom, lu, k, " inaccessible depuis la salle 0"));
    }
    for (std::int32_t k = 0; k < lu.mat.cote; ++k) {
        if (salle_sans_issue(lu, k))
            constats.push_back(
                constat_de_salle(nom, lu, k,
                                 " sans issue : ni chatière ni passage secret n'en sort"));
    }
}

void ranger_constats(T_CONSTATS& constats) {
    // Those of no line come last, in the order they were noted.
    const auto cle = [](const T_CONSTAT_ECRIT& c) {
        return std::tuple(c.ligne == 0, c.ligne, c.colonne, c.rang);
    };
    std::stable_sort(constats.begin(), constats.end(),
                     [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
}

bool salle_sans_issue(const T_LABY_LU& lu, std::int32_t salle) {
    // In a labyrinth of one room there is nowhere to go: that is no fault.
    const auto k = static_cast<std::size_t>(salle);
    return lu.mat.cote >= 2 && !lu.bilan.issue_chatiere[k] && !lu.bilan.issue_secrete[k];
}

bool fins_de_ligne_unix(const T_RELEVE& releve) {
    return releve.natures[static_cast<std::size_t>(T_NATURE_CONSTAT::saut_de_ligne_seul)]
               .lignes.nombre > 1;
}

void relever_constats_apres_conversion(T_CONSTATS& constats, const std::string& nom,
                                       const T_RELEVE& tel_quel, const T_RELEVE& converti,
                                       std::int32_t n) {
    for (const T_NATURE_RELEVEE* nature : natures_relevees(converti)) {
        const std::string texte = texte_constat(nature->premier, n);
        const T_NATURE_RELEVEE& avant =
            tel_quel.natures[static_cast<std::size_t>(nature->premier.nature)];
        if (avant.lignes.premiere == nature->lignes.premiere &&
            avant.lignes.nombre == nature->lignes.nombre &&
            texte_constat(avant.premier, n) == texte)
            continue;   // the file as it is already shows it
        constats.push_back({nature->lignes.premiere, nature->premier.colonne, RANG_CONVERSION,
                            ligne_de_rapport(nom, nature->lignes, "après conversion : " + texte)});
    }
}
