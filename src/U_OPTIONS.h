// What the command lines of the three programs share: the whole numbers
// their options take, the seed, --help and --version, which stand alone,
// and the three lines that tell a wrong command line. Every text here is
// UTF-8 with bare line feeds, as the tools write theirs.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The three programs' names: each begins its own lines, the checker's its
// advice too, and the game's fatal report names the game by it when the
// system does not say how it was started.
inline constexpr char NOM_DU_JEU[] = "chat_souris";
inline constexpr std::string_view VERIFICATEUR = "verifier_labyrinthe";
inline constexpr std::string_view GENERATEUR = "generer_labyrinthe";

// Every seed the generator of chance takes: a whole 64-bit word.
inline constexpr std::uint64_t GRAINE_MAX = std::numeric_limits<std::uint64_t>::max();

// How a program tells of its command line, in its own words.
struct T_PROGRAMME {
    std::string_view nom;         // as the line that points to --help gives it
    std::string_view arguments;   // what its usage line gives after its name
    // Says where --help and --version stand alone ("sur la ligne de
    // commande"), in the feminine of "une option", as the maker's manual does.
    bool au_feminin_d_une_option = false;
};

// What a text is, read as a whole number within bounds.
enum class T_NOMBRE_LU { lu, vide, pas_en_chiffres, hors_bornes };

// The whole number texte writes in decimal digits alone (leading zeros
// allowed; no sign, blank or base prefix), taken when it lies from min to max.
T_NOMBRE_LU lire_nombre(std::string_view texte, std::uint64_t min, std::uint64_t max,
                        std::uint64_t& valeur);
// A seed, from 0 to GRAINE_MAX.
T_NOMBRE_LU lire_graine(std::string_view texte, std::uint64_t& graine);

// What a command line of --help or --version alone asks for.
enum class T_DEMANDE_SEULE { aucune, aide, version };
T_DEMANDE_SEULE demande_seule(int argc, char* argv[]);
// True for --help and --version: beside another word, the command line is wrong.
bool s_emploie_seule(std::string_view argument);
// What is wrong when option, --help or --version, stands beside other words.
std::string faute_pas_seule(const T_PROGRAMME& programme, std::string_view option);

// The line --version writes: the program's name and the game's version.
std::string texte_version(const T_PROGRAMME& programme);

// Its usage line: "usage : ", its name and its arguments, if any.
std::string ligne_d_usage(const T_PROGRAMME& programme);
// What is wrong, after the program's name and a colon, then the usage line, then
// "Essayez : PROGRAMME --help", each line ended by a line feed.
std::string texte_ligne_fausse(const T_PROGRAMME& programme, std::string_view faute);
