#include "essai.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "U_FIN.h"
#include "console.h"

void terminer_programme(int statut) { throw T_FIN_PROGRAMME{statut}; }

void preparer_essai() {
    const int muet = ::open("/dev/null", O_WRONLY);
    exiger(muet >= 0 && ::dup2(muet, STDOUT_FILENO) == STDOUT_FILENO, "/dev/null can be opened");
    ::close(muet);
    init_console("chat_souris");
}

void exiger(bool condition, const char* quoi) {
    if (condition) return;
    std::fprintf(stderr, "fault in the game: %s\n", quoi);
    std::abort();
}

int premier_descripteur_libre() {
    const int descripteur = ::open("/dev/null", O_RDONLY);
    ::close(descripteur);
    return descripteur;
}
