#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "U_NOMS.h"
#include "systeme.h"

// A name in a line of text is one UTF-8 line; in a command, one word of
// the shell that stands for the name itself.
TEST(NomDeFichier, AfficheEtCiteSansQueRienNeSExecute) {
    struct T_CAS {
        std::string nom;
        std::string affiche;
        std::string pour_le_shell;
    };
    // On Windows a backslash parts folders and is written once; elsewhere twice.
    const std::string barre = separe_un_dossier('\\') ? "\\" : "\\\\";
    const std::vector<T_CAS> cas = {
        {"laby1.txt", "laby1.txt", "laby1.txt"},
        {"labyrinthes/a-b_c+1,2:3@4%.txt", "labyrinthes/a-b_c+1,2:3@4%.txt",
         "labyrinthes/a-b_c+1,2:3@4%.txt"},
        {"a b.txt", "a b.txt", "'a b.txt'"},
        {"x;touch PWNED;.txt", "x;touch PWNED;.txt", "'x;touch PWNED;.txt'"},
        {"l'a.txt", "l'a.txt", "'l'\\''a.txt'"},
        {"a\\b.txt", "a" + barre + "b.txt", "'a\\b.txt'"},
        {"$(id)`id`*?.txt", "$(id)`id`*?.txt", "'$(id)`id`*?.txt'"},
        {"\xc3\xa9t\xc3\xa9.txt", "\xc3\xa9t\xc3\xa9.txt", "'\xc3\xa9t\xc3\xa9.txt'"},
        {"\xf0\x9f\x90\xb1", "\xf0\x9f\x90\xb1", "'\xf0\x9f\x90\xb1'"},
        {"caf\xe9.txt", "caf\\xE9.txt", "$'caf\\xE9.txt'"},
        {"a\nb'\\", "a\\x0Ab'" + barre, "$'a\\x0Ab\\'\\\\'"},
        {"\t\x7f\x1b[31m", "\\x09\\x7F\\x1B[31m", "$'\\x09\\x7F\\x1B[31m'"},
        // Not UTF-8: an overlong form, a surrogate, a C1 control, a cut sequence.
        {"\xc0\xaf", "\\xC0\\xAF", "$'\\xC0\\xAF'"},
        {"\xed\xa0\x80", "\\xED\\xA0\\x80", "$'\\xED\\xA0\\x80'"},
        {"\xc2\x85", "\\xC2\\x85", "$'\\xC2\\x85'"},
        {"\xe2\x82", "\\xE2\\x82", "$'\\xE2\\x82'"},
        {"", "", "''"},
    };
    for (const T_CAS& c : cas) {
        EXPECT_EQ(nom_affiche(c.nom), c.affiche) << c.nom;
        EXPECT_EQ(nom_pour_le_shell(c.nom), c.pour_le_shell) << c.nom;
    }
}
