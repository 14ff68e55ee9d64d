// The layout that the three programs' --help texts share: paragraphs, a
// blank line between two, and the options in a column.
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

// The help laid out, every line ended by a line feed. An option as wide as
// the column or wider stands on a line of its own.
std::string texte_aide(const T_AIDE& aide);
