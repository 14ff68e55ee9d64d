#include "U_FLUX.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "U_CHIFFRES.h"
#include "systeme.h"

T_FLUX flux_sur(int descripteur, std::size_t taille_bloc) {
    T_FLUX flux;
    flux.descripteur = descripteur;
    flux.tampon.resize(taille_bloc + 1);
    return flux;
}

std::size_t convertir_bloc(T_CONVERSION_UNIX& conversion, const char* octets, std::size_t taille,
                           char* sortie) {
    std::size_t ecrits = 0;
    for (std::size_t i = 0; i < taille; ++i) {
        const char c = octets[i];
        if (c == '\r') {
            conversion.retour_en_attente = true;
        } else {
            if (conversion.retour_en_attente || c == '\n') sortie[ecrits++] = '\r';
            conversion.retour_en_attente = false;
            sortie[ecrits++] = c;
        }
        conversion.ligne_commencee = c != '\n';
    }
    return ecrits;
}

std::size_t finir_conversion(T_CONVERSION_UNIX& conversion, char* sortie) {
    const bool ligne_commencee = conversion.ligne_commencee;
    conversion.ligne_commencee = conversion.retour_en_attente = false;
    if (!ligne_commencee) return 0;
    sortie[0] = '\r';
    return 1;
}

bool ouvrir_flux(const std::string& nom, T_FLUX& flux, int& numero) {
    const int descripteur = ouvrir_en_lecture(nom, numero);
    if (descripteur < 0) return false;
    flux = flux_sur(descripteur);
    return true;
}

namespace {

// Reads the next bytes of the stream's file as lire_descripteur does, from
// the stream's own position in the file when it keeps one.
long lire_suite(T_FLUX& flux, char* octets, std::size_t taille, int& numero) {
    if (flux.position < 0) return lire_descripteur(flux.descripteur, octets, taille, numero);
    const long lus = lire_a_la_position(flux.descripteur, flux.position, octets, taille, numero);
    if (lus > 0) flux.position += lus;
    return lus;
}

// Reads the next bytes into the buffer as lire_suite does, converted as the
// Unix line ends of the file will be: a block that converts to nothing
// (carriage returns only) is followed by the next.
long lire_converti(T_FLUX& flux, int& numero) {
    const std::size_t place = (flux.tampon.size() - 1) / CROISSANCE_CONVERSION;
    T_TAMPON lus(place);
    for (;;) {
        const long taille = lire_suite(flux, lus.data(), place, numero);
        if (taille < 0) return taille;
        char* const converti = flux.tampon.data();
        const std::size_t convertis =
            taille == 0 ? finir_conversion(flux.conversion, converti)
                        : convertir_bloc(flux.conversion, lus.data(),
                                         static_cast<std::size_t>(taille), converti);
        if (convertis > 0 || taille == 0) return static_cast<long>(convertis);
    }
}

}   // namespace

bool remplir(T_FLUX& flux) {
    if (flux.termine) return false;
    if (flux.descripteur < 0) {
        flux.termine = true;
        return false;
    }
    if (flux.avant_d_attendre != nullptr) flux.avant_d_attendre();
    int numero = 0;
    const long lus = flux.conversion.active
                         ? lire_converti(flux, numero)
                         : lire_suite(flux, flux.tampon.data(), flux.tampon.size() - 1, numero);
    if (lus > 0) {
        flux.octets_avant += static_cast<std::int64_t>(flux.fin);
        flux.debut = 0;
        flux.fin = static_cast<std::size_t>(lus);
        flux.tampon[flux.fin] = '\0';
        return true;
    }
    // A pipe closed by the other end is the end of the player's answers.
    if (lus != 0 && !(flux.entree_standard && (numero == EPIPE || numero == ECONNRESET)))
        flux.erreur = numero;
    flux.termine = true;
    return false;
}

bool passer_marque_d_ordre(T_FLUX& flux) {
    static constexpr std::string_view MARQUE = "\xEF\xBB\xBF";
    if (regarder(flux) == FIN_ENTREE ||
        std::string_view(flux.tampon.data() + flux.debut, flux.fin - flux.debut)
                .substr(0, MARQUE.size()) != MARQUE)
        return false;
    flux.debut += MARQUE.size();
    return true;
}

bool commence_en_utf16(T_FLUX& flux) {
    if (regarder(flux) == FIN_ENTREE || flux.fin - flux.debut < 2) return false;
    const std::string_view debut(flux.tampon.data() + flux.debut, 2);
    return debut == "\xFF\xFE" || debut == "\xFE\xFF";
}

bool suite_apres_code_26(T_FLUX& flux) {
    if (!flux.fin_par_code_26 || flux.octets_apres_code_26) return flux.octets_apres_code_26;
    if (flux.descripteur < 0) return false;
    char octet = 0;
    int numero = 0;
    return lire_suite(flux, &octet, 1, numero) > 0;
}

void sauter_ligne(T_FLUX& flux) {
    for (int c = regarder(flux); c != FIN_ENTREE; c = regarder(flux)) {
        prendre_octet(flux);
        if (c == '\n') return;
    }
}

std::size_t prefixe_hexadecimal(std::string_view jeton) {
    if (!jeton.empty() && (jeton[0] == '$' || jeton[0] == 'x' || jeton[0] == 'X')) return 1;
    if (jeton.size() >= 2 && jeton[0] == '0' && (jeton[1] == 'x' || jeton[1] == 'X')) return 2;
    return 0;
}

bool convertir_entier(std::string_view jeton, std::int32_t& valeur) {
    if (const std::size_t prefixe = prefixe_hexadecimal(jeton); prefixe > 0) {
        std::string_view chiffres = jeton.substr(prefixe);
        if (chiffres.empty()) return false;
        const auto significatifs =
            chiffres.substr(std::min(chiffres.find_first_not_of('0'), chiffres.size() - 1));
        std::uint32_t motif = 0;
        const auto [fin, erreur] =
            std::from_chars(significatifs.data(), significatifs.data() + significatifs.size(),
                            motif, 16);
        if (erreur != std::errc{} || fin != significatifs.data() + significatifs.size())
            return false;
        valeur = static_cast<std::int32_t>(motif);   // a 32-bit two's-complement pattern
        return true;
    }
    std::string_view chiffres = jeton;
    const bool negatif = !chiffres.empty() && chiffres[0] == '-';
    if (!chiffres.empty() && (chiffres[0] == '-' || chiffres[0] == '+')) chiffres.remove_prefix(1);
    if (chiffres.empty()) return false;
    std::int64_t grandeur = 0;
    for (const char c : chiffres) {
        if (!est_chiffre(c)) return false;
        grandeur = grandeur * 10 + (c - '0');
        if (grandeur > std::int64_t{1} << 31) return false;
    }
    const std::int64_t signe = negatif ? -grandeur : grandeur;
    if (signe > INT32_MAX) return false;
    valeur = static_cast<std::int32_t>(signe);
    return true;
}

namespace {

// A plain decimal number, lying in the buffer with the blank that ends it:
// the bulk of a labyrinth file. Takes it and gives its value; anything else
// is left for the full reader.
bool nombre_simple(T_FLUX& flux, std::int32_t& valeur) {
    const char* const octets = flux.tampon.data();
    std::uint64_t nombre = 0;
    const char* const fin = nombre_decimal(octets + flux.debut, octets + flux.fin, nombre);
    if (fin == nullptr || nombre > INT32_MAX) return false;
    flux.debut = static_cast<std::size_t>(fin - octets);
    valeur = static_cast<std::int32_t>(nombre);
    return true;
}

// The token at the reader's place, cut after LONGUEUR_JETON_MAX bytes, then
// converted; false when it is no integer. Its bytes are all above the blanks:
// neither a line feed nor code 26 is among them, so they are taken straight
// from the buffer.
bool lire_jeton(T_FLUX& flux, std::int32_t& valeur) {
    char jeton[LONGUEUR_JETON_MAX];
    std::size_t longueur = 0;
    while (longueur < sizeof jeton && (flux.debut < flux.fin || remplir(flux))) {
        const std::size_t fin = std::min(flux.fin, flux.debut + (sizeof jeton - longueur));
        std::size_t i = flux.debut;
        for (; i < fin && ' ' < static_cast<unsigned char>(flux.tampon[i]); ++i)
            jeton[longueur++] = flux.tampon[i];
        flux.debut = i;
        if (i < fin) break;   // a blank ends the token
    }
    flux.jeton_hexadecimal = prefixe_hexadecimal(std::string_view(jeton, longueur)) > 0;
    return convertir_entier(std::string_view(jeton, longueur), valeur);
}

}   // namespace

int regarder_apres_blancs(T_FLUX& flux) {
    int c = regarder(flux);
    while (c != FIN_ENTREE && c <= ' ') {
        prendre_octet(flux);
        c = regarder(flux);
    }
    return c;
}

bool lire_jeton_entier(T_FLUX& flux, std::int32_t& valeur) {
    flux.jeton_hexadecimal = false;
    if (regarder_apres_blancs(flux) == FIN_ENTREE) {
        valeur = 0;
        return true;
    }
    return nombre_simple(flux, valeur) || lire_jeton(flux, valeur);
}
