// The game's own labyrinth folder, installed with it: a name typed alone
// that names no file where the game was started is looked for there, so an
// installed game plays its samples from any folder.
#pragma once

#include <string>

// True when the name holds a folder part (a / anywhere, and on Windows a \ or
// a drive's :), which keeps it to the path it gives.
bool a_un_dossier(const std::string& nom);

// The folder of the labyrinths installed with the running game, found from
// the program file's own place; empty where that place is unknown. Whether
// the folder exists is not checked: in a build tree it does not.
std::string dossier_des_labyrinthes();

// The file the game opens for the name typed: nom itself when it names a
// file here or holds a folder part, else the file of that name in dossier
// when there is one, else nom (which then names nothing, and is asked again).
std::string chemin_du_labyrinthe(const std::string& nom, const std::string& dossier);
