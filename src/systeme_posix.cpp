// The operating system on Linux and other POSIX systems.
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "systeme.h"

namespace {

bool terminal = false;
// A terminal whose characters are UTF-8 shows no lone Latin-1 byte: each
// one goes out as the UTF-8 form of its character.
bool terminal_utf8 = false;

// Latin-1 bytes converted at a time for a UTF-8 terminal: the console's
// whole output buffer, so that a terminal meets one write per flush, as a
// pipe does, not one per few kilobytes.
constexpr std::size_t BLOC_UTF8 = 1 << 16;
char utf8[2 * BLOC_UTF8];

// A non-blocking descriptor, left so by another program, answered "try
// again": wait until it is ready rather than fail.
bool attendre_si_occupe(int descripteur, short evenement) {
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd attente{descripteur, evenement, 0};
    while (::poll(&attente, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
}

int ecrire_en_utf8(const char* octets, std::size_t taille) {
    while (taille > 0) {
        const std::size_t bloc = taille < BLOC_UTF8 ? taille : BLOC_UTF8;
        std::size_t longueur = 0;
        for (std::size_t i = 0; i < bloc; ++i) {
            const unsigned char c = static_cast<unsigned char>(octets[i]);
            if (c < 0x80) {
                utf8[longueur++] = static_cast<char>(c);
            } else {
                utf8[longueur++] = static_cast<char>(0xC0 | (c >> 6));
                utf8[longueur++] = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        if (const int numero = ecrire_descripteur(STDOUT_FILENO, utf8, longueur); numero != 0)
            return numero;
        octets += bloc;
        taille -= bloc;
    }
    return 0;
}

bool nomme_utf8(const char* jeu) {
    return jeu != nullptr && (::strcasecmp(jeu, "UTF-8") == 0 || ::strcasecmp(jeu, "UTF8") == 0);
}

// The character set a locale's name gives ("fr_FR.UTF-8@euro": UTF-8), for a
// locale the system has not installed: the player's terminal is set up by
// that name all the same, and shows no lone Latin-1 byte.
bool nom_de_locale_utf8() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur == nullptr || *valeur == '\0') continue;
        std::string_view nom = valeur;
        const std::size_t point = nom.find('.');
        if (point == std::string_view::npos) return false;
        const std::string jeu(nom.substr(point + 1, nom.find('@', point) - point - 1));
        return nomme_utf8(jeu.c_str());
    }
    return false;
}

// The character set of the player's locale (LC_ALL, LC_CTYPE, LANG), read
// once; the game itself then goes on in the C locale.
bool locale_en_utf8() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return nom_de_locale_utf8();
    const bool utf8 = nomme_utf8(::nl_langinfo(CODESET));
    std::setlocale(LC_CTYPE, "C");
    return utf8;
}

// The running program file's whole path, links resolved, as Linux tells it;
// empty elsewhere.
std::string chemin_du_programme() {
#ifdef __linux__
    char lien[PATH_MAX];
    const ssize_t taille = ::readlink("/proc/self/exe", lien, sizeof lien);
    if (taille > 0 && static_cast<std::size_t>(taille) < sizeof lien)
        return std::string(lien, static_cast<std::size_t>(taille));
#endif
    return {};
}

}  // namespace

void preparer_systeme() {
    // A reader that closes the pipe early, or a file-size limit, must meet
    // the fatal report, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    terminal = ::isatty(STDOUT_FILENO) == 1;
    terminal_utf8 = terminal && locale_en_utf8();
}

std::string nom_du_programme(const char* argv0) {
    std::string chemin = chemin_du_programme();
    if (chemin.empty() && argv0 != nullptr) chemin = argv0;
    const std::size_t barre = chemin.find_last_of('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

bool sortie_sur_terminal() { return terminal; }

int ecrire_descripteur(int descripteur, const char* octets, std::size_t taille) {
    while (taille > 0) {
        const ssize_t ecrits = ::write(descripteur, octets, taille);
        if (ecrits < 0) {
            if (errno == EINTR || attendre_si_occupe(descripteur, POLLOUT)) continue;
            return errno;
        }
        octets += ecrits;
        taille -= static_cast<std::size_t>(ecrits);
    }
    return 0;
}

int ecrire_sortie(const char* octets, std::size_t taille) {
    return terminal_utf8 ? ecrire_en_utf8(octets, taille)
                         : ecrire_descripteur(STDOUT_FILENO, octets, taille);
}

long lire_descripteur(int descripteur, char* octets, std::size_t taille, int& numero) {
    for (;;) {
        const ssize_t lus = ::read(descripteur, octets, taille);
        if (lus >= 0) return static_cast<long>(lus);
        if (errno == EINTR || attendre_si_occupe(descripteur, POLLIN)) continue;
        numero = errno;
        return -1;
    }
}

std::size_t longueur_chemin_max() { return PATH_MAX; }

bool est_fichier_ordinaire(const std::string& nom) {
    struct stat etat {};
    return ::stat(nom.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

int ouvrir_en_lecture(const std::string& nom, int& numero) {
    // Without blocking: a pipe put where the file was would wait for a writer.
    const int descripteur = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descripteur < 0) {
        numero = errno;
        return -1;
    }
    struct stat etat {};
    const bool lu = ::fstat(descripteur, &etat) == 0;
    if (lu && S_ISREG(etat.st_mode)) return descripteur;
    numero = lu ? PAS_UN_FICHIER_ORDINAIRE : errno;
    ::close(descripteur);
    return -1;
}

int ouvrir_en_ecriture(const std::string& nom, int& numero) {
    const int descripteur = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descripteur < 0) numero = errno;
    return descripteur;
}

int fermer_descripteur(int descripteur) {
    return ::close(descripteur) == 0 || errno == EINTR ? 0 : errno;
}

int remplacer_fichier(const std::string& nom, const std::string& provisoire, const char* octets,
                      std::size_t taille) {
    struct stat etat {};
    if (::lstat(nom.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode))
        return PAS_UN_FICHIER_ORDINAIRE;
    const int descripteur =
        ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descripteur < 0) return errno;
    int numero = ecrire_descripteur(descripteur, octets, taille);
    if (numero == 0 && ::fsync(descripteur) != 0) numero = errno;
    if (::close(descripteur) != 0 && numero == 0 && errno != EINTR) numero = errno;
    if (numero == 0 && std::rename(provisoire.c_str(), nom.c_str()) != 0) numero = errno;
    if (numero != 0) ::unlink(provisoire.c_str());
    return numero;
}

std::string dossier_du_programme() {
    const std::string chemin = chemin_du_programme();
    return chemin.substr(0, chemin.find_last_of('/'));
}

bool separe_un_dossier(char c) { return c == '/'; }
