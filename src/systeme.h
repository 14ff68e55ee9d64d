// The operating system, as the game meets it: its standard input and output,
// the labyrinth file, and the program's own name. Every call to the system
// lives behind these few functions, one implementation per platform
// (systeme_posix.cpp, systeme_windows.cpp), so that every build writes the
// same bytes for the same answers.
#pragma once

#include <cstddef>
#include <string>

// What stands for a system error number when a name is something other than
// a regular file (a folder, a device, a pipe, a link): no error number is -1.
inline constexpr int PAS_UN_FICHIER_ORDINAIRE = -1;

// The standard descriptors, as lire_descripteur and ecrire_descripteur take them.
inline constexpr int DESCRIPTEUR_ENTREE = 0;
inline constexpr int DESCRIPTEUR_SORTIE = 1;
inline constexpr int DESCRIPTEUR_ERREUR = 2;

// Puts the standard streams in the state the game needs: bytes in and out
// with no line-end translation, and a closed pipe or a size limit that fails
// a write instead of killing the game with a signal. Tells whether standard
// output is a terminal, and how the terminal shows the game's Latin-1.
void preparer_systeme();

// The name of the running program's file, without its folder, extension
// included; argv0 only where the system cannot tell.
std::string nom_du_programme(const char* argv0);

// True when standard output is a terminal (a console), where the player
// waits for every question to show.
bool sortie_sur_terminal();

// Writes every byte as it is, waiting while the system asks to. Returns 0,
// or the system's error number.
int ecrire_descripteur(int descripteur, const char* octets, std::size_t taille);

// Writes the game's Latin-1 text to standard output as ecrire_descripteur
// does, but that on a terminal each character is shown as itself.
int ecrire_sortie(const char* octets, std::size_t taille);

// Reads what is there, up to taille bytes, waiting until something is: the
// count read (0 at the end), or -1 with the system's error number in numero.
long lire_descripteur(int descripteur, char* octets, std::size_t taille, int& numero);

// The longest path name the system accepts, in bytes.
std::size_t longueur_chemin_max();

// True when a regular file has that name (a folder or a device does not count).
bool est_fichier_ordinaire(const std::string& nom);

// Opens the named file for reading, without waiting on it: its descriptor,
// or -1 with numero set to the system's error number, or to
// PAS_UN_FICHIER_ORDINAIRE when what opened is no regular file (a name
// swapped for a pipe or a device since it was checked), closed again.
int ouvrir_en_lecture(const std::string& nom, int& numero);

// Opens the named file for writing, made if need be and emptied: its
// descriptor, or -1 with numero set to the system's error number.
int ouvrir_en_ecriture(const std::string& nom, int& numero);

// Closes the descriptor; 0, or the system's error number. An interrupted
// close has closed it all the same.
int fermer_descripteur(int descripteur);

// Writes every byte into the new file provisoire (which must not exist),
// pushes it to the disk, then puts it in the place of the file nom in one
// step, so that nom is never left half written. Returns 0, the system's
// error number (provisoire is then removed), or PAS_UN_FICHIER_ORDINAIRE,
// nom then left as it is.
int remplacer_fichier(const std::string& nom, const std::string& provisoire, const char* octets,
                      std::size_t taille);

// The folder of the running program's file, as the system names it; empty
// where the system cannot tell.
std::string dossier_du_programme();

// True when the character parts a path's folders (/, and on Windows \ and
// the : of a drive).
bool separe_un_dossier(char c);
