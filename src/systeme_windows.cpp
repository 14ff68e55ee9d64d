// The operating system on Windows, through its C runtime's descriptors, and
// the console's own wide-character output.
#include <cerrno>
#include <climits>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "systeme.h"

namespace {

HANDLE console = nullptr;   // standard output's console, when it is one

// Latin-1 characters shown at a time on the console.
constexpr std::size_t BLOC_CONSOLE = 4096;
// The most bytes one call of the runtime takes.
constexpr std::size_t BLOC_MAX = INT_MAX;

// Each Latin-1 byte is the character of the same number: the console,
// whatever its code page, shows it as itself.
int ecrire_console(const char* octets, std::size_t taille) {
    wchar_t texte[BLOC_CONSOLE];
    while (taille > 0) {
        const std::size_t bloc = taille < BLOC_CONSOLE ? taille : BLOC_CONSOLE;
        for (std::size_t i = 0; i < bloc; ++i)
            texte[i] = static_cast<wchar_t>(static_cast<unsigned char>(octets[i]));
        DWORD ecrits = 0;
        if (!WriteConsoleW(console, texte, static_cast<DWORD>(bloc), &ecrits, nullptr) ||
            ecrits == 0)
            return EIO;
        octets += ecrits;
        taille -= ecrits;
    }
    return 0;
}

// The running program file's whole path, as Windows tells it; empty when
// it cannot.
std::string chemin_du_module() {
    char chemin[MAX_PATH];
    const DWORD taille = GetModuleFileNameA(nullptr, chemin, sizeof chemin);
    return taille > 0 && taille < sizeof chemin ? std::string(chemin, taille) : std::string();
}

}  // namespace

void preparer_systeme() {
    // Bytes in and out as they are: no CR added before LF, none taken away.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    const HANDLE sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    console = sortie != INVALID_HANDLE_VALUE && GetConsoleMode(sortie, &mode) ? sortie : nullptr;
}

std::string nom_du_programme(const char* argv0) {
    std::string nom = chemin_du_module();
    if (nom.empty() && argv0 != nullptr) nom = argv0;
    const std::size_t barre = nom.find_last_of("/\\");
    return barre == std::string::npos ? nom : nom.substr(barre + 1);
}

bool sortie_sur_terminal() { return console != nullptr; }

int ecrire_descripteur(int descripteur, const char* octets, std::size_t taille) {
    while (taille > 0) {
        const unsigned bloc = static_cast<unsigned>(taille < BLOC_MAX ? taille : BLOC_MAX);
        const int ecrits = _write(descripteur, octets, bloc);
        if (ecrits < 0) return errno;
        octets += ecrits;
        taille -= static_cast<std::size_t>(ecrits);
    }
    return 0;
}

int ecrire_sortie(const char* octets, std::size_t taille) {
    return console != nullptr ? ecrire_console(octets, taille)
                              : ecrire_descripteur(DESCRIPTEUR_SORTIE, octets, taille);
}

long lire_descripteur(int descripteur, char* octets, std::size_t taille, int& numero) {
    const int lus =
        _read(descripteur, octets, static_cast<unsigned>(taille < BLOC_MAX ? taille : BLOC_MAX));
    if (lus < 0) numero = errno;
    return lus;
}

std::size_t longueur_chemin_max() { return MAX_PATH; }

bool est_fichier_ordinaire(const std::string& nom) {
    struct _stat64 etat {};
    return _stat64(nom.c_str(), &etat) == 0 && (etat.st_mode & _S_IFMT) == _S_IFREG;
}

int ouvrir_en_lecture(const std::string& nom, int& numero) {
    const int descripteur = _open(nom.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (descripteur < 0) {
        // A folder does not open here at all: it is no regular file, as elsewhere.
        numero = errno == EACCES && !est_fichier_ordinaire(nom) ? PAS_UN_FICHIER_ORDINAIRE : errno;
        return -1;
    }
    struct _stat64 etat {};
    const bool lu = _fstat64(descripteur, &etat) == 0;
    if (lu && (etat.st_mode & _S_IFMT) == _S_IFREG) return descripteur;
    numero = lu ? PAS_UN_FICHIER_ORDINAIRE : errno;
    _close(descripteur);
    return -1;
}

int ouvrir_en_ecriture(const std::string& nom, int& numero) {
    const int descripteur = _open(nom.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY |
                                                   _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (descripteur < 0) numero = errno;
    return descripteur;
}

int fermer_descripteur(int descripteur) { return _close(descripteur) == 0 ? 0 : errno; }

int remplacer_fichier(const std::string& nom, const std::string& provisoire, const char* octets,
                      std::size_t taille) {
    struct _stat64 etat {};
    if (_stat64(nom.c_str(), &etat) == 0 && (etat.st_mode & _S_IFMT) != _S_IFREG)
        return PAS_UN_FICHIER_ORDINAIRE;
    const int descripteur = _open(provisoire.c_str(),
                                  _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                  _S_IREAD | _S_IWRITE);
    if (descripteur < 0) return errno;
    int numero = ecrire_descripteur(descripteur, octets, taille);
    if (numero == 0 && _commit(descripteur) != 0) numero = errno;
    if (_close(descripteur) != 0 && numero == 0) numero = errno;
    // Unlike rename, MoveFileEx may put a file in the place of another.
    if (numero == 0 && !MoveFileExA(provisoire.c_str(), nom.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        numero = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    if (numero != 0) _unlink(provisoire.c_str());
    return numero;
}

std::string dossier_du_programme() {
    const std::string chemin = chemin_du_module();
    const std::size_t barre = chemin.find_last_of("/\\");
    return barre == std::string::npos ? std::string() : chemin.substr(0, barre);
}

bool separe_un_dossier(char c) { return c == '/' || c == '\\' || c == ':'; }
