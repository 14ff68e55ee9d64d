/*
 * Turns error numbers into French reasons, and failures into lines that begin with the program's
 * name. raison_illisible and raison_ecriture_impossible first take the numbers whose wording
 * depends on reading or writing, then leave the others to raison_systeme, which looks them up in
 * sens_erreur_systeme and adds the number itself.
 */
#include "U_SORTIE_OUTIL.h"

#include <cerrno>

#include "systeme.h"

namespace {

// Brings its own line feed, since manque_de_memoire puts nothing after it.
constexpr std::string_view MEMOIRE_INSUFFISANTE = "mémoire insuffisante\n";

// What the system means by an error number that a tool meets reading or
// writing a file, in French; empty for one it does not name.
std::string_view sens_erreur_systeme(int numero) {
    switch (numero) {
        case EBADF: return "descripteur fermé";
        case EIO: return "erreur d'entrée-sortie du disque";
        case ENOMEM: return "mémoire insuffisante";
        case EBUSY: return "fichier occupé";
        case EEXIST: return "le fichier existe déjà";
        case ENOTDIR: return "une partie du chemin n'est pas un dossier";
        case EISDIR: return "c'est un dossier";
        case EINVAL: return "nom ou opération refusés par le système";
        case ENFILE:
        case EMFILE: return "trop de fichiers ouverts";
        case ETXTBSY: return "fichier d'un programme en cours d'exécution";
        // Reached from reading alone: raison_ecriture_impossible answers EFBIG itself, as it does
        // EBADF.
        case EFBIG: return "fichier trop grand";
        case EROFS: return "système de fichiers en lecture seule";
        case ENAMETOOLONG: return "nom trop long";
        case ELOOP: return "trop de liens symboliques à suivre";
        // Empty makes raison_systeme fall back on its caller's a_defaut.
        default: return {};
    }
}

// The reason in French, then the system's number, which a search can find.
std::string raison_systeme(std::string_view a_defaut, int numero) {
    // A number without a meaning here, say 9999 met in reading, gives "lecture impossible (erreur
    // système 9999)".
    const std::string_view sens = sens_erreur_systeme(numero);
    return std::string(sens.empty() ? a_defaut : sens) + " (erreur système " +
           std::to_string(numero) + ")";
}

}   // namespace

// Adds the line feed itself, so texte comes without one; it is copied as given, with no escaping.
std::string ligne_d_echec(std::string_view programme, std::string_view texte) {
    std::string ligne(programme);
    return ligne.append(": ").append(texte).append("\n");
}

T_TEXTE_MANQUE_DE_MEMOIRE manque_de_memoire(std::string_view programme) {
    return {programme, ": ", MEMOIRE_INSUFFISANTE};
}

T_TEXTE_MANQUE_DE_MEMOIRE manque_de_memoire(std::string_view programme, std::string_view nom,
                                            std::string_view apres_le_nom) {
    // Nothing is put between nom, apres_le_nom and the message, so apres_le_nom must bring its own
    // separator.
    return {programme, ": ", nom, apres_le_nom, MEMOIRE_INSUFFISANTE};
}

std::string raison_illisible(int numero) {
    switch (numero) {
        // This constant must differ from the errno values cased beside it, or the switch would not
        // compile; equal to one named only in sens_erreur_systeme, it would silently hide that
        // meaning.
        case PAS_UN_FICHIER_ORDINAIRE:
            return "ce n'est pas un fichier ordinaire (un dossier, un tube, un périphérique)";
        case ENOENT: return "fichier introuvable";
        case EACCES:
        case EPERM: return "lecture refusée";
        default: return raison_systeme("lecture impossible", numero);
    }
}

std::string raison_ecriture_impossible(int numero) {
    switch (numero) {
        case PAS_UN_FICHIER_ORDINAIRE:
            return "ce n'est pas un fichier ordinaire "
                   "(un dossier, un périphérique, un tube, un lien, un fichier du système)";
        case LE_FICHIER_LU: return "c'est le fichier à corriger : choisissez une autre sortie";
        case PLUSIEURS_NOMS:
            return "ce fichier a d'autres noms (liens physiques), qui garderaient l'ancien contenu";
        case DROITS_PERDUS:
            return "son ACL ou ses attributs user.* ne peuvent pas passer au nouveau fichier";
        case PROVISOIRE_DISPARU:
            return "le fichier provisoire écrit à côté a disparu avant de prendre sa place";
        // A file to be written need not exist yet, so ENOENT is told as a missing folder, where
        // raison_illisible tells of a missing file.
        case ENOENT: return "dossier introuvable";
        case EACCES:
        case EPERM:
            return "accès refusé";
            // A file-size limit or a quota stops the file as a full disk would.
#ifdef EDQUOT
        case EDQUOT:
#endif
        case ENOSPC:
        case EFBIG: return "disque plein";
        case EPIPE:
        case EBADF: return "la sortie est fermée";
        default: return raison_systeme("écriture impossible", numero);
    }
}
