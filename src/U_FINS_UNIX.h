// A labyrinth file saved with Unix line ends, read as it will be once the
// checker's advice, sed 's/\r*$/\r/', has converted it: every line feed then
// ends its line with one carriage return before it. The checker reads the
// file so a second time, to tell its author what the conversion leaves.
#pragma once

#include <cstddef>

// Where the conversion of a stream stands between two of its blocks.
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
