// The operating system, as the game meets it: its standard input and output,
// the labyrinth file, and the program's own name. Every call to the system
// but the console window's (U_FENETRE.h) lives behind these few functions,
// one implementation per platform (systeme_posix.cpp, systeme_windows.cpp,
// and for a file written in the place of another remplacement_posix.cpp,
// remplacement_windows.cpp), so that every build writes the same bytes for
// the same answers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// What stands for a system error number when a name is something other than
// a regular file (a folder, a device, a pipe, a link): no error number is -1.
inline constexpr int PAS_UN_FICHIER_ORDINAIRE = -1;

// The standard descriptors, as lire_descripteur and ecrire_descripteur take them.
inline constexpr int DESCRIPTEUR_ENTREE = 0;
inline constexpr int DESCRIPTEUR_SORTIE = 1;
inline constexpr int DESCRIPTEUR_ERREUR = 2;

// Puts the standard streams in the state the game needs: bytes in and out
// with no line-end translation, and a closed pipe or a size limit that fails
// a write instead of killing the game with a signal. A standard descriptor
// the program was started without is held by the null device, opened so
// that each use still fails as on a closed one, and no file the program
// opens takes its number. Tells whether standard output is a terminal, and
// how the terminal shows the game's Latin-1. Called first thing in main.
void preparer_systeme();

// Puts in argc and argv the words of the command line as the system holds
// them: on Windows its UTF-16 words in UTF-8, whatever the code page (main's
// own are in the code page, where a letter it lacks is lost); elsewhere
// main's own, left as they are.
void prendre_arguments(int& argc, char**& argv);

// The longest program name kept: the longest file name a system gives.
inline constexpr std::size_t LONGUEUR_NOM_PROGRAMME_MAX = 255;

// The name of the running program's file, without its folder, extension
// included, cut at LONGUEUR_NOM_PROGRAMME_MAX bytes; argv0 only where the
// system cannot tell. It is kept in a buffer of its own, which the next call
// rewrites: a program short of memory can still name itself.
const char* nom_du_programme(const char* argv0);

// True when standard output is a terminal (a console), where the player
// waits for every question to show.
bool sortie_sur_terminal();

// Writes every byte as it is, waiting while the system asks to. Returns 0,
// or the system's error number.
int ecrire_descripteur(int descripteur, const char* octets, std::size_t taille);

// Writes the game's Latin-1 text to standard output as ecrire_descripteur
// does, but that on a terminal each character is shown as itself.
int ecrire_sortie(const char* octets, std::size_t taille);

// Writes UTF-8 text meant to be read by a person (a tool's report, a help
// text, a message) as ecrire_descripteur does, but that on a console each
// character is shown as itself. Returns 0, or the system's error number.
int ecrire_utf8(int descripteur, const char* octets, std::size_t taille);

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

// Closes the descriptor; 0, or the system's error number. An interrupted
// close has closed it all the same.
int fermer_descripteur(int descripteur);

// The file to write is the very file being read: it is refused.
inline constexpr int LE_FICHIER_LU = -2;
// The temporary file was gone when it was to take its place.
inline constexpr int PROVISOIRE_DISPARU = -3;
// The file to replace has other names (hard links), which would keep its
// old bytes: it is refused.
inline constexpr int PLUSIEURS_NOMS = -4;

// The file to replace has an access ACL or user.* attributes that could not
// be given to the new one, which would then let other users in: it is
// not replaced.
inline constexpr int DROITS_PERDUS = -5;

// How the temporary file beside a file being replaced is named, before the
// letters drawn for it: a short name, whatever the length of the file's own.
inline constexpr char DEBUT_PROVISOIRE[] = ".provisoire-";

// A file written in the place of another, as it is made: its bytes go into a
// new temporary file beside it, which takes its place whole, in one step,
// once every byte is on the disk. The file it replaces is never opened, so
// that no failure and no name swapped meanwhile can cut or change it. Where
// the system allows, the temporary file has no name until it takes its
// place, so that nothing is left of a run killed outright; else its name is
// drawn at random, and removed by an ending signal (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGXCPU) before the signal ends the program as it would
// have, and by a tool's report of a lack of memory (retirer_provisoire).
struct T_REMPLACEMENT {
    int descripteur = -1;     // the temporary file, open for writing and reading back
    int dossier = -1;         // the folder of both, held open where the system can
    int lu = -1;              // the file being read, which nom must never be, or -1
    std::string nom;          // the file it replaces (its last part where dossier is open)
    std::string provisoire;   // the temporary file's name, as nom
    bool sans_nom = false;    // made without a name: provisoire is the one it will take
};

// Makes the temporary file beside nom, for the program's user alone while
// nom exists (its rights come once the bytes are written); lu is the
// descriptor of a file being read (or -1). Returns 0, or, nothing made, the system's
// error number, PAS_UN_FICHIER_ORDINAIRE when nom is there but no regular
// file (a link, a folder, a device, a pipe, a file of the system's own),
// LE_FICHIER_LU when nom stands for lu's file (the same file seen through a
// file system stacked on it included), or PLUSIEURS_NOMS.
int commencer_remplacement(const std::string& nom, int lu, T_REMPLACEMENT& remplacement);

// Gives the temporary file nom's rights, all of them: its owner and group
// where the program may set them, its mode, then (on Linux) its access ACL
// and user.* attributes, an ACL the folder's default gave it taken away
// where nom had none. Then pushes it to the disk, checks nom again as
// commencer_remplacement did, and puts the file in nom's place. Returns 0,
// or, nom left as it was and the temporary file removed, the reason as
// commencer_remplacement gives it, DROITS_PERDUS, or PROVISOIRE_DISPARU.
int achever_remplacement(T_REMPLACEMENT& remplacement);

// Drops the temporary file: nom stays as it was.
void abandonner_remplacement(T_REMPLACEMENT& remplacement);

// Removes the named temporary file of the replacement under way, if any,
// for an end that leaves no time for abandonner_remplacement: it takes no
// memory and calls nothing but the system.
void retirer_provisoire();

// Puts the place of the next lire_descripteur at the file's start, to read
// again what was written: 0, or the system's error number.
int revenir_au_debut(int descripteur);

// A file of the user's temporary folder that no name leads to, open for
// writing and reading back, which is gone once closed: its descriptor,
// never one of the standard three, or -1 with the system's error number in
// numero. The folder is the one VARIABLE_DOSSIER_PROVISOIRE names where it
// is set (else /tmp; on Windows the user's temporary folder), put in
// dossier, made or not, empty where the system names none.
int ouvrir_provisoire(std::string& dossier, int& numero);

// The variable of the environment that chooses ouvrir_provisoire's folder.
#ifdef _WIN32
inline constexpr std::string_view VARIABLE_DOSSIER_PROVISOIRE = "TMP";
#else
inline constexpr std::string_view VARIABLE_DOSSIER_PROVISOIRE = "TMPDIR";
#endif

// Where in the file the next lire_descripteur reads, in bytes from its
// start; or -1 with the system's error number in numero.
std::int64_t position_de_lecture(int descripteur, int& numero);

// Reads up to taille bytes of the file from that position, its place for
// the next lire_descripteur left as it was: the count read (0 past the end),
// or -1 with the system's error number in numero.
long lire_a_la_position(int descripteur, std::int64_t position, char* octets, std::size_t taille,
                        int& numero);

// A seed that differs from run to run, for a labyrinth drawn when its author
// names none: the time of day, mixed with the system's own source of chance
// where it answers.
std::uint64_t graine_du_systeme();

// The folder of the running program's file, as the system names it (on
// Windows in UTF-8, whatever the code page); empty where the system cannot
// tell.
std::string dossier_du_programme();

// A name typed at the game's question, its Latin-1 bytes, as the names the
// system gives are held, to be joined to one (dossier_du_programme): on
// Windows in UTF-8; elsewhere its bytes, as they are.
std::string nom_tape_en_chemin(const std::string& nom);

// True when the character parts a path's folders (/, and on Windows \ and
// the : of a drive).
bool separe_un_dossier(char c);

// True where the commands a user is advised to type go to cmd.exe
// (Windows), which has no sed and takes a name between double quotes; false
// where a POSIX shell reads them.
bool commandes_pour_cmd();

// Copies into nom the file's own name in chemin, what follows its last
// folder separator, cut at LONGUEUR_NOM_PROGRAMME_MAX bytes.
inline void copier_nom_de_base(const char* chemin, char (&nom)[LONGUEUR_NOM_PROGRAMME_MAX + 1]) {
    const char* base = chemin;
    for (const char* c = chemin; *c != '\0'; ++c)
        if (separe_un_dossier(*c)) base = c + 1;
    const std::size_t longueur = std::min(std::strlen(base), LONGUEUR_NOM_PROGRAMME_MAX);
    std::memcpy(nom, base, longueur);
    nom[longueur] = '\0';
}

// Where a program's --help sends its reader for the whole manual: the man
// command, or, where there is none (Windows), the page in HTML in the
// folder manuel beside the program.
std::string page_du_manuel(std::string_view programme);

// taille bytes of zeros, from the system's fresh pages, given back to it
// whole by rendre_pages: a table made anew for each game then takes the same
// memory every time, where the C library kept what it was given back and
// wrote zeros over it. A block of a huge page or more comes straight from
// the system, starts on a huge page and asks for them (transparent huge
// pages on Linux): one fault every 2 MB, not every 4 KB. nullptr when the
// system has none.
void* prendre_pages(std::size_t taille);

// Gives back a block of prendre_pages, of the same taille.
void rendre_pages(void* debut, std::size_t taille) noexcept;
