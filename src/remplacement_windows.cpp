// A file written in the place of another on Windows: the name it may take,
// its temporary file, and the attributes and rights it keeps.
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "systeme.h"
#include "systeme_windows.h"

namespace {

// Temporary names tried beside a file: each is drawn at random, so that none
// left by a run that died stands in the way.
constexpr int ESSAIS_PROVISOIRE = 100;
// Random characters of a temporary name: 13 of 32 letters and digits hold
// 64 bits of chance.
constexpr int CARACTERES_TIRES = 13;
constexpr char ALPHABET_PROVISOIRE[] = "abcdefghijklmnopqrstuvwxyz234567";

// A temporary name beside the file, drawn at random.
std::string nom_provisoire(const std::string& dossier) {
    std::uint64_t hasard = graine_du_systeme();
    std::string nom = dossier + DEBUT_PROVISOIRE;
    for (int i = 0; i < CARACTERES_TIRES; ++i, hasard >>= 5)
        nom += ALPHABET_PROVISOIRE[hasard & 31];
    return nom;
}

// The C runtime's number for what MoveFileEx or ReplaceFileW met.
int numero_de(DWORD erreur) {
    switch (erreur) {
        case ERROR_FILE_NOT_FOUND: return PROVISOIRE_DISPARU;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_UNABLE_TO_REMOVE_REPLACED: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        default: return EIO;
    }
}

// The attributes a file keeps when it is written anew: the others are the
// system's (a folder, a link) or were refused before (read-only).
constexpr DWORD ATTRIBUTS_GARDES = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                   FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Gives the new file the old one's attributes and rights (its security
// descriptor's access list): 0, or EACCES when they cannot be given. A file
// whose volume keeps no rights has none to give.
int donner_ce_qui_est_a_lui(const std::wstring& ancien, const std::wstring& nouveau,
                            DWORD attributs) {
    if (!SetFileAttributesW(nouveau.c_str(), attributs & ATTRIBUTS_GARDES)) return EACCES;
    DWORD taille = 0;
    GetFileSecurityW(ancien.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &taille);
    if (taille == 0) return 0;
    std::vector<char> droits(taille);
    if (!GetFileSecurityW(ancien.c_str(), DACL_SECURITY_INFORMATION, droits.data(), taille,
                          &taille))
        return 0;
    return SetFileSecurityW(nouveau.c_str(), DACL_SECURITY_INFORMATION, droits.data()) ? 0 : EACCES;
}

// Puts the temporary file in the place of the file it replaces: 0, or the
// C runtime's number for what failed. The new file keeps what the old one
// had of its own, its rights and its attributes, as a file edited in place
// keeps them: given first, then ReplaceFileW, which keeps the rest (its
// owner, its date of making); both by their absolute paths, for wine's
// finds the folder only in one. A name still free takes the file by
// MoveFileEx, which unlike rename may also put it in the place of another.
int mettre_en_place(const T_REMPLACEMENT& remplacement) {
    const std::wstring provisoire = chemin_absolu(nom_large(remplacement.provisoire));
    const std::wstring nom = chemin_absolu(nom_large(remplacement.nom));
    if (const DWORD attributs = GetFileAttributesW(nom.c_str());
        attributs != INVALID_FILE_ATTRIBUTES) {
        if (const int numero = donner_ce_qui_est_a_lui(nom, provisoire, attributs); numero != 0)
            return numero;
        if (ReplaceFileW(nom.c_str(), provisoire.c_str(), nullptr, 0, nullptr, nullptr)) return 0;
        // Else gone meanwhile: its name is free.
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return numero_de(GetLastError());
    }
    return MoveFileExW(provisoire.c_str(), nom.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : numero_de(GetLastError());
}

// The volume and the index of the file a handle stands for.
bool identite(HANDLE fichier, BY_HANDLE_FILE_INFORMATION& information) {
    return fichier != INVALID_HANDLE_VALUE && GetFileInformationByHandle(fichier, &information);
}

// The volume, the index and the count of names of the named file.
bool identite_du_nom(const std::string& nom, BY_HANDLE_FILE_INFORMATION& information) {
    const HANDLE fichier = CreateFileW(nom_large(nom).c_str(), 0,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool connu = identite(fichier, information);
    if (fichier != INVALID_HANDLE_VALUE) CloseHandle(fichier);
    return connu;
}

// True when the named file is the one open on the descriptor lu.
bool est_le_fichier_lu(const std::string& nom, int lu) {
    BY_HANDLE_FILE_INFORMATION du_nom{};
    BY_HANDLE_FILE_INFORMATION du_lu{};
    return identite_du_nom(nom, du_nom) &&
           identite(reinterpret_cast<HANDLE>(_get_osfhandle(lu)), du_lu) &&
           du_nom.dwVolumeSerialNumber == du_lu.dwVolumeSerialNumber &&
           du_nom.nFileIndexHigh == du_lu.nFileIndexHigh &&
           du_nom.nFileIndexLow == du_lu.nFileIndexLow;
}

// 0 when the name to replace is free or a regular file other than the one
// being read; else why it must not be written.
int examiner_cible(const T_REMPLACEMENT& remplacement) {
    if (remplacement.lu >= 0 && est_le_fichier_lu(remplacement.nom, remplacement.lu))
        return LE_FICHIER_LU;
    const DWORD attributs = GetFileAttributesW(nom_large(remplacement.nom).c_str());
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
    // Its other names would keep the old bytes.
    BY_HANDLE_FILE_INFORMATION information{};
    if (identite_du_nom(remplacement.nom, information) && information.nNumberOfLinks > 1)
        return PLUSIEURS_NOMS;
    // A read-only file is not replaced, as MoveFileEx would refuse at the end.
    return (attributs & FILE_ATTRIBUTE_READONLY) != 0 ? EACCES : 0;
}

}   // namespace

int commencer_remplacement(const std::string& nom, int lu, T_REMPLACEMENT& remplacement) {
    remplacement = T_REMPLACEMENT{};
    remplacement.lu = lu;
    remplacement.nom = nom;
    const std::size_t barre = nom.find_last_of("/\\");
    if (barre + 1 == nom.size()) return PAS_UN_FICHIER_ORDINAIRE;   // names a folder
    const std::string dossier = barre == std::string::npos ? "" : nom.substr(0, barre + 1);
    int numero = examiner_cible(remplacement);
    if (numero != 0) return numero;
    garder_des_signaux_de_fin();
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai) {
        remplacement.provisoire = nom_provisoire(dossier);
        remplacement.descripteur =
            _wopen(nom_large(remplacement.provisoire).c_str(),
                   _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
        numero = errno;
        tenir_pret(remplacement, remplacement.descripteur >= 0);
        if (remplacement.descripteur >= 0) return 0;
        if (numero != EEXIST) break;
    }
    remplacement.provisoire.clear();
    return numero;
}

int achever_remplacement(T_REMPLACEMENT& remplacement) {
    int numero = _commit(remplacement.descripteur) == 0 ? 0 : errno;
    if (_close(remplacement.descripteur) != 0 && numero == 0) numero = errno;
    remplacement.descripteur = -1;
    // Still removed at a signal until it has taken its place, by name alone.
    tenir_pret(remplacement, true);
    if (numero == 0) numero = examiner_cible(remplacement);
    if (numero == 0) numero = mettre_en_place(remplacement);
    if (numero == PROVISOIRE_DISPARU) remplacement.provisoire.clear();
    if (numero != 0) abandonner_remplacement(remplacement);
    tenir_pret(remplacement, false);
    remplacement.provisoire.clear();
    return numero;
}

void abandonner_remplacement(T_REMPLACEMENT& remplacement) {
    tenir_pret(remplacement, false);
    if (remplacement.descripteur >= 0) _close(remplacement.descripteur);
    if (!remplacement.provisoire.empty()) _wunlink(nom_large(remplacement.provisoire).c_str());
    remplacement.descripteur = -1;
    remplacement.provisoire.clear();
}

int ouvrir_provisoire(std::string& dossier_choisi, int& numero) {
    // The C library's tmpfile writes into the root of the drive, which a
    // user may not: the user's own temporary folder, and a name removed on close.
    wchar_t dossier[CHEMIN_LARGE_MAX];
    const DWORD taille = GetTempPathW(CHEMIN_LARGE_MAX, dossier);
    dossier_choisi.clear();
    if (taille == 0 || taille >= CHEMIN_LARGE_MAX) {
        numero = ENOENT;
        return -1;
    }
    dossier_choisi = utf8_de(std::wstring(dossier, taille).c_str());
    const std::wstring debut =
        std::wstring(dossier, taille) +
        std::wstring(std::begin(DEBUT_PROVISOIRE), std::end(DEBUT_PROVISOIRE) - 1);
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai) {
        const std::wstring nom = nom_ouvrable(debut + std::to_wstring(GetCurrentProcessId()) +
                                              L"-" + std::to_wstring(essai));
        const int descripteur =
            _wopen(nom.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                   _S_IREAD | _S_IWRITE);
        if (descripteur >= 0) return descripteur;
        if (errno != EEXIST) break;
    }
    numero = errno;
    return -1;
}
