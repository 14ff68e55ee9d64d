/*
 * Reads command-line words into numbers or requests, and builds the lines a program writes about
 * its own command line. The readers answer with an enumerator and set the caller's variable only
 * when the answer is lu. The builders take their names and words from T_PROGRAMME and return a
 * string, writing nothing themselves; texte_ligne_fausse takes its faute ready made, such as the
 * one faute_pas_seule returns.
 */
#include "U_OPTIONS.h"

#include <algorithm>
#include <charconv>

T_NOMBRE_LU lire_nombre(std::string_view texte, std::uint64_t min, std::uint64_t max,
                        std::uint64_t& valeur) {
    if (texte.empty()) return T_NOMBRE_LU::vide;
    // from_chars alone would take the digits before a letter, and leave it.
    if (!std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return T_NOMBRE_LU::pas_en_chiffres;
    // Read into a local, so that valeur keeps what it held when the number is refused.
    std::uint64_t nombre = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), nombre);
    // With digits alone, from_chars can fail only by overflow: 18446744073709551616, one past
    // GRAINE_MAX, is hors_bornes like a number above max.
    if (erreur != std::errc{} || nombre < min || nombre > max) return T_NOMBRE_LU::hors_bornes;
    valeur = nombre;
    return T_NOMBRE_LU::lu;
}

T_NOMBRE_LU lire_graine(std::string_view texte, std::uint64_t& graine) {
    return lire_nombre(texte, 0, GRAINE_MAX, graine);
}

bool s_emploie_seule(std::string_view argument) {
    return argument == "--help" || argument == "--version";
}

T_DEMANDE_SEULE demande_seule(int argc, char* argv[]) {
    // argv[0] counts in argc, so 2 means one word; --help beside another word gives aucune here.
    if (argc != 2) return T_DEMANDE_SEULE::aucune;
    const std::string_view argument = argv[1];
    if (argument == "--help") return T_DEMANDE_SEULE::aide;
    if (argument == "--version") return T_DEMANDE_SEULE::version;
    return T_DEMANDE_SEULE::aucune;
}

std::string faute_pas_seule(const T_PROGRAMME& programme, std::string_view option) {
    std::string faute(option);
    faute += " s'emploie seul";
    if (programme.au_feminin_d_une_option) faute += "e sur la ligne de commande";
    return faute;
}

std::string texte_version(const T_PROGRAMME& programme) {
    std::string texte(programme.nom);
    return texte.append(" " CHAT_SOURIS_VERSION "\n");
}

std::string ligne_d_usage(const T_PROGRAMME& programme) {
    std::string ligne("usage : ");
    ligne.append(programme.nom);
    if (!programme.arguments.empty()) ligne.append(" ").append(programme.arguments);
    return ligne;
}

std::string texte_ligne_fausse(const T_PROGRAMME& programme, std::string_view faute) {
    std::string texte(programme.nom);
    texte.append(": ").append(faute).append("\n");
    texte.append(ligne_d_usage(programme)).append("\n");
    texte.append("Essayez : ").append(programme.nom).append(" --help\n");
    return texte;
}
