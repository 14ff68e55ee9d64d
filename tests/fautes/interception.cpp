// A seam for the fault cases, loaded into the game with LD_PRELOAD: it makes
// the system do, on cue, what it does only at odd moments, so that no case
// depends on timing.
//   CHAT_SOURIS_FERMETURE_INTERROMPUE=1  every close of a descriptor above 2
//       closes it, then answers that a signal interrupted it (EINTR);
//   CHAT_SOURIS_ECHANGE=NAME:PIPE  the first open of NAME first renames PIPE
//       (a named pipe) over it: the labyrinth file is swapped for a pipe
//       between the game's check of the name and its open;
//   CHAT_SOURIS_ECHANGE_A_LA_CREATION=NAME:OTHER  the first open that may
//       make a file first renames OTHER over NAME: the output of
//       --corriger swapped once its name has been checked;
//   CHAT_SOURIS_PROVISOIRE_DISPARU=1  each fsync first removes the file
//       it pushes to the disk: a temporary file that vanished before it
//       could take its place;
//   CHAT_SOURIS_JOURNAL=FILE  each open that may write, make or empty a
//       file adds a line "open PATH" to FILE ("sans nom PATH" for a file
//       made with no name in the folder PATH);
//   CHAT_SOURIS_SANS_NOM_REFUSE=1  every open of a file with no name
//       (O_TMPFILE) fails as on a file system that has none (EOPNOTSUPP);
//   CHAT_SOURIS_APRES_RENOMMAGE=NAME:OTHER  the first renameat that puts a
//       file in place is followed by a rename of OTHER over NAME: the
//       output of --corriger swapped once it is written;
//   CHAT_SOURIS_RELECTURE_ECHOUE=1  every read at a given place (pread)
//       fails as a disk would (EIO): blanks of an earlier block that
//       --corriger cannot read again;
//   CHAT_SOURIS_SIGNAL=N  the first write to a descriptor above 2 first
//       sends the program signal N: a signal in the middle of a file's writing;
//   CHAT_SOURIS_ATTRIBUT_REFUSE=1  every fsetxattr fails as on a file
//       system that refuses the attribute (EPERM);
//   CHAT_SOURIS_ECRITURE_LENTE=MS  every write to a descriptor above 2 first
//       waits MS milliseconds: a file whose writing lasts, for signals sent
//       from outside at any moment to find its temporary file there.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using T_OPEN = int (*)(const char*, int, ...);

template <typename T>
T suivante(const char* nom) {
    return reinterpret_cast<T>(dlsym(RTLD_NEXT, nom));
}

// Renames the pipe over the file the first time that file is opened.
void echanger_si_demande(const char* chemin) {
    static bool fait = false;
    const char* demande = std::getenv("CHAT_SOURIS_ECHANGE");
    if (fait || demande == nullptr) return;
    const std::string echange = demande;
    const std::size_t deux_points = echange.find(':');
    if (deux_points == std::string::npos || echange.substr(0, deux_points) != chemin) return;
    fait = true;
    std::rename(echange.substr(deux_points + 1).c_str(), chemin);
}

// Renames OTHER over NAME, as NAME:OTHER asks.
void renommer_par_dessus(const std::string& echange) {
    const std::size_t deux_points = echange.find(':');
    std::rename(echange.substr(deux_points + 1).c_str(), echange.substr(0, deux_points).c_str());
}

// True for an open that makes a file, named or not.
bool cree(int drapeaux) { return (drapeaux & O_CREAT) != 0 || (drapeaux & O_TMPFILE) == O_TMPFILE; }

// Renames OTHER over NAME the first time a file may be made.
void echanger_a_la_creation(int drapeaux) {
    static bool fait = false;
    const char* demande = std::getenv("CHAT_SOURIS_ECHANGE_A_LA_CREATION");
    if (fait || demande == nullptr || !cree(drapeaux)) return;
    fait = true;
    renommer_par_dessus(demande);
}

void noter_ecriture(const char* chemin, int drapeaux) {
    const char* journal = std::getenv("CHAT_SOURIS_JOURNAL");
    if (journal == nullptr || (drapeaux & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) == 0) return;
    if (std::FILE* fichier = std::fopen(journal, "a")) {
        std::fprintf(fichier, (drapeaux & O_TMPFILE) == O_TMPFILE ? "sans nom %s\n" : "open %s\n",
                     chemin);
        std::fclose(fichier);
    }
}

// The mode follows the flags only where the call may make a file: read
// otherwise, it would be a word the caller never passed.
mode_t mode_demande(int drapeaux, va_list suite) {
    return cree(drapeaux) ? static_cast<mode_t>(va_arg(suite, int)) : 0;
}

// What the seam does before any open that names a file, whichever entry
// the program took.
void avant_ouverture(const char* chemin, int drapeaux) {
    echanger_a_la_creation(drapeaux);
    noter_ecriture(chemin, drapeaux);
}

// True when the seam refuses this open, as a file system without nameless files.
bool sans_nom_refuse(int drapeaux) {
    return (drapeaux & O_TMPFILE) == O_TMPFILE && std::getenv("CHAT_SOURIS_SANS_NOM_REFUSE");
}

int ouvrir(const char* nom_suivante, const char* chemin, int drapeaux, va_list suite) {
    const mode_t mode = mode_demande(drapeaux, suite);
    if (sans_nom_refuse(drapeaux)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    echanger_si_demande(chemin);
    avant_ouverture(chemin, drapeaux);
    return suivante<T_OPEN>(nom_suivante)(chemin, drapeaux, mode);
}

using T_OPENAT = int (*)(int, const char*, int, ...);

int ouvrir_dans(const char* nom_suivante, int dossier, const char* chemin, int drapeaux,
                va_list suite) {
    const mode_t mode = mode_demande(drapeaux, suite);
    if (sans_nom_refuse(drapeaux)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    avant_ouverture(chemin, drapeaux);
    return suivante<T_OPENAT>(nom_suivante)(dossier, chemin, drapeaux, mode);
}

}   // namespace

extern "C" int open(const char* chemin, int drapeaux, ...) {
    va_list suite;
    va_start(suite, drapeaux);
    const int descripteur = ouvrir("open", chemin, drapeaux, suite);
    va_end(suite);
    return descripteur;
}

extern "C" int open64(const char* chemin, int drapeaux, ...) {
    va_list suite;
    va_start(suite, drapeaux);
    const int descripteur = ouvrir("open64", chemin, drapeaux, suite);
    va_end(suite);
    return descripteur;
}

extern "C" int openat(int dossier, const char* chemin, int drapeaux, ...) {
    va_list suite;
    va_start(suite, drapeaux);
    const int descripteur = ouvrir_dans("openat", dossier, chemin, drapeaux, suite);
    va_end(suite);
    return descripteur;
}

extern "C" int openat64(int dossier, const char* chemin, int drapeaux, ...) {
    va_list suite;
    va_start(suite, drapeaux);
    const int descripteur = ouvrir_dans("openat64", dossier, chemin, drapeaux, suite);
    va_end(suite);
    return descripteur;
}

extern "C" int close(int descripteur) {
    const int resultat = suivante<int (*)(int)>("close")(descripteur);
    if (resultat == 0 && descripteur > 2 && std::getenv("CHAT_SOURIS_FERMETURE_INTERROMPUE")) {
        errno = EINTR;
        return -1;
    }
    return resultat;
}

extern "C" int fsync(int descripteur) {
    if (std::getenv("CHAT_SOURIS_PROVISOIRE_DISPARU")) {
        char chemin[4096];
        const std::string lien = "/proc/self/fd/" + std::to_string(descripteur);
        const ssize_t taille = readlink(lien.c_str(), chemin, sizeof chemin - 1);
        if (taille > 0) {
            chemin[taille] = '\0';
            unlink(chemin);
        }
    }
    return suivante<int (*)(int)>("fsync")(descripteur);
}

extern "C" ssize_t write(int descripteur, const void* octets, size_t taille) {
    static bool fait = false;
    const char* signal = std::getenv("CHAT_SOURIS_SIGNAL");
    if (!fait && signal != nullptr && descripteur > 2) {
        fait = true;
        kill(getpid(), std::atoi(signal));
    }
    if (const char* lente = std::getenv("CHAT_SOURIS_ECRITURE_LENTE"); lente && descripteur > 2)
        usleep(static_cast<useconds_t>(std::atoi(lente)) * 1000);
    return suivante<ssize_t (*)(int, const void*, size_t)>("write")(descripteur, octets, taille);
}

extern "C" int renameat(int dossier, const char* ancien, int nouveau_dossier, const char* nouveau) {
    const int resultat = suivante<int (*)(int, const char*, int, const char*)>(
        "renameat")(dossier, ancien, nouveau_dossier, nouveau);
    static bool fait = false;
    const char* demande = std::getenv("CHAT_SOURIS_APRES_RENOMMAGE");
    if (resultat == 0 && !fait && demande != nullptr) {
        fait = true;
        renommer_par_dessus(demande);
    }
    return resultat;
}

extern "C" ssize_t pread(int descripteur, void* octets, size_t taille, off_t position) {
    if (std::getenv("CHAT_SOURIS_RELECTURE_ECHOUE")) {
        errno = EIO;
        return -1;
    }
    return suivante<ssize_t (*)(int, void*, size_t, off_t)>("pread")(descripteur, octets, taille,
                                                                     position);
}

extern "C" int fsetxattr(int descripteur, const char* nom, const void* valeur, size_t taille,
                         int drapeaux) {
    if (std::getenv("CHAT_SOURIS_ATTRIBUT_REFUSE")) {
        errno = EPERM;
        return -1;
    }
    return suivante<int (*)(int, const char*, const void*, size_t, int)>(
        "fsetxattr")(descripteur, nom, valeur, taille, drapeaux);
}
