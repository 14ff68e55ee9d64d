// A console the tests set, in place of the real one, which no one types into:
// unless set otherwise it is shared with a shell, its input the keyboard.
#pragma once

#include <string>

struct T_CONSOLE_ESSAI {
    int processus = 2;
    bool entree = true;
    // What the end of the program did with the console, in order: "vide",
    // "ecrit TEXT", "attend", each on a line.
    std::string journal;
    // What the next reads of the console give, as typed (\x1a for Ctrl-Z);
    // once it is all read, each read gives nothing.
    std::wstring saisie;
};

// The console as the next end meets it; set it, then read its journal.
T_CONSOLE_ESSAI& console_essai();
