// What the game writes, as the unit tests see it: the bytes of a statement,
// and the bytes and status of a statement that ends the program.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "U_CHAT.h"
#include "U_GRAPH.h"
#include "console.h"
#include "outils_essai.h"

// Expects the cat to be that one, field for field.
inline void attendre_chat(const T_CHAT& obtenu, const T_CHAT& attendu, const std::string& cas) {
    const auto texte = [](const T_CHAT& chat) {
        std::ostringstream flux;
        flux << '{' << std::to_string(chat.fatigue) << ", " << std::to_string(chat.reserve) << ", "
             << std::to_string(chat.taille) << ", " << chat.salle << '}';
        return flux.str();
    };
    EXPECT_TRUE(meme_chat(obtenu, attendu))
        << cas << ": the cat is " << texte(obtenu) << ", not " << texte(attendu);
}

// The labyrinth that these file bytes describe, read by the game's reader.
inline T_MAT_LAB matrice_de(const std::string& octets, std::int32_t& n) {
    T_FLUX fichier = flux_de_texte(octets, false);
    T_MAT_LAB mat;
    lire_labyrinthe(fichier, mat, n);
    return mat;
}

// The same, read as the checker reads it: what the reading met goes into
// releve, and a file the game refuses does not end the program.
inline T_MAT_LAB matrice_de(const std::string& octets, std::int32_t& n, T_RELEVE& releve,
                            T_VERDICT& verdict) {
    T_FLUX fichier = flux_de_texte(octets, false);
    T_MAT_LAB mat;
    verdict = lire_labyrinthe(fichier, mat, n, &releve);
    return mat;
}

// Every byte the statement writes to standard output.
template <typename F>
std::string sortie_de(F&& instruction) {
    envoyer_sortie();
    testing::internal::CaptureStdout();
    instruction();
    envoyer_sortie();
    return testing::internal::GetCapturedStdout();
}

// The file where a death test's child writes its output, emptied: the same
// name in the parent and in the child, which on Windows is a new run of the
// test program that goes through the test again from its start.
inline std::string fichier_de_sortie() {
    static std::string test;
    static int rang = 0;
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string nom = std::string(info->test_suite_name()) + "." + info->name();
    if (nom != test) {
        test = nom;
        rang = 0;
    }
    // The folder the tests run in tells apart two builds tested at once.
    const std::size_t construction =
        std::hash<std::string>{}(std::filesystem::current_path().string());
    std::string chemin = (std::filesystem::temp_directory_path() /
                          ("chat_souris_sortie_" + std::to_string(construction) + "_" + nom + "_" +
                           std::to_string(rang++)))
                             .string();
    effacer(chemin);
    return chemin;
}

// Runs the statement in a child process, which must end the program with this
// status, and returns every byte the child wrote to standard output.
template <typename F>
std::string sortie_jusqu_a_la_fin(F&& instruction, int statut) {
    envoyer_sortie();   // nothing of this process may reach the child's output
    const std::string chemin = fichier_de_sortie();
    EXPECT_EXIT(
        {
            rediriger_sortie(chemin);
            instruction();
        },
        testing::ExitedWithCode(statut), "");
    std::string octets = contenu_du_fichier(chemin);
    effacer(chemin);
    return octets;
}

// The fatal report of the game for this place and text, as the unit tests'
// program names itself.
inline std::string rapport(const std::string& adresse, const std::string& texte) {
    return "Exception EInOutError dans le module chat_souris \xE0 " + adresse + ".\n" + texte +
           ".\r\n";
}
