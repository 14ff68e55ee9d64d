#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "U_CHAT.h"
#include "U_ETENDU.h"
#include "U_JEU.h"

namespace {

// Where long double is the x87 unit's, the integers must answer as it does.
constexpr bool MATERIEL_A_64_BITS = std::numeric_limits<long double>::digits == 64;
constexpr const char* SANS_MATERIEL = "long double has no 64-bit significand to compare with";
constexpr double INFINI = std::numeric_limits<double>::infinity();
constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();

// The hardware's value in the module's terms, read through its significand
// and exponent.
T_ETENDU etendu_materiel(long double x) {
    if (std::isnan(x)) return {.classe = T_CLASSE_REEL::pas_un_nombre};
    const bool negatif = std::signbit(x);
    if (std::isinf(x)) return {.classe = T_CLASSE_REEL::infini, .negatif = negatif};
    if (x == 0) return {.classe = T_CLASSE_REEL::nul, .negatif = negatif};
    int exposant = 0;
    const long double mantisse = std::frexp(std::fabs(x), &exposant);   // from 1/2 to 1
    return {T_CLASSE_REEL::fini, negatif, static_cast<std::uint64_t>(std::ldexp(mantisse, 64)),
            exposant - 1};
}

// A NaN's sign and payload mean nothing to the game.
bool memes(T_ETENDU a, T_ETENDU b) {
    if (a.classe == T_CLASSE_REEL::pas_un_nombre) return b.classe == T_CLASSE_REEL::pas_un_nombre;
    return a.classe == b.classe && a.negatif == b.negatif && a.mantisse == b.mantisse &&
           a.exposant == b.exposant;
}

bool memes(double a, double b) {
    if (std::isnan(a)) return std::isnan(b);
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string texte(T_ETENDU x) {
    std::ostringstream flux;
    flux << "sorte " << static_cast<int>(x.classe) << (x.negatif ? " -" : " +") << std::hex
         << x.mantisse << std::dec << " 2^" << x.exposant;
    return flux.str();
}

struct T_TRIPLET {
    double fatigue;
    double coefficient;
    double reserve;
};

// The three rounded steps of the move cost, the refusal and the fatigue kept,
// by the hardware and by the integers.
testing::AssertionResult meme_effort(T_TRIPLET t) {
    const long double s = static_cast<long double>(t.fatigue) + 1;
    const long double p =
        static_cast<long double>(t.coefficient) * static_cast<long double>(t.reserve);
    const T_ETENDU s_entiers = somme(etendu(t.fatigue), etendu(1));
    const T_ETENDU p_entiers = produit(etendu(t.coefficient), etendu(t.reserve));
    const T_ETENDU etapes[3][2] = {{etendu_materiel(s), s_entiers},
                                   {etendu_materiel(p), p_entiers},
                                   {etendu_materiel(s + p), somme(s_entiers, p_entiers)}};
    const T_CHAT chat{t.fatigue, t.reserve, 1, 0};
    const T_EFFORT ici = fatigue_apres_effort(chat, t.coefficient);
    const T_EFFORT en_entiers = fatigue_apres_effort_en_entiers(chat, t.coefficient);
    bool accord =
        ici.au_dela_du_max == en_entiers.au_dela_du_max && memes(ici.fatigue, en_entiers.fatigue);
    for (const auto& etape : etapes) accord = accord && memes(etape[0], etape[1]);
    if (accord) return testing::AssertionSuccess();
    std::ostringstream flux;
    flux << std::hexfloat << "f " << t.fatigue << " c " << t.coefficient << " r " << t.reserve
         << ": refused " << ici.au_dela_du_max << " / " << en_entiers.au_dela_du_max << ", kept "
         << ici.fatigue << " / " << en_entiers.fatigue;
    for (const auto& etape : etapes) flux << "; " << texte(etape[0]) << " / " << texte(etape[1]);
    return testing::AssertionFailure() << flux.str();
}

// After a few disagreements the rest would only flood the report.
void controler(T_TRIPLET t, int& desaccords) {
    if (desaccords >= 20) return;
    const testing::AssertionResult accord = meme_effort(t);
    if (accord) return;
    ADD_FAILURE() << accord.message();
    ++desaccords;
}

// x moved by pas steps of its last bit, away from zero when pas is positive.
double decale(double x, std::int64_t pas) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(pas));
}

// x and its pas neighbours on each side.
std::vector<double> voisins(double x, int pas) {
    std::vector<double> valeurs;
    for (int k = -pas; k <= pas; ++k) valeurs.push_back(decale(x, k));
    return valeurs;
}

// Zeros, subnormals, the ends of the doubles, the powers of two where f + 1
// or s + p lose their last bits, two factors of 1 - 2^-64 (which 1 or -1
// cancels down to its last bit), and the infinities and NaN; with both signs.
std::vector<double> remarquables() {
    const std::vector<double> positifs = {0,
                                          DBL_TRUE_MIN,
                                          3 * DBL_TRUE_MIN,
                                          std::nextafter(DBL_MIN, 0),
                                          DBL_MIN,
                                          0x1p-537,
                                          0x1p-60,
                                          1e-5,
                                          0x1p32 - 1,
                                          0x1p-32 + 0x1p-64,
                                          1,
                                          std::nextafter(1.0, 0),
                                          std::nextafter(1.0, 2),
                                          2,
                                          0x1p63,
                                          0x1p64,
                                          std::nextafter(0x1p64, INFINI),
                                          0x1p65,
                                          std::nextafter(0x1p65, 0),
                                          0x1p512,
                                          0x1p970,
                                          0x1p971,
                                          0x1p971 - 0x1p961,
                                          0x1p971 - 0x1p951,
                                          DBL_MAX / 2,
                                          DBL_MAX,
                                          INFINI,
                                          NAN_};
    std::vector<double> valeurs;
    for (const double x : positifs) {
        valeurs.push_back(x);
        valeurs.push_back(-x);
    }
    return valeurs;
}

std::vector<double> reunion(std::initializer_list<std::vector<double>> listes) {
    std::vector<double> valeurs;
    for (const std::vector<double>& liste : listes)
        valeurs.insert(valeurs.end(), liste.begin(), liste.end());
    return valeurs;
}

// A draw below n, the same with every standard library, which the
// distributions are not. Each draw is a statement of its own: the order of
// two draws within one expression would be the compiler's.
std::uint64_t tirage(std::mt19937_64& g, std::uint64_t n) { return g() % n; }

std::int32_t entre(std::mt19937_64& g, std::int32_t min, std::int32_t max) {
    const auto nombre = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return min + static_cast<std::int32_t>(tirage(g, nombre));
}

double signe(std::mt19937_64& g) { return tirage(g, 2) != 0 ? -1 : 1; }

// From 0 to 1, by steps of 2^-53.
double fraction(std::mt19937_64& g) { return static_cast<double>(g() >> 11) * 0x1p-53; }

// Any significand with this binary exponent, either sign.
double reel(std::mt19937_64& g, std::int32_t exposant) {
    const double grandeur = std::ldexp(1 + static_cast<double>(g() >> 12) * 0x1p-52, exposant);
    return signe(g) * grandeur;
}

// An odd number of exactly n bits.
std::uint64_t impair(std::mt19937_64& g, std::int32_t n) {
    return (g() >> (64 - n)) | (std::uint64_t{1} << (n - 1)) | 1;
}

T_TRIPLET triplet_de_partie(std::mt19937_64& g) {
    const bool entiere = tirage(g, 2) != 0;
    const double reserve = entiere ? static_cast<double>(tirage(g, 21)) : 20 * fraction(g);
    return {240 * fraction(g) - 120, NIVEAUX[tirage(g, std::size(NIVEAUX))].coefficient, reserve};
}

T_TRIPLET triplet_de_bits_quelconques(std::mt19937_64& g) {
    return {std::bit_cast<double>(g()), std::bit_cast<double>(g()), std::bit_cast<double>(g())};
}

T_TRIPLET triplet_d_echelles_voisines(std::mt19937_64& g) {
    return {reel(g, entre(g, -70, 70)), reel(g, entre(g, -40, 10)), reel(g, entre(g, -40, 40))};
}

// f + 1 and c x r cancel, to a few last bits of f.
T_TRIPLET triplet_qui_s_annule(std::mt19937_64& g) {
    const double c = reel(g, entre(g, -10, 2));
    const double r = reel(g, entre(g, -10, 10));
    return {decale(-(1 + c * r), entre(g, -4, 4)), c, r};
}

// Two 53-bit significands whose product is an odd number times 2^40: what a
// 64-bit significand drops of it is exactly half its last digit, or a quarter
// when the product is one bit longer.
T_TRIPLET triplet_a_egalite_de_produit(std::mt19937_64& g) {
    const std::int32_t zeros = entre(g, 0, 40);
    const auto c = static_cast<double>(impair(g, 53 - zeros) << zeros);
    const auto r = static_cast<double>(impair(g, 13 + zeros) << (40 - zeros));
    const std::int32_t echelle_c = entre(g, -70, -50);
    const std::int32_t echelle_r = entre(g, -60, -45);
    const double f = reel(g, entre(g, -5, 70));
    const double signe_c = signe(g);
    return {f, signe_c * std::ldexp(c, echelle_c), signe(g) * std::ldexp(r, echelle_r)};
}

// s = f + 1 exactly, a double of binary exponent e (one time in four next to
// 100), and p = c x r exactly, a multiple of 2^(e-65): either p ends at
// 2^(e-64), where s + p is a tie at 64 bits, or s + p falls halfway between
// two doubles, exactly or once rounded to 64 bits.
T_TRIPLET triplet_a_egalite_de_somme(std::mt19937_64& g) {
    const bool pres_de_100 = tirage(g, 4) == 0;
    const std::int32_t e = pres_de_100 ? 6 : entre(g, 1, 52);
    const double s = pres_de_100 ? decale(100, entre(g, -64, 64)) : std::fabs(reel(g, e));
    const std::uint64_t moitie_de_double = (2 * (g() >> 25) + 1) << 12;
    const std::uint64_t unites[] = {2 * ((g() >> 12) | 1), moitie_de_double - 1, moitie_de_double,
                                    moitie_de_double + 1};
    const double grandeur = std::ldexp(static_cast<double>(unites[tirage(g, 4)]), e - 65);
    const double p = signe(g) * grandeur;
    const std::int32_t j = entre(g, -6, 6);
    return {s - 1, std::ldexp(1.0, j), std::ldexp(p, -j)};
}

// One value of the chains far beyond a double's range, by the hardware and by
// the integers.
void controler_materiel(long double x, T_ETENDU y, int& desaccords) {
    if (desaccords >= 20 || memes(etendu_materiel(x), y)) return;
    ADD_FAILURE() << texte(etendu_materiel(x)) << " / " << texte(y);
    ++desaccords;
}

}   // namespace

// Every level coefficient at fatigues either side of 98, 99, 100 and -1, with
// whole and fractional reserves, and every remarkable double in each place.
TEST(Etendu, MemeEffortQueLeMaterielAuxCasLimites) {
    if constexpr (!MATERIEL_A_64_BITS) GTEST_SKIP() << SANS_MATERIEL;
    std::vector<double> reserves = {0.5, 0.25, 0.75, 1.0 / 3, 2.0 / 3,
                                    0.1, 0.3,  7.3,  19.75,   std::nextafter(20.0, 0)};
    for (int r = 0; r <= 20; ++r) reserves.push_back(r);
    std::vector<double> niveaux;
    for (const T_NIVEAU& niveau : NIVEAUX) niveaux.push_back(niveau.coefficient);
    const std::vector<double> fatigues =
        reunion({voisins(98, 8), voisins(99, 8), voisins(100, 8), voisins(-1, 8), remarquables()});
    const std::vector<double> coefficients =
        reunion({niveaux, {-0.05, -0.1, -0.25, -0.5}, remarquables()});
    reserves = reunion({reserves, remarquables()});
    int desaccords = 0;
    for (const double f : fatigues)
        for (const double c : coefficients)
            for (const double r : reserves) controler({f, c, r}, desaccords);
}

TEST(Etendu, MemeEffortQueLeMaterielSurDesTripletsAuHasard) {
    if constexpr (!MATERIEL_A_64_BITS) GTEST_SKIP() << SANS_MATERIEL;
    using T_FAMILLE = T_TRIPLET (*)(std::mt19937_64&);
    constexpr T_FAMILLE FAMILLES[] = {triplet_de_partie,
                                      triplet_de_bits_quelconques,
                                      triplet_d_echelles_voisines,
                                      triplet_qui_s_annule,
                                      triplet_a_egalite_de_produit,
                                      triplet_a_egalite_de_somme};
    std::mt19937_64 g(1998);
    int desaccords = 0;
    for (int i = 0; i < 500'000; ++i)
        for (const T_FAMILLE famille : FAMILLES) controler(famille(g), desaccords);
}

// Products climbing to the infinity of the 15-bit exponent or sinking through
// its subnormals to zero, and at each step a sum of two values of that scale.
TEST(Etendu, CommeLeMaterielAuxBornesDeSonExposant) {
    if constexpr (!MATERIEL_A_64_BITS) GTEST_SKIP() << SANS_MATERIEL;
    std::mt19937_64 g(2024);
    int desaccords = 0;
    for (int chaine = 0; chaine < 20'000; ++chaine) {
        const std::int32_t sens = chaine % 2 != 0 ? 1 : -1;
        long double x = 1;
        T_ETENDU y = etendu(1);
        for (int pas = 0; pas < 24; ++pas) {
            const double facteur = reel(g, sens * entre(g, 700, 1022));
            x *= facteur;
            y = produit(y, etendu(facteur));
            controler_materiel(x, y, desaccords);
            const double voisin = reel(g, entre(g, -2, 1));
            controler_materiel(x + x * voisin, somme(y, produit(y, etendu(voisin))), desaccords);
        }
    }
}

// What IEEE arithmetic gives, which the integers must give on every machine.
TEST(Etendu, ReglesDeLArithmetique) {
    const struct {
        const char* nom;
        T_ETENDU resultat;
        double attendu;
    } cas[] = {
        {"-0 + -0", somme(etendu(-0.0), etendu(-0.0)), -0.0},
        {"+0 + -0", somme(etendu(0.0), etendu(-0.0)), 0.0},
        {"an exact cancellation", somme(etendu(-3), etendu(3)), 0.0},
        {"-0 x 5", produit(etendu(-0.0), etendu(5)), -0.0},
        {"inf + -inf", somme(etendu(INFINI), etendu(-INFINI)), NAN_},
        {"0 x -inf", produit(etendu(0.0), etendu(-INFINI)), NAN_},
        {"-inf + DBL_MAX", somme(etendu(-INFINI), etendu(DBL_MAX)), -INFINI},
        {"NaN x 0", produit(etendu(NAN_), etendu(0.0)), NAN_},
        {"DBL_MAX + 2^970, a tie above it", somme(etendu(DBL_MAX), etendu(0x1p970)), INFINI},
        {"DBL_MAX + 2^970 - 2^960, below the tie",
         somme(etendu(DBL_MAX), etendu(0x1p970 - 0x1p960)), DBL_MAX},
        {"DBL_MAX + 2^970 - 2^950, a tie at 64 bits",
         somme(etendu(DBL_MAX), etendu(0x1p970 - 0x1p950)), INFINI},
        {"-DBL_MAX x 2", produit(etendu(-DBL_MAX), etendu(2)), -INFINI},
        {"1 + 2^-53, a tie to even", somme(etendu(1), etendu(0x1p-53)), 1},
        {"1 + 3 x 2^-53, a tie to even", somme(etendu(1), etendu(0x1.8p-52)), 1 + 0x1p-51},
        {"1 + 2^-53 + 2^-65, a tie once at 64 bits", somme(etendu(1), etendu(0x1p-53 + 0x1p-65)),
         1},
        {"2^-1074 x 0.5, a tie to zero", produit(etendu(DBL_TRUE_MIN), etendu(0.5)), 0},
        {"2^-1074 x -1.5, a tie to even", produit(etendu(DBL_TRUE_MIN), etendu(-1.5)),
         -2 * DBL_TRUE_MIN},
        {"2^-1022 x (1 - 2^-53), up to the normals",
         produit(etendu(DBL_MIN), etendu(std::nextafter(1.0, 0))), DBL_MIN},
    };
    for (const auto& un_cas : cas)
        EXPECT_TRUE(memes(en_double(un_cas.resultat), un_cas.attendu)) << un_cas.nom;
    for (const double x : remarquables()) EXPECT_TRUE(memes(en_double(etendu(x)), x)) << x;
    // Just above half the smallest subnormal of the 15-bit exponent, by bits
    // that only the lower half of the product holds: up to that subnormal.
    constexpr std::uint64_t BIT_HAUT = std::uint64_t{1} << 63;
    const T_ETENDU juste_au_dessus = produit({T_CLASSE_REEL::fini, false, BIT_HAUT + 2, -8223},
                                             {T_CLASSE_REEL::fini, false, BIT_HAUT - 1, -8223});
    EXPECT_TRUE(memes(juste_au_dessus, {T_CLASSE_REEL::fini, false, BIT_HAUT, -16445}))
        << texte(juste_au_dessus);
}

TEST(Etendu, Comparaisons) {
    const struct {
        double a;
        double b;
        bool plus_grand;
    } cas[] = {
        {0.0, -0.0, false},
        {-0.0, 0.0, false},
        {NAN_, 0, false},
        {0, NAN_, false},
        {NAN_, NAN_, false},
        {INFINI, DBL_MAX, true},
        {-INFINI, -DBL_MAX, false},
        {-1, -2, true},
        {-2, -1, false},
        {DBL_TRUE_MIN, -0.0, true},
        {-0.0, -DBL_TRUE_MIN, true},
        {1, std::nextafter(1.0, 2), false},
        {std::nextafter(1.0, 2), 1, true},
        {0x1p-1000, 0x1p1000, false},
        {2, 2, false},
    };
    for (const auto& un_cas : cas)
        EXPECT_EQ(plus_grand(etendu(un_cas.a), etendu(un_cas.b)), un_cas.plus_grand)
            << un_cas.a << " > " << un_cas.b;
}
