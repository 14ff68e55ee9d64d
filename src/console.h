// Console text of the game: how values are written, how the player's answers
// and the labyrinth file are read, and the fatal input/output report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "U_FINS_UNIX.h"
#include "U_MEMOIRE.h"

// A token of the integer reader is cut after this many characters: longer
// answers keep their tail for the next read, in a file as on standard input.
inline constexpr int LONGUEUR_JETON_MAX = 32;

// The byte that marks the end of input inside a stream (Ctrl-Z).
inline constexpr int CODE_FIN_DE_TEXTE = 26;

// Blocks read from the labyrinth file: a few hundred kilobytes make few
// reads of even the largest file.
inline constexpr std::size_t TAILLE_BLOC_FICHIER = 1 << 18;

// Returned by regarder() at the end of input.
inline constexpr int FIN_ENTREE = -1;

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

// A stream of input bytes: standard input, the open labyrinth file, or a text
// held in memory.
struct T_FLUX {
    int descripteur = -1;           // -1: nothing more than what the buffer holds
    std::int64_t position = -1;     // from 0: where in the file the next block is read,
                                    // whatever the descriptor's own place (a file being written)
    bool entree_standard = false;   // its end ends the program (see lire_entier)
    bool termine = false;           // physical end or code 26 met: nothing more is read
    // Bytes debut to fin of tampon are to be read, then a NUL that is none of
    // them: a reader may look at tampon[fin].
    T_TAMPON tampon;
    std::size_t debut = 0;
    std::size_t fin = 0;
    std::int64_t ligne = 1;              // line of the next byte, counted in line feeds
    std::int64_t octets_avant = 0;       // bytes of the stream before the buffer's first
    std::int64_t debut_de_ligne = 0;     // where in the stream the line of the next byte starts
    bool erreur_fatale = true;           // a failed read ends the program (else only the stream)
    int erreur = 0;                      // the error number of a read that ended the stream
    bool fin_par_code_26 = false;        // the stream ended at a code 26
    bool octets_apres_code_26 = false;   // its buffer held more after that code 26
    bool jeton_hexadecimal = false;      // the last integer read was written in hexadecimal
    T_CONVERSION_UNIX conversion;        // a file read as once its Unix line ends are converted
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

T_FLUX& entree_standard();
// From now on standard input is these bytes: the readers treat them as the
// player's answers (their end ends the program). For tests and fuzzing.
void remplacer_entree_standard(std::string_view octets);
// A stream over bytes held in memory (tests and fuzzing).
T_FLUX flux_de_texte(std::string_view octets, bool comme_entree_standard);
// True when a regular file has that name (a folder or a device does not count).
bool fichier_existe(const std::string& nom);
// Opens the named regular file for the readers into flux; false with the
// system's error number, or PAS_UN_FICHIER_ORDINAIRE (systeme.h) when what
// opened is no regular file.
bool ouvrir_flux(const std::string& nom, T_FLUX& flux, int& numero);
// The same for the game: a failure is fatal, and false only tells that what
// opened is no regular file (it was swapped since it was checked).
bool ouvrir_fichier(const std::string& nom, T_FLUX& flux);
void fermer_fichier(T_FLUX& flux);

// Refills the buffer; returns false at the end of input.
bool remplir(T_FLUX& flux);

// The next byte without taking it, or FIN_ENTREE.
inline int regarder(T_FLUX& flux) {
    if (flux.debut == flux.fin && !remplir(flux)) return FIN_ENTREE;
    const int c = static_cast<unsigned char>(flux.tampon[flux.debut]);
    if (c == CODE_FIN_DE_TEXTE) {
        flux.termine = true;   // nothing after a code 26 is ever read
        flux.fin_par_code_26 = true;
        flux.octets_apres_code_26 = flux.debut + 1 < flux.fin;
        flux.debut = flux.fin;
        return FIN_ENTREE;
    }
    return c;
}

// Counts the line that starts at the reader's place, just past a line feed.
inline void passer_a_la_ligne(T_FLUX& flux) {
    ++flux.ligne;
    flux.debut_de_ligne = flux.octets_avant + static_cast<std::int64_t>(flux.debut);
}

// Where the next byte stands in its line, from 1: the checker's findings
// are told in the order of their places.
inline std::int64_t colonne(const T_FLUX& flux) {
    return flux.octets_avant + static_cast<std::int64_t>(flux.debut) - flux.debut_de_ligne + 1;
}

// Takes the byte regarder() showed.
inline void avancer(T_FLUX& flux) {
    if (flux.tampon[flux.debut++] == '\n') passer_a_la_ligne(flux);
}

// True at a carriage return, at code 26 or at the end: a room's list stops here.
inline bool est_fin_de_ligne(T_FLUX& flux) {
    const int c = regarder(flux);
    return c == '\r' || c == FIN_ENTREE;
}
// Takes the UTF-8 byte-order mark that some editors put at the start of a
// text, when the stream stands there; returns whether it did.
bool passer_marque_d_ordre(T_FLUX& flux);
// True when the stream stands at a UTF-16 byte-order mark, in either byte
// order (Notepad's "Unicode" text): nothing is taken.
bool commence_en_utf16(T_FLUX& flux);
// True when the stream ended at a code 26 that bytes follow, in its buffer
// or further in its file: the checker tells the author that they are unread.
bool suite_apres_code_26(T_FLUX& flux);
// Skips past the next line feed, or to the end of input.
void sauter_ligne(T_FLUX& flux);

// One integer token, the blanks before it skipped; false when the token is no
// integer (the stream then stands after it). At the end of a file it reads
// 0; at the end of standard input, as every reader, it ends the program.
bool lire_jeton_entier(T_FLUX& flux, std::int32_t& valeur);
// One integer answer. On standard input the rest of the line is discarded and
// the end of input ends the program; in a file the end reads as 0. A token
// that is no integer ends the program with the report.
std::int32_t lire_entier(T_FLUX& flux = entree_standard());
// The next character, whatever it is, then the rest of its line is discarded.
char lire_caractere(T_FLUX& flux = entree_standard());
// A whole line without its line end; on standard input, only its first
// longueur_chemin_max() + 1 bytes are kept.
std::string lire_ligne(T_FLUX& flux = entree_standard());

// The length of the prefix that makes a token hexadecimal ($, x, X, 0x,
// 0X), or 0 when there is none.
std::size_t prefixe_hexadecimal(std::string_view jeton);
// Converts one token of the integer reader; false when it is no integer.
bool convertir_entier(std::string_view jeton, std::int32_t& valeur);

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
