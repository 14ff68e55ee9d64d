// The operating system on Windows, through its C runtime's descriptors, and
// the console's own wide-character output.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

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

// Temporary names tried beside a file: each run has its own, and one left by
// a run that died is passed over.
constexpr int ESSAIS_PROVISOIRE = 100;

// The C runtime's number for what MoveFileEx met.
int numero_de(DWORD erreur) {
    switch (erreur) {
        case ERROR_FILE_NOT_FOUND: return PROVISOIRE_DISPARU;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        default: return EIO;
    }
}

// The volume and the index of the file a handle stands for.
bool identite(HANDLE fichier, BY_HANDLE_FILE_INFORMATION& information) {
    return fichier != INVALID_HANDLE_VALUE && GetFileInformationByHandle(fichier, &information);
}

// True when the named file is the one open on the descriptor lu.
bool est_le_fichier_lu(const std::string& nom, int lu) {
    BY_HANDLE_FILE_INFORMATION du_nom{};
    BY_HANDLE_FILE_INFORMATION du_lu{};
    const HANDLE fichier =
        CreateFileA(nom.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool connu = identite(fichier, du_nom);
    if (fichier != INVALID_HANDLE_VALUE) CloseHandle(fichier);
    return connu && identite(reinterpret_cast<HANDLE>(_get_osfhandle(lu)), du_lu) &&
           du_nom.dwVolumeSerialNumber == du_lu.dwVolumeSerialNumber &&
           du_nom.nFileIndexHigh == du_lu.nFileIndexHigh &&
           du_nom.nFileIndexLow == du_lu.nFileIndexLow;
}

// 0 when the name to replace is free or a regular file other than the one
// being read; else why it must not be written.
int examiner_cible(const T_REMPLACEMENT& remplacement) {
    const char* nom = remplacement.nom.c_str();
    if (remplacement.lu >= 0 && est_le_fichier_lu(remplacement.nom, remplacement.lu))
        return LE_FICHIER_LU;
    const DWORD attributs = GetFileAttributesA(nom);
    if (attributs == INVALID_FILE_ATTRIBUTES) {
        switch (GetLastError()) {
            case ERROR_FILE_NOT_FOUND: return 0;
            case ERROR_PATH_NOT_FOUND: return ENOENT;
            case ERROR_ACCESS_DENIED: return EACCES;
            default: return EINVAL;
        }
    }
    if ((attributs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !est_fichier_ordinaire(remplacement.nom))
        return PAS_UN_FICHIER_ORDINAIRE;
    // A read-only file is not replaced, as MoveFileEx would refuse at the end.
    return (attributs & FILE_ATTRIBUTE_READONLY) != 0 ? EACCES : 0;
}

// Puts the running program file's whole path, as Windows tells it, in
// chemin, ended by a NUL; returns its length, 0 where it cannot tell. No
// memory is taken: the name is wanted before the program has any.
std::size_t chemin_du_module(char (&chemin)[MAX_PATH]) {
    const DWORD taille = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    if (taille > 0 && taille < MAX_PATH) return taille;
    chemin[0] = '\0';
    return 0;
}

}   // namespace

void preparer_systeme() {
    // Bytes in and out as they are: no CR added before LF, none taken away.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    const HANDLE sortie = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    console = sortie != INVALID_HANDLE_VALUE && GetConsoleMode(sortie, &mode) ? sortie : nullptr;
}

const char* nom_du_programme(const char* argv0) {
    static char nom[LONGUEUR_NOM_PROGRAMME_MAX + 1];
    char module[MAX_PATH];
    const char* chemin = chemin_du_module(module) > 0 ? module : argv0 ? argv0 : "";
    const char* base = chemin;
    for (const char* c = chemin; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\') base = c + 1;
    const std::size_t longueur = std::min(std::strlen(base), LONGUEUR_NOM_PROGRAMME_MAX);
    std::memcpy(nom, base, longueur);
    nom[longueur] = '\0';
    return nom;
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

int ecrire_texte(int descripteur, const char* octets, std::size_t taille) {
    return ecrire_descripteur(descripteur, octets, taille);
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

int fermer_descripteur(int descripteur) { return _close(descripteur) == 0 ? 0 : errno; }

int commencer_remplacement(const std::string& nom, int lu, T_REMPLACEMENT& remplacement) {
    remplacement = T_REMPLACEMENT{};
    remplacement.lu = lu;
    remplacement.nom = nom;
    const std::size_t barre = nom.find_last_of("/\\");
    if (barre + 1 == nom.size()) return PAS_UN_FICHIER_ORDINAIRE;   // names a folder
    const std::string dossier = barre == std::string::npos ? "" : nom.substr(0, barre + 1);
    int numero = examiner_cible(remplacement);
    for (int essai = 0; numero == 0 && essai < ESSAIS_PROVISOIRE; ++essai) {
        remplacement.provisoire = dossier + DEBUT_PROVISOIRE +
                                  std::to_string(GetCurrentProcessId()) + "-" +
                                  std::to_string(essai);
        remplacement.descripteur =
            _open(remplacement.provisoire.c_str(),
                  _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
        if (remplacement.descripteur >= 0) return 0;
        if (errno != EEXIST || essai + 1 == ESSAIS_PROVISOIRE) numero = errno;
    }
    remplacement.provisoire.clear();
    return numero;
}

int achever_remplacement(T_REMPLACEMENT& remplacement) {
    int numero = _commit(remplacement.descripteur) == 0 ? 0 : errno;
    if (_close(remplacement.descripteur) != 0 && numero == 0) numero = errno;
    remplacement.descripteur = -1;
    if (numero == 0) numero = examiner_cible(remplacement);
    // Unlike rename, MoveFileEx may put a file in the place of another.
    if (numero == 0 && !MoveFileExA(remplacement.provisoire.c_str(), remplacement.nom.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        numero = numero_de(GetLastError());
    if (numero == PROVISOIRE_DISPARU) remplacement.provisoire.clear();
    if (numero != 0) abandonner_remplacement(remplacement);
    return numero;
}

void abandonner_remplacement(T_REMPLACEMENT& remplacement) {
    if (remplacement.descripteur >= 0) _close(remplacement.descripteur);
    if (!remplacement.provisoire.empty()) _unlink(remplacement.provisoire.c_str());
    remplacement.descripteur = -1;
}

std::int64_t position_de_lecture(int descripteur, int& numero) {
    const __int64 position = _telli64(descripteur);
    if (position < 0) numero = errno;
    return position;
}

int ouvrir_provisoire(int& numero) {
    // The C library's tmpfile writes into the root of the drive, which a
    // user may not: the user's own temporary folder, and a name removed on close.
    char dossier[MAX_PATH + 1];
    const DWORD taille = GetTempPathA(sizeof dossier, dossier);
    if (taille == 0 || taille > MAX_PATH) {
        numero = ENOENT;
        return -1;
    }
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai) {
        const std::string nom = std::string(dossier, taille) + DEBUT_PROVISOIRE +
                                std::to_string(GetCurrentProcessId()) + "-" + std::to_string(essai);
        const int descripteur =
            _open(nom.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                  _S_IREAD | _S_IWRITE);
        if (descripteur >= 0) return descripteur;
        if (errno != EEXIST) break;
    }
    numero = errno;
    return -1;
}

long lire_a_la_position(int descripteur, std::int64_t position, char* octets, std::size_t taille,
                        int& numero) {
    const __int64 place = _telli64(descripteur);
    if (place < 0 || _lseeki64(descripteur, position, SEEK_SET) < 0) {
        numero = errno;
        return -1;
    }
    const long lus = lire_descripteur(descripteur, octets, taille, numero);
    if (_lseeki64(descripteur, place, SEEK_SET) < 0 && lus >= 0) {
        numero = errno;
        return -1;
    }
    return lus;
}

std::uint64_t graine_du_systeme() {
    FILETIME instant{};
    GetSystemTimeAsFileTime(&instant);
    std::uint64_t graine =
        (static_cast<std::uint64_t>(instant.dwHighDateTime) << 32) | instant.dwLowDateTime;
    std::uint64_t hasard = 0;
    if (RtlGenRandom(&hasard, sizeof hasard)) graine ^= hasard;
    return graine;
}

std::string dossier_du_programme() {
    char module[MAX_PATH];
    const std::string_view chemin(module, chemin_du_module(module));
    const std::size_t barre = chemin.find_last_of("/\\");
    return barre == std::string_view::npos ? std::string() : std::string(chemin.substr(0, barre));
}

bool separe_un_dossier(char c) { return c == '/' || c == '\\' || c == ':'; }

// Windows gives large pages only to a program granted the right to lock
// memory: nothing to ask.
void demander_grandes_pages(void* /*debut*/, std::size_t /*taille*/) {}
