// What the Windows bodies of systeme share: a name of the programs as Windows
// opens it, in UTF-16, the UTF-8 of what Windows gives, and the ending
// signals, which must not leave a temporary file behind.
#pragma once

#include <cstddef>
#include <string>

#include "systeme.h"

// The longest path Windows opens, in UTF-16 units with its NUL: the limit
// of the \\?\ form.
inline constexpr std::size_t CHEMIN_LARGE_MAX = 32768;

// The absolute path of a name, its folders parted by \ alone.
std::wstring chemin_absolu(const std::wstring& nom);

// The name as Windows opens it: past MAX_PATH the \\?\ form of its path.
std::wstring nom_ouvrable(std::wstring nom);

// The UTF-16 name Windows opens for a name of the programs, UTF-8 or Latin-1.
std::wstring nom_large(const std::string& nom);

// The UTF-8 of a UTF-16 text that Windows gave.
std::string utf8_de(const wchar_t* texte);

// One handler for every ending signal, installed before the first temporary
// file is made: it removes the file kept ready, then ends the program.
void garder_des_signaux_de_fin();

// Marks the temporary file as the one to remove at an ending signal, or no
// longer; its descriptor as it is now.
void tenir_pret(const T_REMPLACEMENT& remplacement, bool pret);
