// Names and words from outside (a file's name, a word of the command line)
// as the three programs write them back: one line of UTF-8 whatever their
// bytes, or one word that a shell reads back as the name itself.
#pragma once

#include <string>
#include <string_view>

// A name as a line of text writes it, one UTF-8 line whatever its bytes: a
// byte that is not UTF-8, or a control character, as \xHH, and \ as \\ but
// on Windows, where it parts folders and is written once.
std::string nom_affiche(std::string_view nom);
// A file name as a shell reads it back, for a command the author may paste:
// as it is when it holds nothing the shell reads otherwise, else between
// single quotes, or as $'...' with \xHH when a byte is not printable UTF-8.
std::string nom_pour_le_shell(std::string_view nom);
// A file name as the command line the user types reads it back: in cmd.exe
// (Windows) between double quotes, which no Windows name holds, as a line
// writes it; elsewhere as the shell does (nom_pour_le_shell).
std::string nom_pour_la_commande(std::string_view nom);
