#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <unistd.h>

#include "console.h"

TEST(EcrireReel, FormeDeVingtTroisCaracteres) {
    EXPECT_EQ(texte_reel(4), " 4.00000000000000E+0000");
    EXPECT_EQ(texte_reel(9.999999999999998), " 1.00000000000000E+0001");
}

TEST(EcrireReel, ArrondiAQuinzeChiffresDeLaValeurExacte) {
    // Short values, long ones, subnormal and extreme ones: each is the exact
    // value rounded to 15 digits, whichever way it was found.
    const struct {
        double valeur;
        const char* texte;
    } cas[] = {
        {5e-324, " 4.94065645841247E-0324"},
        {2.2250738585072014e-308, " 2.22507385850720E-0308"},
        {1.7976931348623157e+308, " 1.79769313486232E+0308"},
        {0.1 + 0.2, " 3.00000000000000E-0001"},
        {123456789012345, " 1.23456789012345E+0014"},
        {1234567890123456, " 1.23456789012346E+0015"},
        {1.0 / 3, " 3.33333333333333E-0001"},
        {6.3, " 6.30000000000000E+0000"},
        {2.5, " 2.50000000000000E+0000"},
        {999999999999999.4, " 9.99999999999999E+0014"},
        {1e23, " 1.00000000000000E+0023"},
    };
    for (const auto& c : cas) EXPECT_EQ(texte_reel(c.valeur), c.texte) << c.valeur;
}

TEST(LireEntier, JetonsDUnFichier) {
    // Plain digits up to the largest integer, with or without a blank after
    // them, and every other shape.
    const struct {
        const char* texte;
        std::int32_t valeur;
    } cas[] = {
        {"2147483647", 2147483647},   {"2147483647\r\n", 2147483647},
        {"0000000007 ", 7},           {"000000000012 ", 12},
        {"-2147483648", INT32_MIN},   {"+5 ", 5},
        {"$ff", 255},                 {"0x10\r\n", 16},
        {"\t 42\r\n", 42},           {"", 0},
    };
    for (const auto& c : cas) {
        T_FLUX flux = flux_de_texte(c.texte, false);
        EXPECT_EQ(lire_entier(flux), c.valeur) << c.texte;
    }
}

TEST(LireEntier, JetonCoupeApresTrenteDeuxCaracteres) {
    T_FLUX flux = flux_de_texte(std::string(31, '0') + "1234 5\r\n", false);
    EXPECT_EQ(lire_entier(flux), 1);
    EXPECT_EQ(lire_entier(flux), 234);
    EXPECT_FALSE(est_fin_de_ligne(flux));
    EXPECT_EQ(lire_entier(flux), 5);
    EXPECT_TRUE(est_fin_de_ligne(flux));
}

TEST(LireEntierDeathTest, TropGrandOuMalForme) {
    for (const char* texte : {"2147483648", "2147483648 ", "9999999999\r\n", "12x", "12x ",
                              "-$10"}) {
        T_FLUX flux = flux_de_texte(texte, false);
        EXPECT_EXIT(lire_entier(flux), testing::ExitedWithCode(1), "") << texte;
    }
}

TEST(LireEntier, NombreAChevalSurDeuxBlocsDuFichier) {
    // The file is read in blocks of 256 KiB: this number spans two of them.
    char nom[] = "/tmp/test_console_XXXXXX";
    const int descripteur = ::mkstemp(nom);
    ASSERT_GE(descripteur, 0);
    const std::string texte = std::string((1 << 18) - 3, ' ') + "123456 7";
    ASSERT_EQ(::write(descripteur, texte.data(), texte.size()),
              static_cast<ssize_t>(texte.size()));
    ::close(descripteur);
    T_FLUX flux = ouvrir_fichier(nom);
    EXPECT_EQ(lire_entier(flux), 123456);
    EXPECT_EQ(lire_entier(flux), 7);
    EXPECT_EQ(lire_entier(flux), 0);
    fermer_fichier(flux);
    ::unlink(nom);
}
