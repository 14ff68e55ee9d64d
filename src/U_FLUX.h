// A stream of input bytes, read in blocks: standard input, a labyrinth file
// (as it is, or as it reads once its Unix line ends are converted), or a text
// held in memory; its bytes, lines, tokens and integers. A failed read ends
// the stream and is recorded in it: its reader decides what it means.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// A labyrinth file saved with Unix line ends can be read as it will be once
// the checker's advice, sed 's/\r*$/\r/', has converted it: every line feed
// then ends its line with one carriage return before it. The checker reads
// the file so a second time, to tell its author what the conversion leaves.
// Where the conversion of a stream stands between two of its blocks:
struct T_CONVERSION_UNIX {
    bool active = false;              // the stream is read converted
    bool retour_en_attente = false;   // a run of carriage returns whose end is not read yet
    bool ligne_commencee = false;     // bytes since the last line feed
};

// The most bytes convertir_bloc writes for one byte it reads.
inline constexpr std::size_t CROISSANCE_CONVERSION = 2;

// Converts taille bytes into sortie, which has room for CROISSANCE_CONVERSION
// times as many; returns how many it wrote. A run of carriage returns becomes
// one: the reader skips the rest of a line after the first all the same.
std::size_t convertir_bloc(T_CONVERSION_UNIX& conversion, const char* octets, std::size_t taille,
                           char* sortie);
// At the end of the input: the carriage return that sed gives a last line
// without a line feed (or without a carriage return). Writes 0 or 1 byte.
std::size_t finir_conversion(T_CONVERSION_UNIX& conversion, char* sortie);

// A stream of input bytes: standard input, the open labyrinth file, or a text
// held in memory.
struct T_FLUX {
    int descripteur = -1;           // -1: nothing more than what the buffer holds
    std::int64_t position = -1;     // from 0: where in the file the next block is read,
                                    // whatever the descriptor's own place (a file being written)
    bool entree_standard = false;   // the player's answers (a closed pipe is their end)
    bool termine = false;           // end, code 26 or a failed read met: nothing more is read
    // Bytes debut to fin of tampon are to be read, then a NUL that is none of
    // them: a reader may look at tampon[fin].
    T_TAMPON tampon;
    std::size_t debut = 0;
    std::size_t fin = 0;
    std::int64_t ligne = 1;            // line of the next byte, counted in line feeds
    std::int64_t octets_avant = 0;     // bytes of the stream before the buffer's first
    std::int64_t debut_de_ligne = 0;   // where in the stream the line of the next byte starts
    int erreur = 0;                    // the error number of a failed read, which ended the stream
    bool fin_par_code_26 = false;      // the stream ended at a code 26
    bool octets_apres_code_26 = false;   // its buffer held more after that code 26
    bool jeton_hexadecimal = false;      // the last integer read was written in hexadecimal
    T_CONVERSION_UNIX conversion;        // a file read as once its Unix line ends are converted
    // Called before the stream waits for its next block: the game's questions
    // go out before the player's answer is awaited.
    void (*avant_d_attendre)() = nullptr;
};

// A stream that reads the open descriptor in blocks of taille_bloc bytes,
// from the descriptor's own place on.
T_FLUX flux_sur(int descripteur, std::size_t taille_bloc = TAILLE_BLOC_FICHIER);
// Opens the named regular file for the readers into flux; false with the
// system's error number, or PAS_UN_FICHIER_ORDINAIRE (systeme.h) when what
// opened is no regular file.
bool ouvrir_flux(const std::string& nom, T_FLUX& flux, int& numero);

// Refills the buffer; returns false at the end of input, or when a read
// fails: the stream then ends, its error number in erreur.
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
inline void prendre_octet(T_FLUX& flux) {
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

// Skips the blanks before a token; returns the byte that ends them, or
// FIN_ENTREE.
int regarder_apres_blancs(T_FLUX& flux);
// One integer token, the blanks before it skipped; false when the token is no
// integer (the stream then stands after it). At the end of input it reads 0.
bool lire_jeton_entier(T_FLUX& flux, std::int32_t& valeur);

// The length of the prefix that makes a token hexadecimal ($, x, X, 0x,
// 0X), or 0 when there is none.
std::size_t prefixe_hexadecimal(std::string_view jeton);
// Converts one token of the integer reader; false when it is no integer.
bool convertir_entier(std::string_view jeton, std::int32_t& valeur);
