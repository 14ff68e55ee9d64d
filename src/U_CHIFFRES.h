// The numbers of a labyrinth file read straight from a buffer: a plain
// decimal number, and runs of them a word of eight bytes at a time.
#pragma once

#include <cstddef>
#include <cstdint>

// The most digits a plain decimal number is read with straight from a
// buffer: 2147483647, the largest answer, has ten, and any ten digits still
// hold in 64 bits, so that the bound is tested after the value is made.
inline constexpr std::ptrdiff_t CHIFFRES_DECIMAUX_MAX = 10;

inline bool est_chiffre(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// A plain decimal number at p: one to CHIFFRES_DECIMAUX_MAX digits, then a
// blank before fin. Returns where its digits end, its value in valeur, or
// nullptr for anything else. However long a run of digits, no more than one
// past the limit is looked at, so that a run of megabytes costs the readers
// no more than a number does each time they meet it. The byte at fin must
// be no digit (a stream's buffer ends with a NUL).
inline const char* nombre_decimal(const char* p, const char* fin, std::uint64_t& valeur) {
    if (!est_chiffre(*p)) return nullptr;
    std::uint64_t nombre = static_cast<std::uint64_t>(*p - '0');
    std::ptrdiff_t chiffres = 1;
    for (; est_chiffre(p[chiffres]); ++chiffres) {
        if (chiffres == CHIFFRES_DECIMAUX_MAX) return nullptr;
        nombre = nombre * 10 + static_cast<std::uint64_t>(p[chiffres] - '0');
    }
    const char* const q = p + chiffres;
    if (q == fin || static_cast<unsigned char>(*q) > ' ') return nullptr;
    valeur = nombre;
    return q;
}

// Takes from p the plain numbers, each of one to four digits and a space,
// run by run of one length, and sets bit v of bits for each number v below
// n; words are read whole from before limite only. Returns where the byte
// loop of its caller must go on: at the first digit of a number not taken,
// or at the space after the last one taken when no digit follows it.
//
// Nearly every byte of a big labyrinth is in numbers of one to four digits,
// each followed by one space, in long runs of one length (0 to 9999 in order,
// in a dense one). So the reader takes a run eight bytes at a time against a
// template of its length: one test checks a number's digits and its space,
// two multiplies make its value, and the step to the next number is known
// before this one is looked at, so that the processor need not wait for one
// word to read the next. What is not that plain is left, at the number's
// first digit, to the caller's byte loop.
const char* nombres_par_mots(const char* p, const char* limite, std::uint64_t n,
                             std::uint64_t* bits);
