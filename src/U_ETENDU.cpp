#include "U_ETENDU.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// An exact result, or one whose lowest bit stands for every bit lost below it.
struct T_LARGE {
    std::uint64_t haut = 0;
    std::uint64_t bas = 0;
};

// A format's significand digits and the exponents of its normal numbers.
struct T_FORMAT {
    std::int32_t chiffres;
    std::int32_t exposant_min;
    std::int32_t exposant_max;
};

constexpr T_FORMAT FORMAT_ETENDU = {64, -16382, 16383};
constexpr T_FORMAT FORMAT_DOUBLE = {53, -1022, 1023};
constexpr std::uint64_t BIT_HAUT = std::uint64_t{1} << 63;
constexpr std::uint64_t FRACTION_DOUBLE = (std::uint64_t{1} << 52) - 1;
constexpr T_ETENDU PAS_UN_NOMBRE = {.classe = T_CLASSE_REEL::pas_un_nombre};

bool est_nul(T_LARGE x) { return (x.haut | x.bas) == 0; }

std::int32_t zeros_en_tete(T_LARGE x) {
    return x.haut != 0 ? std::countl_zero(x.haut) : 64 + std::countl_zero(x.bas);
}

// n from 0 to 127.
T_LARGE decaler_gauche(T_LARGE x, std::int32_t n) {
    if (n == 0) return x;
    if (n >= 64) return {x.bas << (n - 64), 0};
    return {(x.haut << n) | (x.bas >> (64 - n)), x.bas << n};
}

// Any bit shifted out leaves the lowest bit set: rounded two places higher or
// more, the result is exact, a tie, or on one side of a tie just when the true
// value is, so it rounds as the true value would.
T_LARGE decaler_droite(T_LARGE x, std::int32_t n) {
    if (n >= 128) return {0, est_nul(x) ? 0U : 1U};
    std::uint64_t perdus = 0;
    if (n >= 64) {
        perdus = x.bas;
        x = {0, x.haut};
        n -= 64;
    }
    if (n > 0) {
        perdus |= x.bas << (64 - n);
        x = {x.haut >> n, (x.bas >> n) | (x.haut << (64 - n))};
    }
    if (perdus != 0) x.bas |= 1;
    return x;
}

T_LARGE ajouter(T_LARGE a, T_LARGE b) {
    const std::uint64_t bas = a.bas + b.bas;
    return {a.haut + b.haut + (bas < a.bas ? 1U : 0U), bas};
}

// a at least b.
T_LARGE retrancher(T_LARGE a, T_LARGE b) {
    return {a.haut - b.haut - (a.bas < b.bas ? 1U : 0U), a.bas - b.bas};
}

// Not every compiler has a 128-bit integer: four products of 32-bit halves.
T_LARGE multiplier(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t MOITIE_BASSE = 0xFFFFFFFF;
    const std::uint64_t a0 = a & MOITIE_BASSE, a1 = a >> 32;
    const std::uint64_t b0 = b & MOITIE_BASSE, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t milieu = (p00 >> 32) + (p01 & MOITIE_BASSE) + (p10 & MOITIE_BASSE);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (milieu >> 32),
            (milieu << 32) | (p00 & MOITIE_BASSE)};
}

// The digits kept, worth garde x 2^(exposant - 63), back in the record.
T_ETENDU normaliser(bool negatif, std::uint64_t garde, std::int32_t exposant,
                    const T_FORMAT& format) {
    if (garde == 0) return {.classe = T_CLASSE_REEL::nul, .negatif = negatif};
    const std::int32_t decalage = std::countl_zero(garde);
    exposant -= decalage;
    if (exposant > format.exposant_max)
        return {.classe = T_CLASSE_REEL::infini, .negatif = negatif};
    return {T_CLASSE_REEL::fini, negatif, garde << decalage, exposant};
}

// Rounds (-1)^negatif x v x 2^(exposant - 127), v not zero, to the format:
// to nearest, ties to even. Below its normal numbers the last digit kept
// stays that of the smallest normal one, so fewer digits are kept.
T_ETENDU arrondir(bool negatif, T_LARGE v, std::int32_t exposant, const T_FORMAT& format) {
    const std::int32_t zeros = zeros_en_tete(v);
    v = decaler_gauche(v, zeros);
    exposant -= zeros;
    const std::int32_t decalage =
        64 - format.chiffres + std::max(format.exposant_min - exposant, 0);
    v = decaler_droite(v, decalage);
    exposant += decalage;
    std::uint64_t garde = v.haut;
    if (v.bas > BIT_HAUT || (v.bas == BIT_HAUT && (garde & 1) != 0)) {
        if (++garde == 0) {   // all 64 digits were ones
            garde = BIT_HAUT;
            ++exposant;
        }
    }
    return normaliser(negatif, garde, exposant, format);
}

// |a| > |b|, neither a NaN: the sorts come in order of size.
bool plus_grand_en_valeur(T_ETENDU a, T_ETENDU b) {
    if (a.classe != b.classe) return a.classe > b.classe;
    if (a.exposant != b.exposant) return a.exposant > b.exposant;
    return a.mantisse > b.mantisse;
}

T_ETENDU somme_finie(T_ETENDU a, T_ETENDU b) {
    if (plus_grand_en_valeur(b, a)) std::swap(a, b);
    // One bit of room above the larger, for the carry.
    const T_LARGE grand = decaler_droite({a.mantisse, 0}, 1);
    const T_LARGE petit = decaler_droite({b.mantisse, 0}, 1 + (a.exposant - b.exposant));
    if (a.negatif == b.negatif)
        return arrondir(a.negatif, ajouter(grand, petit), a.exposant + 1, FORMAT_ETENDU);
    const T_LARGE difference = retrancher(grand, petit);
    // An exact cancellation gives +0 when rounding to nearest.
    if (est_nul(difference)) return {};
    return arrondir(a.negatif, difference, a.exposant + 1, FORMAT_ETENDU);
}

// The finite number that a double's fields describe, its fraction not all zero
// when the exponent field is: a subnormal has no hidden bit and the smallest
// normal's exponent.
T_ETENDU fini_du_double(bool negatif, std::int32_t champ, std::uint64_t fraction) {
    const std::uint64_t entier = champ != 0 ? fraction | (FRACTION_DOUBLE + 1) : fraction;
    const std::int32_t decalage = std::countl_zero(entier);
    return {T_CLASSE_REEL::fini, negatif, entier << decalage,
            std::max(champ, 1) - 1023 + 11 - decalage};
}

// The bits of a finite x already rounded to a double, the sign apart.
std::uint64_t bits_du_double(T_ETENDU x) {
    if (x.exposant < FORMAT_DOUBLE.exposant_min)
        return x.mantisse >> (11 + FORMAT_DOUBLE.exposant_min - x.exposant);
    return (static_cast<std::uint64_t>(x.exposant + 1023) << 52) |
           ((x.mantisse >> 11) & FRACTION_DOUBLE);
}

}   // namespace

T_ETENDU etendu(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const bool negatif = (bits & BIT_HAUT) != 0;
    const auto champ = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & FRACTION_DOUBLE;
    if (champ == 0x7FF) {
        if (fraction != 0) return PAS_UN_NOMBRE;
        return {.classe = T_CLASSE_REEL::infini, .negatif = negatif};
    }
    if (champ == 0 && fraction == 0) return {.classe = T_CLASSE_REEL::nul, .negatif = negatif};
    return fini_du_double(negatif, champ, fraction);
}

T_ETENDU somme(T_ETENDU a, T_ETENDU b) {
    if (a.classe == T_CLASSE_REEL::pas_un_nombre || b.classe == T_CLASSE_REEL::pas_un_nombre)
        return PAS_UN_NOMBRE;
    if (a.classe == T_CLASSE_REEL::infini && b.classe == T_CLASSE_REEL::infini &&
        a.negatif != b.negatif)
        return PAS_UN_NOMBRE;
    if (a.classe == T_CLASSE_REEL::infini || b.classe == T_CLASSE_REEL::nul) {
        if (a.classe == T_CLASSE_REEL::nul) a.negatif = a.negatif && b.negatif;
        return a;
    }
    if (b.classe == T_CLASSE_REEL::infini || a.classe == T_CLASSE_REEL::nul) return b;
    return somme_finie(a, b);
}

T_ETENDU produit(T_ETENDU a, T_ETENDU b) {
    const bool negatif = a.negatif != b.negatif;
    if (a.classe == T_CLASSE_REEL::pas_un_nombre || b.classe == T_CLASSE_REEL::pas_un_nombre)
        return PAS_UN_NOMBRE;
    if (a.classe == T_CLASSE_REEL::infini || b.classe == T_CLASSE_REEL::infini) {
        if (a.classe == T_CLASSE_REEL::nul || b.classe == T_CLASSE_REEL::nul) return PAS_UN_NOMBRE;
        return {.classe = T_CLASSE_REEL::infini, .negatif = negatif};
    }
    if (a.classe == T_CLASSE_REEL::nul || b.classe == T_CLASSE_REEL::nul)
        return {.classe = T_CLASSE_REEL::nul, .negatif = negatif};
    return arrondir(negatif, multiplier(a.mantisse, b.mantisse), a.exposant + b.exposant + 1,
                    FORMAT_ETENDU);
}

bool plus_grand(T_ETENDU a, T_ETENDU b) {
    if (a.classe == T_CLASSE_REEL::pas_un_nombre || b.classe == T_CLASSE_REEL::pas_un_nombre)
        return false;
    if (a.classe == T_CLASSE_REEL::nul && b.classe == T_CLASSE_REEL::nul)
        return false;   // +0 == -0
    if (a.negatif != b.negatif) return b.negatif;
    return a.negatif ? plus_grand_en_valeur(b, a) : plus_grand_en_valeur(a, b);
}

double en_double(T_ETENDU x) {
    if (x.classe == T_CLASSE_REEL::fini)
        x = arrondir(x.negatif, {x.mantisse, 0}, x.exposant, FORMAT_DOUBLE);
    const std::uint64_t signe = x.negatif ? BIT_HAUT : 0;
    switch (x.classe) {
        case T_CLASSE_REEL::nul: return std::bit_cast<double>(signe);
        case T_CLASSE_REEL::infini: return std::bit_cast<double>(signe | 0x7FF0000000000000);
        case T_CLASSE_REEL::pas_un_nombre: return std::bit_cast<double>(0x7FF8000000000000);
        case T_CLASSE_REEL::fini: break;
    }
    return std::bit_cast<double>(signe | bits_du_double(x));
}
