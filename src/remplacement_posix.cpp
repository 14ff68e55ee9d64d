// A file written in the place of another on Linux and other POSIX systems:
// the name it may take, its temporary file and the rights it keeps.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/vfs.h>
#include <sys/xattr.h>
#endif
#include <unistd.h>

#include "systeme.h"
#include "systeme_posix.h"

namespace {

// Temporary names tried in a folder: each is drawn at random, so that none
// left by a run that died, whatever its process number, stands in the way.
constexpr int ESSAIS_PROVISOIRE = 100;
// Random characters of a temporary name: 13 of 32 letters and digits hold
// 64 bits of chance.
constexpr int CARACTERES_TIRES = 13;
constexpr char ALPHABET_PROVISOIRE[] = "abcdefghijklmnopqrstuvwxyz234567";

// A temporary name drawn at random.
std::string nom_tire() {
    std::uint64_t hasard = graine_du_systeme();
    std::string nom = DEBUT_PROVISOIRE;
    for (int i = 0; i < CARACTERES_TIRES; ++i, hasard >>= 5)
        nom += ALPHABET_PROVISOIRE[hasard & 31];
    return nom;
}

void tirer_provisoire(T_REMPLACEMENT& remplacement) { remplacement.provisoire = nom_tire(); }

// The folder of a file to replace is held only to name files in it: one
// that may be written but not listed serves as well.
#ifdef O_PATH
constexpr int OUVERTURE_DU_DOSSIER = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int OUVERTURE_DU_DOSSIER = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// A file opened only to be looked at, never read: its rights do not matter,
// and a pipe put there does not wait for a writer.
#ifdef O_PATH
constexpr int OUVERTURE_SANS_LIRE = O_PATH;
#else
constexpr int OUVERTURE_SANS_LIRE = O_RDONLY | O_NONBLOCK;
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

#ifdef __linux__
// The file system that stacks folders one over another: the file it shows
// is one of a layer beneath, of the same inode on another device.
constexpr unsigned long SUPERPOSITION = 0x794c7630;   // OVERLAYFS_SUPER_MAGIC
#endif

// True when the file open at descripteur is seen through an overlay.
bool vu_par_superposition(int descripteur) {
#ifdef __linux__
    struct statfs etat {};
    return ::fstatfs(descripteur, &etat) == 0 &&
           static_cast<unsigned long>(etat.f_type) == SUPERPOSITION;
#else
    (void)descripteur;
    return false;
#endif
}

// A file open at descripteur, with its state and whether an overlay shows it.
struct T_FICHIER_VU {
    struct stat etat {};
    bool superpose = false;
};

bool voir(int descripteur, T_FICHIER_VU& vu) {
    if (::fstat(descripteur, &vu.etat) != 0) return false;
    vu.superpose = vu_par_superposition(descripteur);
    return true;
}

// True when both stand for one file: the same device and inode, as the
// system says; or, where one of them is seen through an overlay and the
// other is not, the same inode, size and time of change, as an overlay shows
// a file of one of its layers. Two file systems of one kind (two tmpfs, two
// disks) number their files alike, and are never taken for one.
bool meme_fichier(const T_FICHIER_VU& un, const T_FICHIER_VU& autre) {
    if (un.etat.st_ino != autre.etat.st_ino) return false;
    if (un.etat.st_dev == autre.etat.st_dev) return true;
    return un.superpose != autre.superpose && un.etat.st_size == autre.etat.st_size &&
           un.etat.st_mtim.tv_sec == autre.etat.st_mtim.tv_sec &&
           un.etat.st_mtim.tv_nsec == autre.etat.st_mtim.tv_nsec;
}

// True when the name, links followed, stands for the file being read.
bool nomme_le_fichier_lu(const T_REMPLACEMENT& remplacement) {
    if (remplacement.lu < 0) return false;
    const int cible =
        ::openat(remplacement.dossier, remplacement.nom.c_str(), OUVERTURE_SANS_LIRE | O_CLOEXEC);
    if (cible < 0) return false;
    T_FICHIER_VU vu_cible;
    T_FICHIER_VU vu_lu;
    const bool meme =
        voir(cible, vu_cible) && voir(remplacement.lu, vu_lu) && meme_fichier(vu_cible, vu_lu);
    ::close(cible);
    return meme;
}

// 0 when the name to replace is free or a regular file other than the one
// being read, with no other name; else why it must not be written.
int examiner_cible(const T_REMPLACEMENT& remplacement) {
    struct stat etat {};
    const char* nom = remplacement.nom.c_str();
    // Followed through links: a link to the file being read is that file.
    if (nomme_le_fichier_lu(remplacement)) return LE_FICHIER_LU;
    if (::fstatat(remplacement.dossier, nom, &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(etat.st_mode)) return PAS_UN_FICHIER_ORDINAIRE;
    // Its other names would keep the old bytes.
    if (etat.st_nlink > 1) return PLUSIEURS_NOMS;
    // A file its user may not write is not replaced either, though its
    // folder would let it be.
    return ::faccessat(remplacement.dossier, nom, W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A file with no name in the folder that chemin names from dossier, as
// openat takes them: -1 with errno where the system makes none.
int ouvrir_sans_nom(int dossier, const char* chemin, mode_t mode) {
#if defined(O_TMPFILE) && defined(__linux__)
    return ::openat(dossier, chemin, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
#else
    (void)dossier;
    (void)chemin;
    (void)mode;
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// A file system without nameless files says so in one of these ways.
bool sans_fichier_sans_nom(int numero) {
    return numero == EOPNOTSUPP || numero == EISDIR || numero == EINVAL;
}

// The temporary file with no name at all, where the system can make one
// and give it a name later: a run killed outright leaves nothing behind.
// -1 with errno where it cannot.
int creer_sans_nom(const T_REMPLACEMENT& remplacement, mode_t mode) {
    // Its name is given through /proc: without it, none could be.
    if (::access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ouvrir_sans_nom(remplacement.dossier, ".", mode);
}

// The mode the temporary file is made with: a new file's, which the user's
// mask or the folder's default ACL cut, or, while it stands for a file
// that has its own, its owner's alone until that file's rights are given
// to it, once its bytes are written.
mode_t mode_du_provisoire(const T_REMPLACEMENT& remplacement) {
    struct stat etat {};
    const char* nom = remplacement.nom.c_str();
    const bool existe = ::fstatat(remplacement.dossier, nom, &etat, AT_SYMLINK_NOFOLLOW) == 0;
    return existe ? 0600 : 0666;
}

// Makes the temporary file: without a name where the file system allows,
// else under a name drawn at random, removed at an ending signal.
int creer_provisoire(T_REMPLACEMENT& remplacement) {
    tirer_provisoire(remplacement);
    const mode_t mode = mode_du_provisoire(remplacement);
    remplacement.descripteur = creer_sans_nom(remplacement, mode);
    if (remplacement.descripteur >= 0) {
        remplacement.sans_nom = true;
        return 0;
    }
    if (!sans_fichier_sans_nom(errno)) return errno;
    garder_des_signaux_de_fin();
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai, tirer_provisoire(remplacement)) {
        const T_SIGNAUX_RETENUS retenus = retenir_les_signaux();
        remplacement.descripteur = ::openat(remplacement.dossier, remplacement.provisoire.c_str(),
                                            O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        const int numero = errno;
        tenir_pret(remplacement, remplacement.descripteur >= 0);
        laisser_passer(retenus);
        if (remplacement.descripteur >= 0) return 0;
        if (numero != EEXIST) {
            remplacement.provisoire.clear();
            return numero;
        }
    }
    remplacement.provisoire.clear();
    return EEXIST;
}

// A file replaced keeps who may read and write it: its owner and group
// where the program may set them (root any, a user a group of his own), and
// then its mode, set-user-ID and set-group-ID bits too where allowed (a
// change of owner drops them).
int garder_proprietaire_et_mode(int fichier, const struct stat& etat) {
    if (::fchown(fichier, etat.st_uid, etat.st_gid) != 0 &&
        ::fchown(fichier, static_cast<uid_t>(-1), etat.st_gid) != 0) {
        // Kept as the program's own: the file stays the user's to mend.
    }
    if (::fchmod(fichier, etat.st_mode & 07777) == 0) return 0;
    return ::fchmod(fichier, etat.st_mode & 0777) == 0 ? 0 : errno;
}

#ifdef __linux__
// The access ACL, as the system keeps it: its bytes are copied as they are.
constexpr char ACL_D_ACCES[] = "system.posix_acl_access";

// Whether an extended attribute goes over to the new file: the access ACL
// and the user's own attributes. Never security.* (the system labels a new
// file itself, and a capability or an integrity hash must not carry over
// to new bytes) nor trusted.*.
bool attribut_garde(std::string_view nom) {
    return nom == ACL_D_ACCES || nom.substr(0, 5) == "user.";
}

// Puts in texte what lire(place, taille) gives, asked again while it grows
// between the call that says its size and the one that reads it: false,
// with errno, where it fails.
template <class T_LIRE>
bool lire_en_entier(std::string& texte, T_LIRE lire) {
    for (;;) {
        const ssize_t taille = lire(nullptr, 0);
        if (taille < 0) return false;
        texte.resize(static_cast<std::size_t>(taille));
        const ssize_t lue = lire(texte.data(), texte.size());
        if (lue >= 0) {
            texte.resize(static_cast<std::size_t>(lue));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

// Gives the new file the access ACL and the user.* attributes of the old
// one, and takes away an ACL the folder's default gave it where the old one
// had none: 0, nothing to copy on a file system without attributes, or
// DROITS_PERDUS where one cannot be kept.
int garder_les_attributs(int ancien, int nouveau) {
    std::string noms;
    if (!lire_en_entier(noms, [ancien](char* place, std::size_t taille) {
            return ::flistxattr(ancien, place, taille);
        }))
        return errno == ENOTSUP ? 0 : DROITS_PERDUS;
    bool acl = false;
    std::string valeur;
    for (std::size_t debut = 0; debut < noms.size();) {
        const char* const nom = noms.c_str() + debut;
        debut += std::strlen(nom) + 1;
        if (!attribut_garde(nom)) continue;
        if (!lire_en_entier(valeur, [ancien, nom](char* place, std::size_t taille) {
                return ::fgetxattr(ancien, nom, place, taille);
            })) {
            if (errno == ENODATA) continue;   // removed meanwhile
            return DROITS_PERDUS;
        }
        if (::fsetxattr(nouveau, nom, valeur.data(), valeur.size(), 0) != 0) return DROITS_PERDUS;
        acl = acl || std::strcmp(nom, ACL_D_ACCES) == 0;
    }
    if (!acl && ::fremovexattr(nouveau, ACL_D_ACCES) != 0 && errno != ENODATA && errno != ENOTSUP)
        return DROITS_PERDUS;
    return 0;
}
#else
int garder_les_attributs(int /*ancien*/, int /*nouveau*/) { return 0; }
#endif

// Gives the temporary file, its bytes written, the rights of the file it
// replaces, opened through the folder without following a link: its owner
// and group, its mode, then its ACL and attributes, which a change of mode
// after them would undo (the ACL's mask is the group's bits of the mode).
// A file that is not there leaves the rights the temporary was made with.
int garder_les_droits(const T_REMPLACEMENT& remplacement) {
    const int ancien = ::openat(remplacement.dossier, remplacement.nom.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (ancien < 0) return errno == ENOENT ? 0 : errno == ELOOP ? PAS_UN_FICHIER_ORDINAIRE : errno;
    struct stat etat {};
    int numero = ::fstat(ancien, &etat) != 0 ? errno
                 : S_ISREG(etat.st_mode)     ? 0
                                             : PAS_UN_FICHIER_ORDINAIRE;
    if (numero == 0) numero = garder_proprietaire_et_mode(remplacement.descripteur, etat);
    if (numero == 0) numero = garder_les_attributs(ancien, remplacement.descripteur);
    ::close(ancien);
    return numero;
}

// A file of the folder under a name drawn at random, removed at once, the
// ending signals held back meanwhile: -1 with errno where none can be made.
int ouvrir_puis_oublier(const std::string& dossier) {
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai) {
        const std::string nom = dossier + '/' + nom_tire();
        const T_SIGNAUX_RETENUS retenus = retenir_les_signaux();
        const int descripteur = ::open(nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const int numero = errno;
        if (descripteur >= 0) ::unlink(nom.c_str());
        laisser_passer(retenus);
        if (descripteur >= 0 || numero != EEXIST) {
            errno = numero;
            return descripteur;
        }
    }
    errno = EEXIST;
    return -1;
}

// Gives the nameless temporary file a name drawn at random, beside nom:
// 0, or the system's error number.
int nommer_provisoire(T_REMPLACEMENT& remplacement) {
    char chemin[sizeof "/proc/self/fd/" + 3 * sizeof(int)];
    std::snprintf(chemin, sizeof chemin, "/proc/self/fd/%d", remplacement.descripteur);
    for (int essai = 0; essai < ESSAIS_PROVISOIRE; ++essai, tirer_provisoire(remplacement)) {
        if (::linkat(AT_FDCWD, chemin, remplacement.dossier, remplacement.provisoire.c_str(),
                     AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Puts the temporary file in nom's place, ending signals held back from the
// moment it has a name: 0, or why not, the name it was given removed.
int mettre_en_place(T_REMPLACEMENT& remplacement) {
    const T_SIGNAUX_RETENUS retenus = retenir_les_signaux();
    int numero = remplacement.sans_nom ? nommer_provisoire(remplacement) : 0;
    const bool nomme = numero == 0;
    if (numero == 0 && ::renameat(remplacement.dossier, remplacement.provisoire.c_str(),
                                  remplacement.dossier, remplacement.nom.c_str()) != 0)
        numero = errno == ENOENT && !remplacement.sans_nom ? PROVISOIRE_DISPARU : errno;
    if (numero != 0 && nomme && numero != PROVISOIRE_DISPARU)
        ::unlinkat(remplacement.dossier, remplacement.provisoire.c_str(), 0);
    // Taken, removed, or vanished (and then maybe another run's since): no
    // longer this run's to remove.
    remplacement.provisoire.clear();
    tenir_pret(remplacement, false);
    laisser_passer(retenus);
    return numero;
}

}   // namespace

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
    if (numero != 0) abandonner_remplacement(remplacement);
    return numero;
}

int achever_remplacement(T_REMPLACEMENT& remplacement) {
    // Checked before its rights are taken, and again once the bytes are on
    // the disk, which may take a while, just before it takes its place.
    int numero = examiner_cible(remplacement);
    if (numero == 0) numero = garder_les_droits(remplacement);
    if (numero == 0 && ::fsync(remplacement.descripteur) != 0) numero = errno;
    // A nameless file must stay open until it has a name; its bytes are
    // on the disk already, and nothing its close could say changes them.
    if (!remplacement.sans_nom) {
        if (::close(remplacement.descripteur) != 0 && numero == 0 && errno != EINTR) numero = errno;
        remplacement.descripteur = -1;
    }
    if (numero == 0) numero = examiner_cible(remplacement);
    if (numero == 0) numero = mettre_en_place(remplacement);
    if (numero != 0) {
        abandonner_remplacement(remplacement);
        return numero;
    }
    if (remplacement.descripteur >= 0) ::close(remplacement.descripteur);
    ::close(remplacement.dossier);
    remplacement.descripteur = remplacement.dossier = -1;
    return 0;
}

void abandonner_remplacement(T_REMPLACEMENT& remplacement) {
    if (remplacement.descripteur >= 0) ::close(remplacement.descripteur);
    if (remplacement.dossier >= 0 && !remplacement.provisoire.empty() && !remplacement.sans_nom) {
        const T_SIGNAUX_RETENUS retenus = retenir_les_signaux();
        ::unlinkat(remplacement.dossier, remplacement.provisoire.c_str(), 0);
        tenir_pret(remplacement, false);
        laisser_passer(retenus);
    }
    if (remplacement.dossier >= 0) ::close(remplacement.dossier);
    remplacement.descripteur = remplacement.dossier = -1;
    remplacement.provisoire.clear();
}

int ouvrir_provisoire(std::string& dossier, int& numero) {
    const char* choisi = std::getenv(std::string(VARIABLE_DOSSIER_PROVISOIRE).c_str());
    dossier = choisi != nullptr && *choisi != '\0' ? choisi : "/tmp";
    // For this program alone.
    int descripteur = ouvrir_sans_nom(AT_FDCWD, dossier.c_str(), 0600);
    if (descripteur < 0 && sans_fichier_sans_nom(errno)) descripteur = ouvrir_puis_oublier(dossier);
    if (descripteur < 0) {
        numero = errno;
        return -1;
    }
    if (descripteur > DESCRIPTEUR_ERREUR) return descripteur;
    // A copy above the standard descriptors: closed ones, the file took them.
    const int copie = ::fcntl(descripteur, F_DUPFD_CLOEXEC, DESCRIPTEUR_ERREUR + 1);
    if (copie < 0) numero = errno;
    ::close(descripteur);
    return copie;
}
