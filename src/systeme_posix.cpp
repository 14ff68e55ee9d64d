// The operating system on Linux and other POSIX systems.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif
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
    while (::poll(&attente, 1, -1) < 0 && errno == EINTR) {}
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
    const bool en_utf8 = nomme_utf8(::nl_langinfo(CODESET));
    std::setlocale(LC_CTYPE, "C");
    return en_utf8;
}

// Temporary names tried in a folder: each run has its own, and one left by
// a run that died, or another run's of the same number elsewhere, is passed over.
constexpr int ESSAIS_PROVISOIRE = 100;

// The folder of a file to replace is held only to name files in it: one
// that may be written but not listed serves as well.
#ifdef O_PATH
constexpr int OUVERTURE_DU_DOSSIER = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int OUVERTURE_DU_DOSSIER = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

#ifdef __linux__
// The file systems whose files are the kernel's own (/proc, /sys): a file
// there is regular to stat but is no file an author writes.
constexpr unsigned long SYSTEMES_DU_NOYAU[] = {0x9fa0 /* proc */, 0x62656572 /* sysfs */};
#endif

bool dossier_du_systeme(int dossier) {
#ifdef __linux__
    struct statfs etat {};
    if (::fstatfs(dossier, &etat) != 0) return false;
    for (const unsigned long type : SYSTEMES_DU_NOYAU)
        if (static_cast<unsigned long>(etat.f_type) == type) return true;
#else
    (void)dossier;
#endif
    return false;
}

// 0 when the name to replace is free or a regular file other than the one
// being read; else why it must not be written.
int examiner_cible(const T_REMPLACEMENT& remplacement) {
    struct stat etat {};
    struct stat lu {};
    const char* nom = remplacement.nom.c_str();
    // Followed through links: a link to the file being read is that file.
    if (remplacement.lu >= 0 && ::fstatat(remplacement.dossier, nom, &etat, 0) == 0 &&
        ::fstat(remplacement.lu, &lu) == 0 && etat.st_dev == lu.st_dev && etat.st_ino == lu.st_ino)
        return LE_FICHIER_LU;
    if (::fstatat(remplacement.dossier, nom, &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(etat.st_mode)) return PAS_UN_FICHIER_ORDINAIRE;
    // A file its user may not write is not replaced either, though its
    // folder would let it be.
    return ::faccessat(remplacement.dossier, nom, W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int creer_provisoire(T_REMPLACEMENT& remplacement) {
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai) {
        remplacement.provisoire =
            DEBUT_PROVISOIRE + std::to_string(::getpid()) + "-" + std::to_string(essai);
        remplacement.descripteur = ::openat(remplacement.dossier, remplacement.provisoire.c_str(),
                                            O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (remplacement.descripteur >= 0) return 0;
        if (errno != EEXIST) break;
    }
    const int numero = errno;
    remplacement.provisoire.clear();
    return numero;
}

// A file replaced keeps who may read and write it; a new one has the
// bits the user's mask gives.
int garder_les_droits(const T_REMPLACEMENT& remplacement) {
    struct stat etat {};
    if (::fstatat(remplacement.dossier, remplacement.nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    return ::fchmod(remplacement.descripteur, etat.st_mode & 0777) == 0 ? 0 : errno;
}

// Puts the running program file's whole path, as the system tells it, in
// chemin, ended by a NUL; returns its length, 0 where the system cannot tell.
// No memory is taken: the name is wanted before the program has any.
std::size_t chemin_du_programme(char (&chemin)[PATH_MAX + 1]) {
    chemin[0] = '\0';
#ifdef __linux__
    const ssize_t taille = ::readlink("/proc/self/exe", chemin, PATH_MAX);
    if (taille > 0 && taille < PATH_MAX) {
        chemin[taille] = '\0';
        return static_cast<std::size_t>(taille);
    }
    chemin[0] = '\0';
#endif
    return 0;
}

}   // namespace

void preparer_systeme() {
    // A reader that closes the pipe early, or a file-size limit, must meet
    // the fatal report, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    terminal = ::isatty(STDOUT_FILENO) == 1;
    terminal_utf8 = terminal && locale_en_utf8();
}

const char* nom_du_programme(const char* argv0) {
    static char nom[LONGUEUR_NOM_PROGRAMME_MAX + 1];
    char lien[PATH_MAX + 1];
    const char* chemin = chemin_du_programme(lien) > 0 ? lien : argv0 != nullptr ? argv0 : "";
    const char* barre = std::strrchr(chemin, '/');
    const char* base = barre != nullptr ? barre + 1 : chemin;
    const std::size_t longueur = std::min(std::strlen(base), LONGUEUR_NOM_PROGRAMME_MAX);
    std::memcpy(nom, base, longueur);
    nom[longueur] = '\0';
    return nom;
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

// A terminal here takes the UTF-8 bytes as they are.
int ecrire_texte(int descripteur, const char* octets, std::size_t taille) {
    return ecrire_descripteur(descripteur, octets, taille);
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

int fermer_descripteur(int descripteur) {
    return ::close(descripteur) == 0 || errno == EINTR ? 0 : errno;
}

int commencer_remplacement(const std::string& nom, int lu, T_REMPLACEMENT& remplacement) {
    remplacement = T_REMPLACEMENT{};
    remplacement.lu = lu;
    const std::size_t barre = nom.find_last_of('/');
    const std::string dossier = barre == std::string::npos ? "." : nom.substr(0, barre + 1);
    remplacement.nom = barre == std::string::npos ? nom : nom.substr(barre + 1);
    // "dossier/" names a folder, never a file to write.
    if (remplacement.nom.empty()) return PAS_UN_FICHIER_ORDINAIRE;
    remplacement.dossier = ::open(dossier.c_str(), OUVERTURE_DU_DOSSIER);
    if (remplacement.dossier < 0) return errno;
    int numero = dossier_du_systeme(remplacement.dossier) ? PAS_UN_FICHIER_ORDINAIRE
                                                          : examiner_cible(remplacement);
    if (numero == 0) numero = creer_provisoire(remplacement);
    if (numero == 0) numero = garder_les_droits(remplacement);
    if (numero != 0) abandonner_remplacement(remplacement);
    return numero;
}

int achever_remplacement(T_REMPLACEMENT& remplacement) {
    int numero = ::fsync(remplacement.descripteur) == 0 ? 0 : errno;
    if (::close(remplacement.descripteur) != 0 && numero == 0 && errno != EINTR) numero = errno;
    remplacement.descripteur = -1;
    if (numero == 0) numero = examiner_cible(remplacement);
    if (numero == 0 && ::renameat(remplacement.dossier, remplacement.provisoire.c_str(),
                                  remplacement.dossier, remplacement.nom.c_str()) != 0)
        numero = errno == ENOENT ? PROVISOIRE_DISPARU : errno;
    // A temporary name that vanished may since be another run's: it is left alone.
    if (numero == PROVISOIRE_DISPARU) remplacement.provisoire.clear();
    if (numero != 0) {
        abandonner_remplacement(remplacement);
        return numero;
    }
    ::close(remplacement.dossier);
    remplacement.dossier = -1;
    return 0;
}

void abandonner_remplacement(T_REMPLACEMENT& remplacement) {
    if (remplacement.descripteur >= 0) ::close(remplacement.descripteur);
    if (remplacement.dossier >= 0 && !remplacement.provisoire.empty())
        ::unlinkat(remplacement.dossier, remplacement.provisoire.c_str(), 0);
    if (remplacement.dossier >= 0) ::close(remplacement.dossier);
    remplacement.descripteur = remplacement.dossier = -1;
}

std::int64_t position_de_lecture(int descripteur, int& numero) {
    const off_t position = ::lseek(descripteur, 0, SEEK_CUR);
    if (position < 0) numero = errno;
    return position;
}

int ouvrir_provisoire(int& numero) {
    std::FILE* fichier = std::tmpfile();
    if (fichier == nullptr) {
        numero = errno;
        return -1;
    }
    // A copy above the standard descriptors: closed ones, the file took them.
    const int descripteur = ::fcntl(::fileno(fichier), F_DUPFD_CLOEXEC, DESCRIPTEUR_ERREUR + 1);
    if (descripteur < 0) numero = errno;
    std::fclose(fichier);
    return descripteur;
}

long lire_a_la_position(int descripteur, std::int64_t position, char* octets, std::size_t taille,
                        int& numero) {
    for (;;) {
        const ssize_t lus = ::pread(descripteur, octets, taille, static_cast<off_t>(position));
        if (lus >= 0) return static_cast<long>(lus);
        if (errno == EINTR) continue;
        numero = errno;
        return -1;
    }
}

std::uint64_t graine_du_systeme() {
    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME, &maintenant);
    constexpr std::uint64_t NANOSECONDES_PAR_SECONDE = 1000000000;
    std::uint64_t graine =
        static_cast<std::uint64_t>(maintenant.tv_sec) * NANOSECONDES_PAR_SECONDE +
        static_cast<std::uint64_t>(maintenant.tv_nsec);
    std::uint64_t hasard = 0;
    if (::getentropy(&hasard, sizeof hasard) == 0) graine ^= hasard;
    return graine;
}

std::string dossier_du_programme() {
    char lien[PATH_MAX + 1];
    const std::string_view chemin(lien, chemin_du_programme(lien));
    const std::size_t barre = chemin.find_last_of('/');
    return barre == std::string_view::npos ? std::string() : std::string(chemin.substr(0, barre));
}

bool separe_un_dossier(char c) { return c == '/'; }

void demander_grandes_pages(void* debut, std::size_t taille) {
#ifdef MADV_HUGEPAGE
    // Only whole pages may be advised: the part of the block they cover.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t avant = (page - reinterpret_cast<std::uintptr_t>(debut) % page) % page;
    if (taille <= avant) return;
    const std::size_t pages = (taille - avant) / page * page;
    // Only a wish: where the system refuses, the pages are the usual ones.
    if (pages > 0)
        static_cast<void>(::madvise(static_cast<char*>(debut) + avant, pages, MADV_HUGEPAGE));
#else
    static_cast<void>(debut);
    static_cast<void>(taille);
#endif
}
