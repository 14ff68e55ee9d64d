#include "console.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "U_FIN.h"
#include "U_OPTIONS.h"
#include "U_SORTIE_TEXTE.h"
#include "systeme.h"

namespace {

// Blocks read from standard input.
constexpr std::size_t TAILLE_BLOC_ENTREE = 1 << 16;

// A real's text form: a sign, a digit, a point, DECIMALES_REEL digits, E, a
// sign, and CHIFFRES_EXPOSANT digits of the exponent.
constexpr int DECIMALES_REEL = 14;
constexpr int CHIFFRES_EXPOSANT = 4;
constexpr std::size_t LARGEUR_REEL = 1 + 2 + DECIMALES_REEL + 2 + CHIFFRES_EXPOSANT;
// The significant digits taken from a value: those written, and the next,
// which decides their rounding.
constexpr int CHIFFRES_COUPES = DECIMALES_REEL + 2;
// Digits of a first, rounded try at them: when the digits past the cut ones
// are not all zeros, no rounding carried into the cut ones.
constexpr int CHIFFRES_ESSAI = CHIFFRES_COUPES + 8;
// Enough digits to hold the exact decimal value of any double.
constexpr int CHIFFRES_EXACTS = 800;
// The fatal report with the longest program name a system gives (255 bytes).
constexpr std::size_t TAILLE_RAPPORT_MAX = 512;

bool sortie_console = false;
bool en_erreur = false;   // the report is being written: a failed write no longer reports
// Kept in a buffer of its own: the report of a lack of memory needs it.
// The game's own name until the system says how it was started.
char nom_module[LONGUEUR_NOM_PROGRAMME_MAX + 1] = {};
[[maybe_unused]] const bool nom_module_pret = (copier_nom_de_base(NOM_DU_JEU, nom_module), true);

// The dialogue's bytes to standard output. The game's first failed write is
// also its last: it ends the game with the report, which says why.
int envoyer_au_joueur(int /*descripteur*/, const char* octets, std::size_t taille) {
    const int numero = ecrire_sortie(octets, taille);
    if (numero != 0 && !en_erreur) erreur_es(code_erreur_systeme(numero), LIEU_SORTIE);
    return numero;
}

T_SORTIE_TEXTE sortie{DESCRIPTEUR_SORTIE, {}, envoyer_au_joueur};

static_assert(PLACE_EN_SORTIE_MAX <= TAILLE_BLOC_SORTIE,
              "place_en_sortie gives its room in the block it has");

void ecrire_octets(const char* octets, std::size_t taille) {
    ecrire(sortie, std::string_view(octets, taille));
}

// At the end of standard input there is no answer left to wait for: the game
// closes its line and stops, instead of asking the same question forever.
// An end that a failed read made is reported as such.
[[noreturn]] void fin_entree_standard(T_FLUX& flux) {
    verifier_lecture(flux);
    fin_ligne();
    quitter(0);
}

// The first CHIFFRES_COUPES significant digits of a positive finite value,
// cut (not rounded) from its exact decimal expansion, and its decimal exponent.
void chiffres_tronques(double valeur, char chiffres[CHIFFRES_COUPES], int& exposant) {
    // The rounded try's digits are the cut of the exact value unless the
    // rounding carried into the cut ones, which leaves only zeros behind them.
    char texte[CHIFFRES_EXACTS + 16];
    char* fin = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::scientific,
                              CHIFFRES_ESSAI - 1)
                    .ptr;
    const bool retenue_possible = static_cast<int>(std::strspn(texte + 1 + CHIFFRES_COUPES, "0")) >=
                                  CHIFFRES_ESSAI - CHIFFRES_COUPES;
    if (retenue_possible)
        fin = std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::scientific,
                            CHIFFRES_EXACTS)
                  .ptr;
    chiffres[0] = texte[0];
    std::memcpy(chiffres + 1, texte + 2, CHIFFRES_COUPES - 1);
    const char* e = std::find(texte, fin, 'e') + 1;
    if (*e == '+') ++e;
    std::from_chars(e, fin, exposant);
}

// The same digits, when the shortest text that reads back as the value has
// at most 15 significant digits: for a normal value that text is also the
// value rounded to 15 digits, since the value lies within half a unit in its
// last binary place of it, far below half a unit in the 15th decimal digit.
// Nearly every value the game writes (fatigues, sizes, reserves, food) is one.
bool chiffres_courts(double valeur, char chiffres[CHIFFRES_COUPES], int& exposant) {
    if (!std::isnormal(valeur)) return false;
    char texte[32];
    const char* fin =
        std::to_chars(texte, texte + sizeof texte, valeur, std::chars_format::scientific).ptr;
    const char* e = std::find(static_cast<const char*>(texte), fin, 'e');
    const std::size_t decimales = e > texte + 2 ? static_cast<std::size_t>(e - texte - 2) : 0;
    if (decimales > DECIMALES_REEL) return false;
    chiffres[0] = texte[0];
    std::memcpy(chiffres + 1, texte + 2, decimales);
    if (*++e == '+') ++e;
    std::from_chars(e, fin, exposant);
    return true;
}

[[noreturn]] void manque_de_memoire() { erreur_memoire(LIEU_MEMOIRE); }

}   // namespace

void init_console(const char* nom_programme) {
    if (nom_programme != nullptr && *nom_programme != '\0')
        copier_nom_de_base(nom_programme, nom_module);
    // Under a tight limit not even the exception of a failed allocation can
    // be had: the report is written at once, where the allocation fails.
    std::set_new_handler(manque_de_memoire);
    preparer_systeme();
    sortie_console = sortie_sur_terminal();
}

void envoyer_sortie() { envoyer(sortie); }

char* place_en_sortie(std::size_t taille) { return place_libre(sortie, taille); }

void sortie_ecrite(std::size_t taille) { marquer_ecrit(sortie, place_libre(sortie, 0) + taille); }

void vider_sortie() {
    if (sortie_console) envoyer_sortie();
}

void ecrire_texte(std::string_view texte) { ecrire_octets(texte.data(), texte.size()); }

void ecrire_entier(std::int32_t valeur) {
    char texte[12];
    const auto fin = std::to_chars(texte, texte + sizeof texte, valeur).ptr;
    ecrire_octets(texte, static_cast<std::size_t>(fin - texte));
}

void ecrire_booleen(bool valeur) { ecrire_texte(texte_booleen(valeur)); }

void fin_ligne() {
    ecrire_octets("\r\n", 2);
    vider_sortie();
}

std::string texte_reel(double valeur) {
    std::string texte(1, std::signbit(valeur) ? '-' : ' ');
    const double grandeur = std::fabs(valeur);
    if (std::isnan(valeur) || std::isinf(valeur)) {
        texte += std::isnan(valeur) ? "Nan" : "Inf";
        return std::string(LARGEUR_REEL - texte.size(), ' ') + texte;
    }
    char chiffres[CHIFFRES_COUPES];
    std::fill(chiffres, chiffres + CHIFFRES_COUPES, '0');
    int exposant = 0;
    if (grandeur != 0 && !chiffres_courts(grandeur, chiffres, exposant))
        chiffres_tronques(grandeur, chiffres, exposant);
    if (chiffres[DECIMALES_REEL + 1] >= '5') {   // a dropped half or more rounds up
        int i = DECIMALES_REEL;
        while (i >= 0 && chiffres[i] == '9') chiffres[i--] = '0';
        if (i >= 0) {
            ++chiffres[i];
        } else {
            chiffres[0] = '1';
            ++exposant;
        }
    }
    texte += chiffres[0];
    texte += '.';
    texte.append(chiffres + 1, DECIMALES_REEL);
    texte += exposant < 0 ? "E-" : "E+";
    const std::string chiffres_exposant = std::to_string(std::abs(exposant));
    texte.append(CHIFFRES_EXPOSANT - chiffres_exposant.size(), '0');
    return texte + chiffres_exposant;
}

void ecrire_reel(double valeur) { ecrire_texte(texte_reel(valeur)); }

T_FLUX& entree_standard() {
    static T_FLUX flux = [] {
        T_FLUX f = flux_sur(DESCRIPTEUR_ENTREE, TAILLE_BLOC_ENTREE);
        f.entree_standard = true;
        f.avant_d_attendre = envoyer_sortie;
        return f;
    }();
    return flux;
}

bool fichier_existe(const std::string& nom) {
    // A name with a NUL byte would silently name a shorter path.
    if (nom.empty() || nom.find('\0') != std::string::npos) return false;
    // Only a regular file: a device such as /dev/zero would be read forever,
    // and a pipe with no writer would hang the game.
    return est_fichier_ordinaire(nom);
}

bool ouvrir_fichier(const std::string& nom, T_FLUX& flux) {
    int numero = 0;
    if (ouvrir_flux(nom, flux, numero)) return true;
    if (numero != PAS_UN_FICHIER_ORDINAIRE) erreur_es(code_erreur_systeme(numero), LIEU_OUVERTURE);
    return false;
}

void fermer_fichier(T_FLUX& flux) {
    if (flux.descripteur < 0) return;
    const int descripteur = flux.descripteur;
    flux.descripteur = -1;
    flux.tampon.assign(1, '\0');
    flux.debut = flux.fin = 0;
    if (const int numero = fermer_descripteur(descripteur); numero != 0)
        erreur_es(code_erreur_systeme(numero), LIEU_FERMETURE);
}

void verifier_lecture(T_FLUX& flux) {
    if (flux.erreur != 0)
        echec_flux(flux, code_erreur_systeme(flux.erreur),
                   flux.entree_standard ? LIEU_ENTREE : LIEU_LECTURE);
}

std::int32_t lire_entier(T_FLUX& flux) {
    if (flux.entree_standard && regarder_apres_blancs(flux) == FIN_ENTREE)
        fin_entree_standard(flux);
    std::int32_t valeur = 0;
    const bool entier = lire_jeton_entier(flux, valeur);
    verifier_lecture(flux);
    if (!entier) echec_flux(flux, ERREUR_SAISIE_NUMERIQUE, LIEU_CONVERSION);
    if (flux.entree_standard) {
        sauter_ligne(flux);
        verifier_lecture(flux);
    }
    return valeur;
}

char lire_caractere(T_FLUX& flux) {
    const int c = regarder(flux);
    if (c == FIN_ENTREE) {
        if (flux.entree_standard) fin_entree_standard(flux);
        verifier_lecture(flux);
        return static_cast<char>(CODE_FIN_DE_TEXTE);
    }
    prendre_octet(flux);
    // A line fed by a bare line feed is already over: the next line is an answer.
    if (c != '\n') sauter_ligne(flux);
    verifier_lecture(flux);
    return static_cast<char>(c);
}

std::string lire_ligne(T_FLUX& flux) {
    if (regarder(flux) == FIN_ENTREE && flux.entree_standard) fin_entree_standard(flux);
    // An answer is held up to one byte more than the longest path: a longer
    // one names no file all the same, and memory does not grow with it.
    const std::size_t longueur_max =
        flux.entree_standard ? longueur_chemin_max() + 1 : std::string::npos;
    std::string ligne;
    for (int c = regarder(flux); c != FIN_ENTREE; c = regarder(flux)) {
        prendre_octet(flux);
        if (c == '\n') break;
        if (c != '\r' && ligne.size() < longueur_max) ligne += static_cast<char>(c);
    }
    verifier_lecture(flux);
    return ligne;
}

std::string texte_erreur(int code) {
    switch (code) {
        case ERREUR_FICHIER_INTROUVABLE: return "Fichier introuvable";
        case ERREUR_NOM_INCORRECT: return "Nom de fichier incorrect";
        case ERREUR_TROP_DE_FICHIERS: return "Trop de fichiers ouverts";
        case ERREUR_ACCES_REFUSE: return "Acc\xE8s au fichier refus\xE9";
        case ERREUR_LECTURE_APRES_FIN: return "Lecture au-del\xE0 de la fin de fichier";
        case ERREUR_DISQUE_PLEIN: return "Disque plein";
        case ERREUR_SAISIE_NUMERIQUE: return "Saisie num\xE9rique incorrecte";
        default:
            return "Erreur E/S " +
                   std::to_string(code >= BASE_ERREUR_SYSTEME ? code - BASE_ERREUR_SYSTEME : code);
    }
}

int code_erreur_systeme(int numero) {
    switch (numero) {
        case ENOENT: return ERREUR_FICHIER_INTROUVABLE;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return ERREUR_NOM_INCORRECT;
        case EMFILE:
        case ENFILE: return ERREUR_TROP_DE_FICHIERS;
        case EACCES:
        case EPERM: return ERREUR_ACCES_REFUSE;
        case ENOSPC: return ERREUR_DISQUE_PLEIN;
        default: return BASE_ERREUR_SYSTEME + numero;
    }
}

namespace {

// The fatal report for this error class and text, then the end with status 1.
// Made in a buffer of its own: the report of a lack of memory must not need any.
[[noreturn]] void rapport_fatal(const char* classe, std::string_view texte, T_LIEU lieu) {
    en_erreur = true;
    envoyer_sortie();
    const char* point = !texte.empty() && texte.back() != '.' ? "." : "";
    char rapport[TAILLE_RAPPORT_MAX];
    const int taille = std::snprintf(rapport, sizeof rapport,
                                     "Exception %s dans le module %s \xE0 %08X.\n%.*s%s\r\n",
                                     classe, nom_module, static_cast<unsigned>(lieu),
                                     static_cast<int>(texte.size()), texte.data(), point);
    if (taille > 0)   // it may not be written at all
        ecrire_sortie(rapport, std::min(static_cast<std::size_t>(taille), sizeof rapport - 1));
    terminer_programme(1);
}

}   // namespace

void erreur_es(int code, T_LIEU lieu) { rapport_fatal("EInOutError", texte_erreur(code), lieu); }

void erreur_memoire(T_LIEU lieu) { rapport_fatal("EOutOfMemory", "M\xE9moire insuffisante", lieu); }

void echec_flux(T_FLUX& flux, int code, T_LIEU lieu) {
    if (!flux.entree_standard && flux.descripteur >= 0) {
        fermer_descripteur(flux.descripteur);   // the report below says what failed
        flux.descripteur = -1;
    }
    erreur_es(code, lieu);
}

void quitter(int statut) {
    envoyer_sortie();
    terminer_programme(statut);
}
