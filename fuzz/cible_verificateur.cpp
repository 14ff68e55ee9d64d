// Fuzz target: the checker over any file bytes, its whole reading, its
// report, its graph and its mending. The checker reads the labyrinth the game
// plays (the same matrix, wherever the game accepts the file), its report is
// UTF-8 lines of the file's name, ending with its summary, and its graph holds
// one arrow per passage. The mended file has none of the traps the mending is
// for, and mending it again changes nothing. Read as once its Unix line ends
// are converted, it has no line feed alone. Any bytes, taken as a file's
// name, are one UTF-8 line without a control character in the report and in
// the advice.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "U_CORRIGE.h"
#include "U_GRAPH.h"
#include "U_NOMS.h"
#include "U_VERIF.h"
#include "console.h"
#include "essai.h"
#include "outils_essai.h"

namespace {

const std::string NOM = "laby.txt";
// The bytes of the input taken as a file's name: as long as a path may be.
constexpr std::size_t LONGUEUR_NOM_ESSAI = 4096;

// The continuation bytes a UTF-8 lead byte announces, or -1 when it leads nothing.
int suites_utf8(unsigned char c) {
    if (c < 0x80) return 0;
    if ((c >> 5) == 0x6) return 1;
    if ((c >> 4) == 0xE) return 2;
    if ((c >> 3) == 0x1E) return 3;
    return -1;
}

bool utf8_valide(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const int suites = suites_utf8(static_cast<unsigned char>(texte[i]));
        if (suites < 0 || i + static_cast<std::size_t>(suites) >= texte.size()) return false;
        for (int k = 0; k < suites; ++k)
            if ((static_cast<unsigned char>(texte[++i]) >> 6) != 0x2) return false;
    }
    return true;
}

void verifier_rapport(const std::string& rapport, std::int64_t nb_constats) {
    exiger(utf8_valide(rapport), "the report is UTF-8");
    exiger(!rapport.empty() && rapport.back() == '\n', "the report is whole lines");
    for (std::size_t debut = 0; debut < rapport.size(); debut = rapport.find('\n', debut) + 1)
        exiger(rapport.compare(debut, NOM.size() + 1, NOM + ":") == 0,
               "every line of the report begins with the file's name");
    exiger((rapport.find("aucun constat") != std::string::npos) == (nb_constats == 0),
           "the summary says there is no finding exactly when there is none");
}

void verifier_graphe(const std::string& graphe, const T_MAT_LAB& mat) {
    const std::int64_t passages =
        nombre_passages(mat, T_GENRE::chatiere) + nombre_passages(mat, T_GENRE::secret);
    std::int64_t fleches = 0;
    for (std::size_t p = graphe.find(" -> "); p != std::string::npos;
         p = graphe.find(" -> ", p + 1))
        ++fleches;
    exiger(graphe.rfind("digraph labyrinthe {\n", 0) == 0 && graphe.ends_with("}\n"),
           "the graph is one digraph");
    exiger(fleches == passages, "the graph has one arrow per passage");
}

// The bytes mended, and whether anything was changed.
std::string corrige(std::string_view octets, bool& change) {
    T_FLUX entree = flux_de_texte(octets, false);
    T_SORTIE_TEXTE sortie{-1, {}};
    T_CORRECTIONS faites{};
    corriger(entree, sortie, faites);
    change = false;
    for (const T_LIGNES& faite : faites) change = change || faite.nombre > 0;
    return std::string(texte(sortie));
}

void verifier_correction(std::string_view octets) {
    bool change = false;
    const std::string une_fois = corrige(octets, change);
    const std::string deux_fois = corrige(une_fois, change);
    exiger(deux_fois == une_fois && !change, "mending a mended file changes nothing");
    const T_LABY_LU lu = lire_labyrinthe_en_memoire(une_fois);
    for (const T_NATURE_CONSTAT nature :
         {T_NATURE_CONSTAT::liste_continuee, T_NATURE_CONSTAT::saut_de_ligne_seul,
          T_NATURE_CONSTAT::zero_en_fin, T_NATURE_CONSTAT::retour_chariot_seul,
          T_NATURE_CONSTAT::code_26_avant_la_fin, T_NATURE_CONSTAT::marque_d_ordre})
        exiger(lu.releve.natures[static_cast<std::size_t>(nature)].lignes.nombre == 0,
               "the mended file has none of the traps the mending is for");
}

void verifier_conversion(std::string_view octets) {
    const T_LABY_LU lu = lire_labyrinthe_en_memoire(convertir_fins_unix(octets));
    exiger(lu.releve.natures[static_cast<std::size_t>(T_NATURE_CONSTAT::saut_de_ligne_seul)]
                   .lignes.nombre == 0,
           "once its Unix line ends are converted, a file has no line feed alone");
}

bool une_ligne_utf8(std::string_view texte) {
    return utf8_valide(texte) && std::none_of(texte.begin(), texte.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
           });
}

void verifier_noms(std::string_view nom) {
    exiger(une_ligne_utf8(nom_affiche(nom)), "a name in the report is one UTF-8 line");
    exiger(une_ligne_utf8(nom_pour_le_shell(nom)), "a name in the advice is one UTF-8 line");
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    const std::string_view fichier(reinterpret_cast<const char*>(octets), taille);
    const T_LABY_LU lu = lire_labyrinthe_en_memoire(fichier);
    if (lu.n > NB_SALLES_ESSAI) return -1;   // not kept
    T_MAT_LAB mat_du_jeu;
    std::int32_t n = 0;
    if (charger_comme_le_jeu(fichier, mat_du_jeu, n))
        exiger(!lu.verdict.refuse && memes_matrices(lu.mat, mat_du_jeu),
               "the checker reads the labyrinth the game plays");
    T_SORTIE_TEXTE rapport{-1, {}};
    const std::int64_t nb_constats = ecrire_constats(rapport, NOM, lu);
    ecrire_resume(rapport, NOM, lu, nb_constats);
    verifier_rapport(std::string(texte(rapport)), nb_constats);
    T_SORTIE_TEXTE graphe{-1, {}};
    ecrire_graphe_dot(graphe, lu.mat, dessin_du_labyrinthe(lu));
    verifier_graphe(std::string(texte(graphe)), lu.mat);
    verifier_correction(fichier);
    verifier_conversion(fichier);
    verifier_noms(fichier.substr(0, LONGUEUR_NOM_ESSAI));
    return 0;
}
