// Console text of the game: how values are written, how the player's answers
// and the labyrinth file are read, and the fatal input/output report, which
// a stream's failed read ends the game with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "U_FLUX.h"

// Where a fatal error happened: the address the report shows, one per place.
enum T_LIEU : std::uint32_t {
    LIEU_CONVERSION = 0x00401A10,   // a token that is not an integer
    LIEU_SALLES = 0x00401A20,       // a labyrinth that cannot be played
    LIEU_OUVERTURE = 0x00401B10,    // opening the labyrinth file
    LIEU_LECTURE = 0x00401B20,      // reading the labyrinth file
    LIEU_FERMETURE = 0x00401B30,    // closing the labyrinth file
    LIEU_ENTREE = 0x00401C10,       // reading standard input
    LIEU_SORTIE = 0x00401C20,       // writing standard output
    LIEU_MEMOIRE = 0x00401D10,      // the tables of a labyrinth that does not fit in memory
};

// Remembers the program's name for the fatal report (its folder left out),
// prepares the standard streams, notes whether standard output is a console,
// and from then on ends the game with the report of erreur_memoire wherever
// memory cannot be had; call once from main.
void init_console(const char* nom_programme);

// Text of the game's dialogue, in Latin-1 (a tool's UTF-8 text goes through
// ecrire_utf8).
void ecrire_texte(std::string_view texte);
void ecrire_entier(std::int32_t valeur);
void ecrire_reel(double valeur);
// "TRUE" or "FALSE". Part of the game's own interface; the listing writes
// each cell's text whole, made with texte_booleen when the game is compiled.
void ecrire_booleen(bool valeur);
// "TRUE" or "FALSE", as ecrire_booleen writes it.
constexpr std::string_view texte_booleen(bool valeur) { return valeur ? "TRUE" : "FALSE"; }
// Carriage return and line feed, then vider_sortie().
void fin_ligne();
// Flushes standard output when it is a console; elsewhere output is buffered.
void vider_sortie();
// Pushes every buffered byte out now, console or not.
void envoyer_sortie();
// The most bytes place_en_sortie gives at once.
inline constexpr std::size_t PLACE_EN_SORTIE_MAX = 4096;
// Room for taille bytes (at most PLACE_EN_SORTIE_MAX) at the end of the
// output buffer, pushed out first if it has not that much room left: a
// writer formats its bytes there, then says with sortie_ecrite how many.
char* place_en_sortie(std::size_t taille);
void sortie_ecrite(std::size_t taille);

// The 23-character form of a real, as ecrire_reel writes it.
std::string texte_reel(double valeur);

// The player's answers.
T_FLUX& entree_standard();
// True when a regular file has that name (a folder or a device does not count).
bool fichier_existe(const std::string& nom);
// Opens the named file for the game: a failure is fatal, and false only tells that what
// opened is no regular file (it was swapped since it was checked).
bool ouvrir_fichier(const std::string& nom, T_FLUX& flux);
void fermer_fichier(T_FLUX& flux);
// Ends the game with the fatal report when a read of the stream failed: the
// stream only records it.
void verifier_lecture(T_FLUX& flux);

// One integer answer. On standard input the rest of the line is discarded and
// the end of input ends the program; in a file the end reads as 0. A token
// that is no integer ends the program with the report.
std::int32_t lire_entier(T_FLUX& flux = entree_standard());
// The next character, whatever it is, then the rest of its line is discarded.
char lire_caractere(T_FLUX& flux = entree_standard());
// A whole line without its line end; on standard input, only its first
// longueur_chemin_max() + 1 bytes are kept.
std::string lire_ligne(T_FLUX& flux = entree_standard());

// The codes of the fatal report's texts; a code the table does not name is
// shown as "Erreur E/S" and its number.
enum T_CODE_ERREUR : int {
    ERREUR_FICHIER_INTROUVABLE = 2,
    ERREUR_NOM_INCORRECT = 3,
    ERREUR_TROP_DE_FICHIERS = 4,
    ERREUR_ACCES_REFUSE = 5,
    ERREUR_LECTURE_APRES_FIN = 100,
    ERREUR_DISQUE_PLEIN = 101,
    ERREUR_SAISIE_NUMERIQUE = 106,
};

// A system error the table does not name is reported as this plus its
// number, so that one equal to a table code (an I/O error is 5, as a refused
// access) still shows its own number and not that code's text.
inline constexpr int BASE_ERREUR_SYSTEME = 1 << 16;

// The report's text for an error code.
std::string texte_erreur(int code);
// The error code of the table for a system error number.
int code_erreur_systeme(int numero);
// Reports a fatal input/output error and ends the program with status 1.
[[noreturn]] void erreur_es(int code, T_LIEU lieu);
// Reports that the memory the game asked for cannot be had, as erreur_es
// reports its errors, and ends the program with status 1.
[[noreturn]] void erreur_memoire(T_LIEU lieu);
// Closes the stream when it is a file, then erreur_es.
[[noreturn]] void echec_flux(T_FLUX& flux, int code, T_LIEU lieu);
// Flushes everything and ends the program with this status.
[[noreturn]] void quitter(int statut);
