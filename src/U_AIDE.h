// The layout that the three programs' --help texts share: paragraphs, a
// blank line between two, and the options in a column; and the three lines
// each writes for a wrong command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An option and the lines that say what it does, or, with no option, lines
// of plain text. Lines are given without their line end.
struct T_ENTREE_AIDE {
    std::string_view option;
    std::vector<std::string> lignes;
};

// One paragraph of a help text.
using T_PARAGRAPHE_AIDE = std::vector<T_ENTREE_AIDE>;

// A program's help: how wide its options' names are padded before what they
// do, and its paragraphs.
struct T_AIDE {
    std::size_t colonne = 0;
    std::vector<T_PARAGRAPHE_AIDE> paragraphes;
};

// The help laid out, every line ended by fin_ligne (the program's own). An
// option as wide as the column or wider stands on a line of its own.
std::string texte_aide(const T_AIDE& aide, std::string_view fin_ligne);

// How a program tells a wrong command line, in its own bytes.
struct T_LIGNE_FAUSSE {
    std::string_view programme;   // its name, as the line that points to --help gives it
    std::string_view apres_nom;   // what stands between its name and what is wrong
    std::string_view usage;       // its usage line, without its line end
    std::string_view fin_ligne;
};

// What is wrong, after the program's name, then the usage line, then
// "Essayez : PROGRAMME --help", each line ended by the program's line end.
std::string texte_ligne_fausse(const T_LIGNE_FAUSSE& ligne, std::string_view faute);
