// The operating system on Windows, through its C runtime's descriptors, and
// the console's own wide-character output: the standard streams, the names
// in UTF-16, the files read, the program's own path, the planes' pages, and
// the ending signals a temporary file must not outlive (the file written in
// the place of another is remplacement_windows.cpp's).
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which they need.
#include <ntsecapi.h>
#include <shellapi.h>

#include "U_FENETRE.h"
#include "systeme.h"
#include "systeme_windows.h"

namespace {

HANDLE console = nullptr;          // standard output's console, when it is one
HANDLE console_erreur = nullptr;   // the error output's, when it is one
bool entree_console = false;       // standard input is a console

// Latin-1 characters shown at a time on the console.
constexpr std::size_t BLOC_CONSOLE = 4096;
// The most bytes one call of the runtime takes.
constexpr std::size_t BLOC_MAX = INT_MAX;

// Writes every UTF-16 character, as many calls as the console needs.
int ecrire_console_large(HANDLE sortie, const wchar_t* texte, std::size_t taille) {
    while (taille > 0) {
        DWORD ecrits = 0;
        if (!WriteConsoleW(sortie, texte, static_cast<DWORD>(taille), &ecrits, nullptr) ||
            ecrits == 0)
            return EIO;
        texte += ecrits;
        taille -= ecrits;
    }
    return 0;
}

// Each Latin-1 byte is the character of the same number: the console,
// whatever its code page, shows it as itself.
int ecrire_console(const char* octets, std::size_t taille) {
    wchar_t texte[BLOC_CONSOLE];
    while (taille > 0) {
        const std::size_t bloc = taille < BLOC_CONSOLE ? taille : BLOC_CONSOLE;
        for (std::size_t i = 0; i < bloc; ++i)
            texte[i] = static_cast<wchar_t>(static_cast<unsigned char>(octets[i]));
        if (const int numero = ecrire_console_large(console, texte, bloc); numero != 0)
            return numero;
        octets += bloc;
        taille -= bloc;
    }
    return 0;
}

// UTF-8 bytes shown at a time on a console, and the longest character.
constexpr std::size_t BLOC_TEXTE = 4096;
constexpr std::size_t OCTETS_PAR_CARACTERE_MAX = 4;

// The first bytes of a character a write ended in, kept for the next write to
// the same console: a text written in blocks may cut one in two.
struct T_DEBUT_DE_CARACTERE {
    char octets[OCTETS_PAR_CARACTERE_MAX] = {};
    std::size_t taille = 0;
};
T_DEBUT_DE_CARACTERE debut_sortie;
T_DEBUT_DE_CARACTERE debut_erreur;

// How many bytes of UTF-8 a character that begins with this byte takes; 1
// for a byte that begins none, which the conversion shows as a mark.
std::size_t longueur_utf8(unsigned char premier) {
    if ((premier & 0xE0) == 0xC0) return 2;
    if ((premier & 0xF0) == 0xE0) return 3;
    if ((premier & 0xF8) == 0xF0) return 4;
    return 1;
}

// How many of the bytes make whole characters: all but the beginning of a
// last character cut short.
std::size_t caracteres_entiers(const char* octets, std::size_t taille) {
    for (std::size_t recul = 1; recul <= std::min(taille, OCTETS_PAR_CARACTERE_MAX); ++recul) {
        const auto octet = static_cast<unsigned char>(octets[taille - recul]);
        if ((octet & 0xC0) != 0x80) return longueur_utf8(octet) > recul ? taille - recul : taille;
    }
    return taille;
}

// Shows UTF-8 text on a console, whatever its code page, by its UTF-16 form.
// The beginning of a character cut at the end waits in debut for the rest.
int ecrire_console_utf8(HANDLE sortie, T_DEBUT_DE_CARACTERE& debut, const char* octets,
                        std::size_t taille) {
    char bloc[OCTETS_PAR_CARACTERE_MAX + BLOC_TEXTE];
    wchar_t texte[OCTETS_PAR_CARACTERE_MAX + BLOC_TEXTE];
    while (taille > 0) {
        std::memcpy(bloc, debut.octets, debut.taille);
        const std::size_t pris = std::min(taille, BLOC_TEXTE);
        std::memcpy(bloc + debut.taille, octets, pris);
        const std::size_t plein = debut.taille + pris;
        const std::size_t entiers = caracteres_entiers(bloc, plein);
        debut.taille = plein - entiers;
        std::memcpy(debut.octets, bloc + entiers, debut.taille);
        octets += pris;
        taille -= pris;
        const int larges = MultiByteToWideChar(CP_UTF8, 0, bloc, static_cast<int>(entiers), texte,
                                               static_cast<int>(std::size(texte)));
        if (entiers > 0 && larges == 0) return EIO;
        if (const int numero =
                ecrire_console_large(sortie, texte, static_cast<std::size_t>(larges));
            numero != 0)
            return numero;
    }
    return 0;
}

// A character of Windows as the game's Latin-1 byte of the same number; one
// outside Latin-1 is a ?, which names no file on Windows.
char latin1_de(wchar_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; }

// The second half of a pair of UTF-16 units, whose first stands for the
// character.
bool seconde_moitie(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Standard input on a console, read as the characters typed (lire_de_la_console),
// each the game's Latin-1 byte. The second half of a pair of UTF-16 units
// gives nothing: the first gave the ?. Ctrl-Z then Enter is the code 26,
// which ends the input as in a file.
long lire_console(char* octets, std::size_t taille, int& numero) {
    wchar_t texte[BLOC_TEXTE];
    const long lus = lire_de_la_console(texte, std::min(taille, BLOC_TEXTE));
    if (lus < 0) {
        numero = EIO;
        return -1;
    }
    std::size_t ecrits = 0;
    for (long i = 0; i < lus; ++i)
        if (!seconde_moitie(texte[i])) octets[ecrits++] = latin1_de(texte[i]);
    return static_cast<long>(ecrits);
}

}   // namespace

// What the \\?\ form of a path begins with; the form of a network share's
// path begins with \\?\UNC\ where its usual form begins with \\.
constexpr std::wstring_view DEBUT_LONG = L"\\\\?\\";
constexpr std::wstring_view DEBUT_RESEAU_LONG = L"\\\\?\\UNC\\";

// The absolute path of a name, its folders parted by \ alone; the name
// itself where Windows cannot tell.
std::wstring chemin_absolu(const std::wstring& nom) {
    const DWORD taille = GetFullPathNameW(nom.c_str(), 0, nullptr, nullptr);
    std::wstring absolu(taille, L'\0');
    const DWORD longueur = GetFullPathNameW(nom.c_str(), taille, absolu.data(), nullptr);
    if (taille == 0 || longueur == 0 || longueur >= taille) return nom;
    absolu.resize(longueur);
    return absolu;
}

// The name as Windows opens it: past MAX_PATH, whole, only the \\?\ form
// of its absolute path opens (it takes no / and no .., which the absolute
// path has lost). A shorter name stays as it is, so that a device (NUL) or a
// name ending in blanks is read as everywhere on Windows.
std::wstring nom_ouvrable(std::wstring nom) {
    const DWORD taille = GetFullPathNameW(nom.c_str(), 0, nullptr, nullptr);
    if (taille <= MAX_PATH || nom.starts_with(DEBUT_LONG)) return nom;
    const std::wstring absolu = chemin_absolu(nom);
    if (absolu.starts_with(L"\\\\")) return std::wstring(DEBUT_RESEAU_LONG) + absolu.substr(2);
    return std::wstring(DEBUT_LONG) + absolu;
}

// The UTF-16 name Windows opens for a name of the programs: the tools' names
// are UTF-8, the game's Latin-1. A name that reads as UTF-8 is taken as
// UTF-8; any other stands for the Latin-1 characters of its bytes, as a
// name typed at the game's prompt arrives (a Latin-1 letter past 127 next to
// ASCII is never UTF-8).
std::wstring nom_large(const std::string& nom) {
    const int taille = static_cast<int>(std::min<std::size_t>(nom.size(), INT_MAX));
    const int larges =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nom.data(), taille, nullptr, 0);
    if (larges == 0 && taille > 0) {
        std::wstring latin1;
        for (const char c : nom) latin1 += static_cast<wchar_t>(static_cast<unsigned char>(c));
        return nom_ouvrable(latin1);
    }
    std::wstring texte(static_cast<std::size_t>(larges), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, nom.data(), taille, texte.data(), larges);
    return nom_ouvrable(texte);
}

// The UTF-8 of a UTF-16 text that Windows gave.
std::string utf8_de(const wchar_t* texte) {
    const int taille = WideCharToMultiByte(CP_UTF8, 0, texte, -1, nullptr, 0, nullptr, nullptr);
    if (taille <= 1) return {};
    std::string octets(static_cast<std::size_t>(taille), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texte, -1, octets.data(), taille, nullptr, nullptr);
    octets.pop_back();   // its NUL
    return octets;
}

namespace {

// The console behind a descriptor, or nullptr when it is none.
HANDLE console_de(DWORD descripteur) {
    const HANDLE poignee = GetStdHandle(descripteur);
    DWORD mode = 0;
    return poignee != INVALID_HANDLE_VALUE && GetConsoleMode(poignee, &mode) ? poignee : nullptr;
}

// The running program file's whole path, as Windows tells it, ended by a
// NUL; empty where it cannot tell. No memory is taken: the name is wanted
// before the program has any.
const wchar_t* chemin_du_module() {
    static wchar_t chemin[CHEMIN_LARGE_MAX];
    const DWORD taille = GetModuleFileNameW(nullptr, chemin, CHEMIN_LARGE_MAX);
    if (taille == 0 || taille >= CHEMIN_LARGE_MAX) chemin[0] = L'\0';
    return chemin;
}

// A standard descriptor the program was started without is taken by NUL,
// opened the wrong way round: no file the program opens gets its number,
// and each use of it fails as on a closed one (EBADF).
void reserver_descripteurs_standard() {
    for (const int descripteur : {DESCRIPTEUR_ENTREE, DESCRIPTEUR_SORTIE, DESCRIPTEUR_ERREUR}) {
        if (_get_osfhandle(descripteur) != -1 || errno != EBADF) continue;
        const int nul = _wopen(L"NUL", descripteur == DESCRIPTEUR_ENTREE ? _O_WRONLY : _O_RDONLY);
        if (nul >= 0 && nul != descripteur) {
            _dup2(nul, descripteur);
            _close(nul);
        }
    }
}

}   // namespace

void preparer_systeme() {
    reserver_descripteurs_standard();
    // Bytes in and out as they are: no CR added before LF, none taken away.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    console = console_de(STD_OUTPUT_HANDLE);
    console_erreur = console_de(STD_ERROR_HANDLE);
    entree_console = entree_de_la_console();
}

void prendre_arguments(int& argc, char**& argv) {
    // Kept for the whole run, as main's own are.
    static std::vector<std::string> mots;
    static std::vector<char*> debuts;
    int nombre = 0;
    LPWSTR* larges = CommandLineToArgvW(GetCommandLineW(), &nombre);
    if (larges == nullptr) return;
    for (int i = 0; i < nombre; ++i) mots.push_back(utf8_de(larges[i]));
    LocalFree(static_cast<HLOCAL>(larges));
    for (std::string& mot : mots) debuts.push_back(mot.data());
    debuts.push_back(nullptr);
    argc = nombre;
    argv = debuts.data();
}

// The fatal report names the program file in the game's Latin-1: a
// character it lacks is a ?.
const char* nom_du_programme(const char* argv0) {
    static char nom[LONGUEUR_NOM_PROGRAMME_MAX + 1];
    const wchar_t* module = chemin_du_module();
    if (*module == L'\0') {
        copier_nom_de_base(argv0 ? argv0 : "", nom);
        return nom;
    }
    const wchar_t* base = module;
    for (const wchar_t* c = module; *c != L'\0'; ++c)
        if (*c <= 0xFF && separe_un_dossier(static_cast<char>(*c))) base = c + 1;
    std::size_t longueur = 0;
    for (const wchar_t* c = base; *c != L'\0' && longueur < LONGUEUR_NOM_PROGRAMME_MAX; ++c)
        if (!seconde_moitie(*c)) nom[longueur++] = latin1_de(*c);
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

int ecrire_utf8(int descripteur, const char* octets, std::size_t taille) {
    if (descripteur == DESCRIPTEUR_SORTIE && console != nullptr)
        return ecrire_console_utf8(console, debut_sortie, octets, taille);
    if (descripteur == DESCRIPTEUR_ERREUR && console_erreur != nullptr)
        return ecrire_console_utf8(console_erreur, debut_erreur, octets, taille);
    return ecrire_descripteur(descripteur, octets, taille);
}

long lire_descripteur(int descripteur, char* octets, std::size_t taille, int& numero) {
    if (descripteur == DESCRIPTEUR_ENTREE && entree_console)
        return lire_console(octets, taille, numero);
    const int lus =
        _read(descripteur, octets, static_cast<unsigned>(taille < BLOC_MAX ? taille : BLOC_MAX));
    if (lus < 0) numero = errno;
    return lus;
}

// A name of the game's Latin-1 is a character a byte; its \\?\ form takes it
// past MAX_PATH.
std::size_t longueur_chemin_max() { return CHEMIN_LARGE_MAX - 1; }

bool est_fichier_ordinaire(const std::string& nom) {
    struct _stat64 etat {};
    return _wstat64(nom_large(nom).c_str(), &etat) == 0 && (etat.st_mode & _S_IFMT) == _S_IFREG;
}

int ouvrir_en_lecture(const std::string& nom, int& numero) {
    const int descripteur = _wopen(nom_large(nom).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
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

int revenir_au_debut(int descripteur) {
    return _lseeki64(descripteur, 0, SEEK_SET) == 0 ? 0 : errno;
}

std::int64_t position_de_lecture(int descripteur, int& numero) {
    const __int64 position = _telli64(descripteur);
    if (position < 0) numero = errno;
    return position;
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

// In UTF-8, as every name is held; a program started by the \\?\ form of a
// long path is in the folder of its usual form, the one a message may show.
std::string dossier_du_programme() {
    std::wstring chemin = chemin_du_module();
    if (chemin.starts_with(DEBUT_RESEAU_LONG))
        chemin.replace(0, DEBUT_RESEAU_LONG.size(), L"\\\\");
    else if (chemin.starts_with(DEBUT_LONG))
        chemin.erase(0, DEBUT_LONG.size());
    const std::size_t barre = chemin.find_last_of(L"/\\");
    if (barre == std::wstring::npos) return {};
    chemin.resize(barre);
    return utf8_de(chemin.c_str());
}

std::string nom_tape_en_chemin(const std::string& nom) {
    std::string utf8;
    for (const char c : nom) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (octet >> 6));
            utf8 += static_cast<char>(0x80 | (octet & 0x3F));
        }
    }
    return utf8;
}

bool commandes_pour_cmd() { return true; }

bool separe_un_dossier(char c) { return c == '/' || c == '\\' || c == ':'; }

// The zip holds the manual's pages beside the programs; a backslash, so that
// the name typed in cmd.exe opens the page.
std::string page_du_manuel(std::string_view programme) {
    return "manuel\\" + std::string(programme) + ".html";
}

// Windows gives large pages only to a program granted the right to lock
// memory: ordinary ones, zeros when committed.
void* prendre_pages(std::size_t taille) {
    return ::VirtualAlloc(nullptr, taille == 0 ? 1 : taille, MEM_RESERVE | MEM_COMMIT,
                          PAGE_READWRITE);
}

void rendre_pages(void* debut, std::size_t /*taille*/) noexcept {
    if (debut != nullptr) ::VirtualFree(debut, 0, MEM_RELEASE);
}

namespace {

// The ending signals Windows has, after which a temporary file must not stay:
// Ctrl-C, a termination, Ctrl-Break.
constexpr int SIGNAUX_DE_FIN[] = {SIGINT, SIGTERM, SIGBREAK};

// The temporary file of the replacement under way, kept ready for the
// ending signals' handler and the report of a lack of memory, which can do
// nothing but remove it: its name in a buffer of its own, and its
// descriptor while it is open, closed first (an open file cannot be
// removed here). The buffer holds any path, a long one's \\?\ form included.
wchar_t provisoire_pret[CHEMIN_LARGE_MAX];
volatile std::sig_atomic_t provisoire_tenu = 0;
volatile std::sig_atomic_t descripteur_pret = -1;

void retirer_provisoire_pret() {
    if (provisoire_tenu == 0) return;
    provisoire_tenu = 0;
    if (descripteur_pret >= 0) _close(descripteur_pret);
    _wunlink(provisoire_pret);
}

// Removes the temporary file, then lets the signal end the program as it
// would have.
void finir_par_signal(int signal) {
    retirer_provisoire_pret();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}   // namespace

// Installed once, before the first temporary file is made; a signal the
// program was started to ignore stays ignored.
void garder_des_signaux_de_fin() {
    static bool gardes = false;
    if (gardes) return;
    gardes = true;
    for (const int signal : SIGNAUX_DE_FIN)
        if (std::signal(signal, finir_par_signal) == SIG_IGN) std::signal(signal, SIG_IGN);
}

// Marks the temporary file as the one to remove at an ending signal, or no
// longer; its descriptor as it is now.
void tenir_pret(const T_REMPLACEMENT& remplacement, bool pret) {
    provisoire_tenu = 0;
    descripteur_pret = remplacement.descripteur;
    if (!pret) return;
    const std::wstring large = nom_large(remplacement.provisoire);
    if (large.size() >= CHEMIN_LARGE_MAX) return;
    std::wmemcpy(provisoire_pret, large.c_str(), large.size() + 1);
    provisoire_tenu = 1;
}

void retirer_provisoire() { retirer_provisoire_pret(); }
