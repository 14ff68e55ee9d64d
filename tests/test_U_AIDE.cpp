/*
 * Checks the layout of the help text: paragraphs, the option column and the line end handed in by
 * the caller.
 */
#include <gtest/gtest.h>

#include "U_AIDE.h"

namespace {

struct T_CAS_AIDE {
    const char* nom;
    T_AIDE aide;
    std::string attendu;
};

TEST(TexteAide, ParagraphesEtColonneDesOptions) {
    // The leading number sets the column: with 6, text starts after 2 + 6 = 8 characters, so --a
    // is followed by three blanks while --abcd fills the column and stands alone.
    const T_CAS_AIDE cas[] = {
        {"a blank line between paragraphs, none after the last",
         {6, {{{"", {"un", "deux"}}}, {{"", {"trois"}}}}},
         "un|deux||trois|"},
        {"an option shorter than the column: its first line beside it, the rest under it",
         {6, {{{"--a", {"fait a", "et encore"}}}}},
         "  --a   fait a|        et encore|"},
        {"an option as wide as the column stands alone, its lines under the column",
         {6, {{{"--abcd", {"fait b"}}, {"--abcdefg", {"fait c"}}}}},
         "  --abcd|        fait b|  --abcdefg|        fait c|"},
        {"plain lines and options in one paragraph",
         {4, {{{"", {"texte"}}, {"-x", {"x"}}}}},
         "texte|  -x  x|"},
    };
    // The bar as line end keeps each expected text on one line.
    for (const T_CAS_AIDE& c : cas) EXPECT_EQ(texte_aide(c.aide, "|"), c.attendu) << c.nom;
}

TEST(TexteAide, LaFinDeLigneDuProgramme) {
    const T_AIDE aide{4, {{{"", {"a"}}}, {{"-x", {"b", "c"}}}}};
    EXPECT_EQ(texte_aide(aide, "\r\n"), "a\r\n\r\n  -x  b\r\n      c\r\n");
    EXPECT_EQ(texte_aide(aide, "\n"), "a\n\n  -x  b\n      c\n");
}

}   // namespace
