/*
 * Carries the pending carriage return and the open-line flag between blocks, so cutting the stream
 * anywhere changes no byte; finir_conversion comes last and resets both.
 */
#include "U_FINS_UNIX.h"

std::size_t convertir_bloc(T_CONVERSION_UNIX& conversion, const char* octets, std::size_t taille,
                           char* sortie) {
    std::size_t ecrits = 0;
    for (std::size_t i = 0; i < taille; ++i) {
        const char c = octets[i];
        if (c == '\r') {
            conversion.retour_en_attente = true;
        } else {
            // "a\r\r\nb" gives "a\r\nb": the run is written only once the byte after it is known.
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
    // A pending carriage return also counts as a begun line, so this one test covers it.
    if (!ligne_commencee) return 0;
    sortie[0] = '\r';
    return 1;
}
