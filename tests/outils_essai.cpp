#include "outils_essai.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

#include "console.h"

// Windows reads and writes its files as text unless told otherwise.
#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace {

// A name no other test, nor another process of the same test, has taken.
std::filesystem::path nom_unique(const char* prefixe) {
    static std::atomic<unsigned> compteur{0};
    const auto instant = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::filesystem::temp_directory_path() /
           (std::string(prefixe) + std::to_string(::getpid()) + "_" + std::to_string(instant) +
            "_" + std::to_string(compteur++));
}

}   // namespace

std::string dossier_temporaire() {
    const std::filesystem::path dossier = nom_unique("chat_souris_dossier_");
    std::filesystem::create_directory(dossier);
    return dossier.string();
}

std::string fichier_temporaire(std::string_view octets) {
    std::string chemin = nom_unique("chat_souris_fichier_").string();
    std::ofstream(chemin, std::ios::binary)
        .write(octets.data(), static_cast<std::streamsize>(octets.size()));
    return chemin;
}

void effacer(const std::string& chemin) {
    std::error_code erreur;
    std::filesystem::remove_all(chemin, erreur);
}

std::string contenu_du_fichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

void rediriger_sortie(const std::string& chemin) {
    // What the C library still holds goes where it was written for: a death
    // test's child that is a new run of the test program holds its banner.
    std::fflush(stdout);
    const int descripteur = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_BINARY, 0644);
    if (descripteur < 0 || ::dup2(descripteur, 1) < 0) std::abort();
    ::close(descripteur);
}

int premier_descripteur_libre() {
    const int descripteur = ::open(peripherique_nul(), O_RDONLY);
    ::close(descripteur);
    return descripteur;
}

const char* peripherique_nul() {
#ifdef _WIN32
    return "NUL";
#else
    return "/dev/null";
#endif
}

bool memes_matrices(const T_MAT_LAB& a, const T_MAT_LAB& b) {
    return a.cote == b.cote && a.chatieres == b.chatieres && a.secrets == b.secrets;
}

std::int64_t nombre_passages(const T_MAT_LAB& mat, T_GENRE genre) {
    std::int64_t passages = 0;
    for (const T_MOT mot : plan_de(mat, genre)) passages += std::popcount(mot);
    return passages;
}

void marquer_par_chatieres(const T_MAT_LAB& mat, TTab_Marque& marques, std::int32_t depart) {
    marquer_avec_copie(mat, T_COPIE_RANGEES{}, marques, depart, false);
}

bool meme_chat(const T_CHAT& a, const T_CHAT& b) {
    return a.fatigue == b.fatigue && a.reserve == b.reserve && a.taille == b.taille &&
           a.salle == b.salle;
}

std::string convertir_fins_unix(std::string_view octets) {
    T_CONVERSION_UNIX conversion;
    std::string texte(CROISSANCE_CONVERSION * octets.size() + 1, '\0');
    std::size_t taille = convertir_bloc(conversion, octets.data(), octets.size(), texte.data());
    taille += finir_conversion(conversion, texte.data() + taille);
    texte.resize(taille);
    return texte;
}

T_FLUX flux_de_texte(std::string_view octets, bool comme_entree_standard) {
    T_FLUX flux;
    flux.entree_standard = comme_entree_standard;
    // Room for the NUL too: growing the buffer for it would copy every byte.
    flux.tampon.reserve(octets.size() + 1);
    flux.tampon.assign(octets.begin(), octets.end());
    flux.fin = flux.tampon.size();
    flux.tampon.push_back('\0');
    return flux;
}

void remplacer_entree_standard(std::string_view octets) {
    entree_standard() = flux_de_texte(octets, true);
}

T_LABY_LU lire_labyrinthe_en_memoire(std::string_view octets) {
    T_FLUX flux = flux_de_texte(octets, false);
    return lire_labyrinthe_du_flux(flux);
}

T_PASSAGE cellule(const T_MAT_LAB& mat, std::int32_t i, std::int32_t j) {
    return passage_de(i == j, bit_de(ligne_de(mat, T_GENRE::chatiere, i), j),
                      bit_de(ligne_de(mat, T_GENRE::secret, i), j));
}

namespace {

// The mix of row i of both planes, different for nearly any two rows that
// differ: the check compares the rows read back with those written.
std::uint64_t melange_de(const T_MAT_LAB& mat, std::int32_t i) {
    std::uint64_t melange = 0;
    for (const T_GENRE genre : {T_GENRE::chatiere, T_GENRE::secret}) {
        const T_MOT* ligne = ligne_de(mat, genre, i);
        const std::size_t decalage = genre == T_GENRE::chatiere ? 0 : mat.mots_par_ligne;
        for (std::size_t m = 0; m < mat.mots_par_ligne; ++m)
            if (ligne[m] != 0) melange += melange_du_mot(decalage + m, ligne[m]);
    }
    return melange;
}

}   // namespace

T_TRACE trace_de(const T_LABY_TIRE& laby, std::int64_t octets) {
    T_TRACE trace{laby.mat.cote, {}, laby.retour, octets};
    for (std::int32_t i = 0; i < laby.mat.cote; ++i)
        trace.lignes.push_back(melange_de(laby.mat, i));
    return trace;
}
