// A seam for the fault cases, loaded into the game with LD_PRELOAD: it makes
// the system do, on cue, what it does only at odd moments, so that no case
// depends on timing.
//   CHAT_SOURIS_FERMETURE_INTERROMPUE=1  every close of a descriptor above 2
//       closes it, then answers that a signal interrupted it (EINTR);
//   CHAT_SOURIS_ECHANGE=NAME:PIPE  the first open of NAME first renames PIPE
//       (a named pipe) over it: the labyrinth file is swapped for a pipe
//       between the game's check of the name and its open.
#include <dlfcn.h>
#include <fcntl.h>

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

int ouvrir(const char* nom_suivante, const char* chemin, int drapeaux, va_list suite) {
    const mode_t mode = (drapeaux & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(suite, int)) : 0;
    echanger_si_demande(chemin);
    return suivante<T_OPEN>(nom_suivante)(chemin, drapeaux, mode);
}

}  // namespace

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

extern "C" int close(int descripteur) {
    const int resultat = suivante<int (*)(int)>("close")(descripteur);
    if (resultat == 0 && descripteur > 2 && std::getenv("CHAT_SOURIS_FERMETURE_INTERROMPUE")) {
        errno = EINTR;
        return -1;
    }
    return resultat;
}
