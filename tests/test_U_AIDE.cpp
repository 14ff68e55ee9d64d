/*
 * Checks the layout of the help text by comparing what texte_aide returns, character for
 * character, with the text each case expects.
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
    // The number that opens each T_AIDE sets the column: with 6, descriptions start after 2 + 6 =
    // 8 characters, and "--abcd" fills all 6, so its text moves to the next line.
    const T_CAS_AIDE cas[] = {
        {"a blank line between paragraphs, none after the last",
         {6, {{{"", {"un", "deux"}}}, {{"", {"trois"}}}}},
         "un\ndeux\n\ntrois\n"},
        {"an option shorter than the column: its first line beside it, the rest under it",
         {6, {{{"--a", {"fait a", "et encore"}}}}},
         "  --a   fait a\n        et encore\n"},
        {"an option as wide as the column stands alone, its lines under the column",
         {6, {{{"--abcd", {"fait b"}}, {"--abcdefg", {"fait c"}}}}},
         "  --abcd\n        fait b\n  --abcdefg\n        fait c\n"},
        {"plain lines and options in one paragraph",
         {4, {{{"", {"texte"}}, {"-x", {"x"}}}}},
         "texte\n  -x  x\n"},
    };
    for (const T_CAS_AIDE& c : cas) EXPECT_EQ(texte_aide(c.aide), c.attendu) << c.nom;
}

}   // namespace
