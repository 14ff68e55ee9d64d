// Reals with a 64-bit significand, reckoned in integers: the cat's move cost
// needs them where long double has another width. Each operation rounds as an
// x87 unit set to 64-bit precision does: to nearest, ties to even, with its
// 15-bit exponent.
#pragma once

#include <cstdint>

enum class T_CLASSE_REEL : std::uint8_t { nul, fini, infini, pas_un_nombre };

// Worth (-1)^negatif x mantisse x 2^(exposant - 63) when fini, the top bit of
// mantisse set; mantisse and exposant stay 0 for the other classes.
struct T_ETENDU {
    T_CLASSE_REEL classe = T_CLASSE_REEL::nul;
    bool negatif = false;
    std::uint64_t mantisse = 0;
    std::int32_t exposant = 0;
};

// Exact: every double, subnormals too, fits.
T_ETENDU etendu(double x);
T_ETENDU somme(T_ETENDU a, T_ETENDU b);
T_ETENDU produit(T_ETENDU a, T_ETENDU b);
// a > b; false when either is not a number.
bool plus_grand(T_ETENDU a, T_ETENDU b);
// Rounded once, to nearest, ties to even, to a subnormal or an infinity if need be.
double en_double(T_ETENDU x);
