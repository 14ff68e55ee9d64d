// The operating system on Linux and other POSIX systems: the standard
// streams and the terminal, the files read, the program's own path, the
// planes' pages, and the ending signals a temporary file must not outlive
// (the file written in the place of another is remplacement_posix.cpp's).
#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <langinfo.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <poll.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "systeme.h"
#include "systeme_posix.h"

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

#ifdef __GLIBC__
// The size from which the C library takes a block straight from the system
// and gives it back when freed: its own first choice.
constexpr int SEUIL_DES_GRANDS_BLOCS = 128 * 1024;
#endif

// The smallest block worth huge pages: one of them, on x86-64.
constexpr std::size_t TAILLE_GRANDE_PAGE = std::size_t{2} << 20;

// taille rounded up to whole huge pages.
constexpr std::size_t grandes_pages_entieres(std::size_t taille) {
    return (taille + TAILLE_GRANDE_PAGE - 1) / TAILLE_GRANDE_PAGE * TAILLE_GRANDE_PAGE;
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

// A standard descriptor the program was started without is taken by
// /dev/null, opened the wrong way round: no file the program opens gets its
// number, and each use of it fails as on a closed one (EBADF).
void reserver_descripteurs_standard() {
    for (const int descripteur : {DESCRIPTEUR_ENTREE, DESCRIPTEUR_SORTIE, DESCRIPTEUR_ERREUR}) {
        if (::fcntl(descripteur, F_GETFD) >= 0 || errno != EBADF) continue;
        const int nul =
            ::open("/dev/null", descripteur == DESCRIPTEUR_ENTREE ? O_WRONLY : O_RDONLY);
        if (nul >= 0 && nul != descripteur) {
            ::dup2(nul, descripteur);
            ::close(nul);
        }
    }
}

}   // namespace

void preparer_systeme() {
    reserver_descripteurs_standard();
#ifdef __GLIBC__
    // A large block given back goes back to the system: left to itself, the
    // C library raises this bound to the largest block freed, then keeps
    // such blocks of one game for the next, and holds more memory at each.
    mallopt(M_MMAP_THRESHOLD, SEUIL_DES_GRANDS_BLOCS);
#endif
    // A reader that closes the pipe early, or a file-size limit, must meet
    // the fatal report, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    terminal = ::isatty(STDOUT_FILENO) == 1;
    terminal_utf8 = terminal && locale_en_utf8();
}

void prendre_arguments(int& /*argc*/, char**& /*argv*/) {}

const char* nom_du_programme(const char* argv0) {
    static char nom[LONGUEUR_NOM_PROGRAMME_MAX + 1];
    char lien[PATH_MAX + 1];
    copier_nom_de_base(chemin_du_programme(lien) > 0 ? lien : argv0 != nullptr ? argv0 : "", nom);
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
int ecrire_utf8(int descripteur, const char* octets, std::size_t taille) {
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

int revenir_au_debut(int descripteur) { return ::lseek(descripteur, 0, SEEK_SET) == 0 ? 0 : errno; }

std::int64_t position_de_lecture(int descripteur, int& numero) {
    const off_t position = ::lseek(descripteur, 0, SEEK_CUR);
    if (position < 0) numero = errno;
    return position;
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

std::string nom_tape_en_chemin(const std::string& nom) { return nom; }

bool commandes_pour_cmd() { return false; }

bool separe_un_dossier(char c) { return c == '/'; }

std::string page_du_manuel(std::string_view programme) { return "man " + std::string(programme); }

void* prendre_pages(std::size_t taille) {
    // A block smaller than a huge page comes from the C library, which gives
    // it back to the system from SEUIL_DES_GRANDS_BLOCS on, and whose bounds
    // the sanitizers watch.
    if (taille < TAILLE_GRANDE_PAGE) return std::calloc(taille == 0 ? 1 : taille, 1);
    if (taille > SIZE_MAX - 2 * TAILLE_GRANDE_PAGE) return nullptr;
    const std::size_t longueur = grandes_pages_entieres(taille);
    // A huge page's start is found in a block one huge page longer, whose
    // ends are given back at once.
    const std::size_t demandee = longueur + TAILLE_GRANDE_PAGE;
    void* const place =
        ::mmap(nullptr, demandee, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (place == MAP_FAILED) return nullptr;
    char* const bloc = static_cast<char*>(place);
    const std::size_t avant =
        (TAILLE_GRANDE_PAGE - reinterpret_cast<std::uintptr_t>(bloc) % TAILLE_GRANDE_PAGE) %
        TAILLE_GRANDE_PAGE;
    if (avant > 0) ::munmap(bloc, avant);
    ::munmap(bloc + avant + longueur, TAILLE_GRANDE_PAGE - avant);
#ifdef MADV_HUGEPAGE
    // Only a wish: where the system refuses, the pages are the usual ones.
    static_cast<void>(::madvise(bloc + avant, longueur, MADV_HUGEPAGE));
#endif
    return bloc + avant;
}

void rendre_pages(void* debut, std::size_t taille) noexcept {
    if (taille < TAILLE_GRANDE_PAGE) return std::free(debut);
    if (debut != nullptr) ::munmap(debut, grandes_pages_entieres(taille));
}

namespace {

// The ending signals, after which a named temporary file must not stay:
// every one whose default action ends the program but for a fault of its
// own (SEGV, BUS, FPE: the system's and the sanitizers') and for SIGPIPE and
// SIGXFSZ, ignored so that a write fails instead. An interruption, a
// termination, a hang-up, a quit, a CPU limit, the timers and the users'.
constexpr int SIGNAUX_DE_FIN[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGXCPU,
                                  SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF};

// The named temporary file of the replacement under way, kept ready for the
// ending signals' handler and the report of a lack of memory, which can do
// nothing but remove it: its name in a buffer of its own, and its folder,
// -1 while no name is ready.
char provisoire_pret[NAME_MAX + 1];
volatile std::sig_atomic_t dossier_pret = -1;

void retirer_provisoire_pret() {
    const int dossier = dossier_pret;
    if (dossier >= 0) ::unlinkat(dossier, provisoire_pret, 0);
    dossier_pret = -1;
}

sigset_t signaux_de_fin() {
    sigset_t fin;
    ::sigemptyset(&fin);
    for (const int signal : SIGNAUX_DE_FIN) ::sigaddset(&fin, signal);
    return fin;
}

// Removes the named temporary file, then lets the signal end the program as
// it would have: its default action back, raised again and let through.
// Every ending signal is held back meanwhile, so that a second one, come
// before the file is removed, cannot end the program first and leave it.
void finir_par_signal(int signal) {
    retirer_provisoire_pret();
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    ::sigemptyset(&defaut.sa_mask);
    ::sigaction(signal, &defaut, nullptr);
    ::raise(signal);
    sigset_t celui_ci;
    ::sigemptyset(&celui_ci);
    ::sigaddset(&celui_ci, signal);
    ::sigprocmask(SIG_UNBLOCK, &celui_ci, nullptr);
}

}   // namespace

// Installed once, before the first temporary name is made, one handler for
// them all; a signal the program was started to ignore (nohup, a job in the
// background) stays ignored.
void garder_des_signaux_de_fin() {
    static bool gardes = false;
    if (gardes) return;
    gardes = true;
    struct sigaction garde {};
    garde.sa_handler = finir_par_signal;
    garde.sa_mask = signaux_de_fin();
    for (const int signal : SIGNAUX_DE_FIN) {
        struct sigaction avant {};
        if (::sigaction(signal, nullptr, &avant) != 0 || avant.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &garde, nullptr);
    }
}

T_SIGNAUX_RETENUS retenir_les_signaux() {
    const sigset_t fin = signaux_de_fin();
    T_SIGNAUX_RETENUS retenus{};
    ::sigprocmask(SIG_BLOCK, &fin, &retenus.avant);
    return retenus;
}

void laisser_passer(const T_SIGNAUX_RETENUS& retenus) {
    ::sigprocmask(SIG_SETMASK, &retenus.avant, nullptr);
}

void tenir_pret(const T_REMPLACEMENT& remplacement, bool pret) {
    dossier_pret = -1;
    if (!pret) return;
    const std::size_t longueur = std::min(remplacement.provisoire.size(), std::size_t{NAME_MAX});
    std::memcpy(provisoire_pret, remplacement.provisoire.data(), longueur);
    provisoire_pret[longueur] = '\0';
    dossier_pret = remplacement.dossier;
}

void retirer_provisoire() { retirer_provisoire_pret(); }
