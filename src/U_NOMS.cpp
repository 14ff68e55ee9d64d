#include "U_NOMS.h"

#include <algorithm>

#include "systeme.h"

namespace {

// What a UTF-8 lead byte announces: the length of its sequence (0: none),
// and the bounds of the byte after it, which leave out overlong forms,
// surrogates, code points past U+10FFFF and the C1 controls.
struct T_TETE_UTF8 {
    std::size_t longueur = 0;
    unsigned bas = 0x80;
    unsigned haut = 0xBF;
};

T_TETE_UTF8 tete_utf8(unsigned c) {
    if (c == 0xC2) return {2, 0xA0, 0xBF};   // U+0080 to U+009F are controls
    if (c >= 0xC3 && c <= 0xDF) return {2, 0x80, 0xBF};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// The length of the UTF-8 character at the start of texte when a terminal
// shows it as itself (no control character), or 0.
std::size_t caractere_affichable(std::string_view texte) {
    const auto octet = [&](std::size_t i) {
        return i < texte.size() ? static_cast<unsigned char>(texte[i]) : 0U;
    };
    if (octet(0) < 0x80) return octet(0) >= 0x20 && octet(0) != 0x7F ? 1 : 0;
    const T_TETE_UTF8 tete = tete_utf8(octet(0));
    if (tete.longueur == 0 || octet(1) < tete.bas || octet(1) > tete.haut) return 0;
    for (std::size_t i = 2; i < tete.longueur; ++i)
        if (octet(i) < 0x80 || octet(i) > 0xBF) return 0;
    return tete.longueur;
}

void ajouter_hexadecimal(std::string& texte, char octet) {
    constexpr std::string_view CHIFFRES = "0123456789ABCDEF";
    const unsigned c = static_cast<unsigned char>(octet);
    texte += "\\x";
    texte += CHIFFRES[c >> 4];
    texte += CHIFFRES[c & 0xF];
}

// The name with every byte that is not printable UTF-8 as \xHH, and each
// of the bytes of avec_barre after a backslash.
std::string echappe(std::string_view nom, std::string_view avec_barre) {
    std::string texte;
    for (std::size_t i = 0; i < nom.size();) {
        const std::size_t longueur = caractere_affichable(nom.substr(i));
        if (longueur == 0) {
            ajouter_hexadecimal(texte, nom[i++]);
            continue;
        }
        if (avec_barre.find(nom[i]) != std::string_view::npos) texte += '\\';
        texte.append(nom.substr(i, longueur));
        i += longueur;
    }
    return texte;
}

bool tout_affichable(std::string_view nom) {
    for (std::size_t i = 0, longueur = 0; i < nom.size(); i += longueur)
        if ((longueur = caractere_affichable(nom.substr(i))) == 0) return false;
    return true;
}

// Bytes a shell reads as themselves wherever they stand in a word.
bool sur_pour_le_shell(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_./+-,:@%").find(c) != std::string_view::npos;
}

}   // namespace

std::string nom_affiche(std::string_view nom) {
    // Where a backslash parts folders, it is written once, as the name was typed.
    return echappe(nom, separe_un_dossier('\\') ? "" : "\\");
}

std::string nom_pour_le_shell(std::string_view nom) {
    if (!nom.empty() && std::all_of(nom.begin(), nom.end(), sur_pour_le_shell))
        return std::string(nom);
    if (tout_affichable(nom)) {
        std::string texte = "'";
        for (const char c : nom) texte += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return texte + "'";
    }
    return "$'" + echappe(nom, "\\'") + "'";
}

std::string nom_pour_la_commande(std::string_view nom) {
    if (!commandes_pour_cmd()) return nom_pour_le_shell(nom);
    // Appended piece by piece, which GCC 12 builds clean at -O3 with warnings as errors.
    std::string texte(1, '"');
    texte += nom_affiche(nom);
    texte += '"';
    return texte;
}
