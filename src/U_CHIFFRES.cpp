#include "U_CHIFFRES.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

// Sets bit v of the row of bits.
void poser(std::uint64_t* bits, std::uint32_t valeur) {
    bits[valeur / 64] |= std::uint64_t{1} << (valeur % 64);
}

// The bytes of a word, the one at p lowest whatever the machine's byte order.
std::uint64_t mot_en_memoire(const char* p) {
    std::uint64_t mot = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&mot, p, sizeof mot);
    } else {
        for (std::size_t k = sizeof mot; k-- > 0;)
            mot = mot << 8 | static_cast<unsigned char>(p[k]);
    }
    return mot;
}

// The byte b in each of a word's eight bytes.
constexpr std::uint64_t dans_chaque_octet(std::uint64_t b) { return b * 0x0101010101010101; }

// The most digits taken by words: no room number (below 10000) has more,
// but for leading zeros, which the byte loop reads.
constexpr std::size_t CHIFFRES_PAR_MOT_MAX = 4;

// The count of digits a word starts with, when a space follows them, else 0:
// a list's last number is left to the byte loop, which takes its line end
// too, without a template set up for it first. Less '0' (by xor), a digit's
// byte is below 10 and any other's is not: adding 0x76 sets its high bit,
// unless it has it already. A byte of 0x8A or more carries into the next
// one, which only a byte after the first that is no digit can be: that one
// is found.
std::size_t chiffres_avant_espace(std::uint64_t mot) {
    const std::uint64_t valeurs = mot ^ dans_chaque_octet('0');
    const std::uint64_t autres =
        (valeurs | (valeurs + dans_chaque_octet(0x76))) & dans_chaque_octet(0x80);
    const auto chiffres = static_cast<std::size_t>(std::countr_zero(autres)) / 8;
    if (chiffres > CHIFFRES_PAR_MOT_MAX || ((mot >> (8 * chiffres)) & 0xFF) != ' ') return 0;
    return chiffres;
}

// What the word at a number of some length holds when it is plain, and how
// its value is made.
struct T_GABARIT {
    // '0' for each digit, then ' ': the xor leaves the digits' values, then 0.
    std::uint64_t attendu = 0;
    // Sets the high bit of those bytes where the xor left too much: 10 or
    // more for a digit, anything but 0 for the space (a byte of 0x80 or more
    // is caught by its own high bit).
    std::uint64_t ajout = 0;
    std::uint64_t hauts = 0;   // the high bits of those bytes
    // Shifts the digits to the word's top, the bytes after them falling off
    // and zeros before them, and adds ten times each digit to the next one.
    std::uint64_t multiple = 0;
    std::size_t pas = 0;   // to the next number's first digit
};

// The template of numbers of that many digits, 1 to CHIFFRES_PAR_MOT_MAX.
constexpr T_GABARIT gabarit_de(std::size_t chiffres) {
    T_GABARIT gabarit;
    for (std::size_t k = 0; k <= chiffres; ++k) {
        const bool espace = k == chiffres;
        gabarit.attendu |= std::uint64_t{espace ? 0x20U : 0x30U} << (8 * k);
        gabarit.ajout |= std::uint64_t{espace ? 0x7FU : 0x76U} << (8 * k);
        gabarit.hauts |= std::uint64_t{0x80} << (8 * k);
    }
    gabarit.multiple = std::uint64_t{0x0A01} << (64 - 8 * chiffres);
    gabarit.pas = chiffres + 1;
    return gabarit;
}

// Those of numbers of 1 to CHIFFRES_PAR_MOT_MAX digits, in that order.
constexpr std::array<T_GABARIT, CHIFFRES_PAR_MOT_MAX> GABARITS = {gabarit_de(1), gabarit_de(2),
                                                                  gabarit_de(3), gabarit_de(4)};

// The value of the digits that a word xor its template holds: its product by
// the template's multiple has 10a + b and 10c + d in bytes 5 and 7, which a
// second multiply makes 100 (10a + b) + 10c + d.
std::uint32_t valeur_du_mot(std::uint64_t ecarts, std::uint64_t multiple) {
    const auto paires = static_cast<std::uint32_t>((ecarts * multiple) >> 40) & 0x00FF00FF;
    return (paires * 0x00640001) >> 16;
}

// Takes from p the numbers that fit the template, whose word can be read
// whole (from before limite) and whose value is below n; returns where the
// first other one stands.
const char* nombres_du_gabarit(const char* p, const char* limite, std::uint64_t n,
                               std::uint64_t* bits, const T_GABARIT& modele) {
    // A copy, kept in registers: for all the compiler knows, the bits set
    // could be the template's.
    const T_GABARIT gabarit = modele;
    for (; p < limite; p += gabarit.pas) {
        const std::uint64_t ecarts = mot_en_memoire(p) ^ gabarit.attendu;
        if (((ecarts | (ecarts + gabarit.ajout)) & gabarit.hauts) != 0) break;
        const std::uint32_t valeur = valeur_du_mot(ecarts, gabarit.multiple);
        if (valeur >= n) break;
        poser(bits, valeur);
    }
    return p;
}

}   // namespace

const char* nombres_par_mots(const char* p, const char* limite, std::uint64_t n,
                             std::uint64_t* bits) {
    const char* const debut = p;
    while (p < limite) {
        const std::size_t chiffres = chiffres_avant_espace(mot_en_memoire(p));
        if (chiffres == 0) break;
        const char* const suite = nombres_du_gabarit(p, limite, n, bits, GABARITS[chiffres - 1]);
        if (suite == p) break;
        p = suite;
    }
    if (p != debut && !est_chiffre(*p)) --p;
    return p;
}
