#include "U_GRAPH.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "U_CHIFFRES.h"
#include "U_DOSSIER.h"

namespace {

// --- The listing ----------------------------------------------------------

// Every cell text is copied this wide, whatever its length: the longest,
// "(FALSE 0 FALSE) ", fits.
constexpr std::size_t LARGEUR_CELLULE = 16;

// The kinds of cell a file can make, as the listing writes them: off the
// diagonal, the flap's bit and the secret passage's bit make the kind.
enum T_ASPECT_CELLULE : std::size_t { vide, chatiere, secret, chatiere_et_secret, diagonale };
// Counted from the last kind, not by hand: a kind added after it takes its place here.
constexpr std::size_t NB_ASPECTS_CELLULE = diagonale + 1;

struct T_TEXTE_CELLULE {
    std::array<char, LARGEUR_CELLULE> octets{};
    std::size_t taille = 0;
};

constexpr void ajouter(T_TEXTE_CELLULE& cellule, std::string_view texte) {
    for (const char c : texte) cellule.octets[cellule.taille++] = c;
}

// The text of a flap's size, one that ecrire_entier writes.
constexpr void ajouter_entier(T_TEXTE_CELLULE& cellule, std::int32_t valeur) {
    if (valeur >= 10) ajouter_entier(cellule, valeur / 10);
    cellule.octets[cellule.taille++] = static_cast<char>('0' + valeur % 10);
}

// Made when the program is compiled, as every table below: a program short
// of memory has none to spare before it starts.
constexpr T_TEXTE_CELLULE texte_de(std::size_t aspect) {
    const T_PASSAGE passage =
        passage_de(aspect == diagonale, (aspect & chatiere) != 0, (aspect & secret) != 0);
    T_TEXTE_CELLULE cellule;
    ajouter(cellule, "(");
    ajouter(cellule, texte_booleen(passage.lien));
    ajouter(cellule, " ");
    ajouter_entier(cellule, passage.chatiere);
    ajouter(cellule, " ");
    ajouter(cellule, texte_booleen(passage.secret));
    ajouter(cellule, ") ");
    return cellule;
}

constexpr std::array<T_TEXTE_CELLULE, NB_ASPECTS_CELLULE> TEXTES = {texte_de(vide),
                                                                    texte_de(chatiere),
                                                                    texte_de(secret),
                                                                    texte_de(chatiere_et_secret),
                                                                    texte_de(diagonale)};

// A whole word of cells of one kind, the bulk of a listing: a room that
// leads nowhere there, or everywhere through a flap.
struct T_BLOC_CELLULES {
    std::array<char, BITS_PAR_MOT * LARGEUR_CELLULE> octets{};
    std::size_t taille = 0;   // of one cell
};

constexpr T_BLOC_CELLULES bloc_de(T_ASPECT_CELLULE aspect) {
    T_BLOC_CELLULES bloc;
    bloc.taille = TEXTES[aspect].taille;
    for (std::size_t k = 0; k < BITS_PAR_MOT * bloc.taille; ++k)
        bloc.octets[k] = TEXTES[aspect].octets[k % bloc.taille];
    return bloc;
}

constexpr std::array<T_BLOC_CELLULES, 2> BLOCS = {bloc_de(vide), bloc_de(chatiere)};

// Writes the cells of row i that word m of its planes holds, at place;
// returns their end.
char* formater_mot(char* place, const T_MAT_LAB& mat, std::int32_t i, std::size_t m) {
    const T_MOT chatieres = ligne_de(mat, T_GENRE::chatiere, i)[m];
    const T_MOT secrets = ligne_de(mat, T_GENRE::secret, i)[m];
    const std::int32_t premier = colonne_de(m, 0);
    const std::int32_t nombre = std::min(BITS_PAR_MOT, mat.cote - premier);
    const T_MOT tous = nombre == BITS_PAR_MOT ? ~T_MOT{0} : (T_MOT{1} << nombre) - 1;
    const bool avec_diagonale = i >= premier && i < premier + nombre;
    if (secrets == 0 && !avec_diagonale && (chatieres == 0 || chatieres == tous)) {
        const T_BLOC_CELLULES& bloc = BLOCS[chatieres == 0 ? 0 : 1];
        const std::size_t taille = static_cast<std::size_t>(nombre) * bloc.taille;
        std::memcpy(place, bloc.octets.data(), taille);
        return place + taille;
    }
    for (std::int32_t b = 0; b < nombre; ++b) {
        std::size_t aspect = ((chatieres >> b) & 1U) | ((secrets >> b) & 1U) << 1;
        if (aspect == vide && premier + b == i) aspect = diagonale;
        std::memcpy(place, TEXTES[aspect].octets.data(), LARGEUR_CELLULE);
        place += TEXTES[aspect].taille;
    }
    return place;
}

// --- Reading a labyrinth file ---------------------------------------------

// One reading of a labyrinth file: where it stands and what it fills.
struct T_LECTURE {
    T_FLUX& fichier;
    T_MAT_LAB& mat;
    T_RELEVE* releve;   // the checker's record, null for the game
    T_VERDICT verdict;
    std::int32_t n = 0;
    std::int32_t salle = 0;   // whose list is being read
    T_GENRE genre = T_GENRE::chatiere;
    T_MOT* ligne = nullptr;   // the bits of that list
};

// Notes a finding at this place of the file, with the number read there
// when it tells one.
void noter_a(T_LECTURE& lecture, T_NATURE_CONSTAT nature, std::int64_t ligne, std::int64_t place,
             std::int32_t valeur = 0) {
    if (lecture.releve != nullptr)
        noter_constat(*lecture.releve,
                      {nature, ligne, lecture.salle, lecture.genre, valeur, place});
}

// Notes a finding at the reader's place.
void noter_ici(T_LECTURE& lecture, T_NATURE_CONSTAT nature, std::int32_t valeur = 0) {
    noter_a(lecture, nature, lecture.fichier.ligne, colonne(lecture.fichier), valeur);
}

// The game refuses the file here, for this: the first refusal is its
// verdict, and the checker notes each. Returns whether the reading may go on:
// without a record it stops at the first, as the game does.
bool noter_refus(T_LECTURE& lecture, T_NATURE_CONSTAT nature, std::int32_t valeur) {
    if (!lecture.verdict.refuse)
        lecture.verdict = {true, nature == T_NATURE_CONSTAT::jeton_non_numerique ? LIEU_CONVERSION
                                                                                 : LIEU_SALLES};
    noter_ici(lecture, nature, valeur);
    return lecture.releve != nullptr;
}

// Where words stop being read whole: eight bytes from there would go past
// the buffer, whose bytes after fin are there but none of the file's.
const char* limite_des_mots(const T_FLUX& f) {
    const std::size_t taille = f.tampon.size();
    return f.tampon.data() + (taille - std::min(taille, sizeof(std::uint64_t) - 1));
}

// The bulk of a file, taken straight from the buffer: numbers of plain
// digits, each followed by a blank, single spaces before a number, and a
// list's CR LF, the runs of plain numbers by words first. Stops, before
// anything else, where the full rules below must decide. Returns whether it
// took the list's end.
bool liste_rapide(T_LECTURE& lecture) {
    T_FLUX& f = lecture.fichier;
    const char* const octets = f.tampon.data();
    const char* const fin = octets + f.fin;   // a NUL stands there, which ends any number
    const char* const limite = limite_des_mots(f);
    const std::uint64_t n = static_cast<std::uint64_t>(lecture.n);
    const char* p = octets + f.debut;
    for (;;) {
        p = nombres_par_mots(p, limite, n, lecture.ligne);
        if (est_chiffre(*p)) {
            std::uint64_t valeur = 0;
            const char* const q = nombre_decimal(p, fin, valeur);
            if (q == nullptr || valeur >= n) break;
            poser_bit(lecture.ligne, static_cast<std::int32_t>(valeur));
            p = q;
        } else if (*p == ' ' && est_chiffre(p[1])) {
            ++p;
        } else if (*p == '\r' && p + 1 < fin && p[1] == '\n') {
            f.debut = static_cast<std::size_t>(p + 2 - octets);
            passer_a_la_ligne(f);
            return true;
        } else {
            break;
        }
    }
    f.debut = static_cast<std::size_t>(p - octets);
    return false;
}

// Passes the blanks before a number of the list, as the integer reader
// would, noting the line ends it crosses and the end of the file.
void passer_blancs(T_LECTURE& lecture) {
    // The game notes none of these: the integer reader skips the blanks itself.
    if (lecture.releve == nullptr) return;
    T_FLUX& fichier = lecture.fichier;
    const std::int64_t debut = fichier.ligne;
    const std::int64_t place = colonne(fichier);
    bool continuee = false;
    int precedent = 0;
    for (int c = regarder(fichier); c != FIN_ENTREE && c <= ' '; c = regarder(fichier)) {
        if (c == '\r' && !continuee) {
            continuee = true;
            noter_ici(lecture, T_NATURE_CONSTAT::liste_continuee);
        }
        if (c == '\n' && precedent != '\r')
            noter_ici(lecture, T_NATURE_CONSTAT::saut_de_ligne_seul);
        precedent = c;
        prendre_octet(fichier);
    }
    if (regarder(fichier) == FIN_ENTREE)
        noter_a(lecture, T_NATURE_CONSTAT::zero_en_fin, debut, place);
}

// A word ends at a blank, or is cut after LONGUEUR_JETON_MAX bytes: when no
// blank follows the word just read, its tail will be read as another.
void noter_si_coupe(T_LECTURE& lecture) {
    if (lecture.releve != nullptr && regarder(lecture.fichier) > ' ')
        noter_ici(lecture, T_NATURE_CONSTAT::jeton_coupe);
}

// A number written in hexadecimal, which the game reads as such: the
// checker tells its author which number it stands for.
void noter_si_hexadecimal(T_LECTURE& lecture, std::int32_t valeur) {
    if (lecture.fichier.jeton_hexadecimal)
        noter_ici(lecture, T_NATURE_CONSTAT::nombre_hexadecimal, valeur);
}

// Reads one number of the list by the full rules and declares its passage;
// returns whether the reading may go on.
bool lire_passage(T_LECTURE& lecture) {
    passer_blancs(lecture);
    std::int32_t j = 0;
    if (!lire_jeton_entier(lecture.fichier, j))
        return noter_refus(lecture, T_NATURE_CONSTAT::jeton_non_numerique, 0);
    noter_si_coupe(lecture);
    noter_si_hexadecimal(lecture, j);
    if (j < 0 || j >= lecture.n)
        return noter_refus(lecture, T_NATURE_CONSTAT::salle_hors_limites, j);
    poser_passage(lecture.mat, lecture.genre, lecture.salle, j);
    return true;
}

// Goes to the start of the next line, noting a carriage return that no line
// feed follows: what stands after it is skipped unread.
void passer_fin_de_liste(T_LECTURE& lecture) {
    T_FLUX& fichier = lecture.fichier;
    if (regarder(fichier) == '\r') {
        prendre_octet(fichier);
        const int c = regarder(fichier);
        if (c != '\n' && c != FIN_ENTREE) noter_ici(lecture, T_NATURE_CONSTAT::retour_chariot_seul);
    }
    sauter_ligne(fichier);
}

// The list of the current room. It ends only where a carriage return (or
// the end) follows a number directly. Returns whether the reading may go on.
bool lire_liste(T_LECTURE& lecture) {
    for (;;) {
        if (liste_rapide(lecture)) return true;
        if (est_fin_de_ligne(lecture.fichier)) {
            passer_fin_de_liste(lecture);
            return true;
        }
        if (!lire_passage(lecture)) return false;
    }
}

// The line where the room's first list of flaps begins, unless the file
// ended before it.
void noter_debut_de_liste(T_LECTURE& lecture) {
    if (lecture.releve == nullptr) return;
    std::vector<std::int64_t>& lignes = lecture.releve->lignes_des_salles;
    const auto salle = static_cast<std::size_t>(lecture.salle);
    if (lecture.genre == T_GENRE::chatiere && salle < lignes.size() && lignes[salle] == 0 &&
        regarder(lecture.fichier) != FIN_ENTREE)
        lignes[salle] = lecture.fichier.ligne;
}

// One block of n lines, the k-th listing the rooms room k leads to.
// Returns whether the reading may go on.
bool lire_bloc(T_LECTURE& lecture, T_GENRE genre) {
    lecture.genre = genre;
    T_MOT* plan = plan_de(lecture.mat, genre).data();
    for (lecture.salle = 0; lecture.salle < lecture.n; ++lecture.salle) {
        lecture.ligne = plan + static_cast<std::size_t>(lecture.salle) * lecture.mat.mots_par_ligne;
        noter_debut_de_liste(lecture);
        if (!lire_liste(lecture)) return false;
    }
    return true;
}

// A UTF-8 byte-order mark, which some editors put before the count: the
// game refuses the file; the checker notes it and reads on after it.
void noter_marque_d_ordre(T_LECTURE& lecture) {
    if (lecture.releve != nullptr && passer_marque_d_ordre(lecture.fichier))
        noter_refus(lecture, T_NATURE_CONSTAT::marque_d_ordre, 0);
}

// A text saved in UTF-16, a 0 byte beside each character: the checker
// says so alone, for nothing else in it reads as the game's. True when it
// is one.
bool noter_texte_utf16(T_LECTURE& lecture) {
    if (lecture.releve == nullptr || !commence_en_utf16(lecture.fichier)) return false;
    noter_refus(lecture, T_NATURE_CONSTAT::texte_utf16, 0);
    return true;
}

// The room count, checked before any table is sized: no file makes the game
// allocate without limit. Returns whether it may be played.
bool lire_nombre_de_salles(T_LECTURE& lecture) {
    lecture.salle = -1;
    if (noter_texte_utf16(lecture)) return false;
    noter_marque_d_ordre(lecture);
    if (!lire_jeton_entier(lecture.fichier, lecture.n)) {
        noter_refus(lecture, T_NATURE_CONSTAT::jeton_non_numerique, 0);
        return false;
    }
    noter_si_coupe(lecture);
    noter_si_hexadecimal(lecture, lecture.n);
    if (lecture.n < 1 || lecture.n > NB_SALLES_MAX) {
        noter_refus(lecture, T_NATURE_CONSTAT::nombre_salles_hors_limites, lecture.n);
        return false;
    }
    return true;
}

// The rest of the count's line, which the game skips unread: the checker
// notes the words there, a carriage return with no line feed (what follows
// it on the line is lost too), and a line feed with no carriage return.
void finir_ligne_du_nombre(T_LECTURE& lecture) {
    T_FLUX& fichier = lecture.fichier;
    if (lecture.releve == nullptr) return sauter_ligne(fichier);
    int precedent = 0;
    for (int c = regarder(fichier); c != FIN_ENTREE && precedent != '\n'; c = regarder(fichier)) {
        if (c > ' ' && precedent != '\r') noter_ici(lecture, T_NATURE_CONSTAT::mots_apres_nombre);
        if (precedent == '\r' && c != '\n')
            noter_ici(lecture, T_NATURE_CONSTAT::retour_chariot_seul);
        if (c == '\n' && precedent != '\r')
            noter_ici(lecture, T_NATURE_CONSTAT::saut_de_ligne_seul);
        precedent = c;
        prendre_octet(fichier);
    }
}

// --- Reachability ---------------------------------------------------------

// One walk with its own stack: a chain of NB_SALLES_MAX rooms would be too
// deep for the call stack. A room is marked when first met, so each row is
// read once, and once every room is marked no row is read any more.
struct T_MARCHE {
    TTab_Marque& marques;
    T_MOT par_chatieres;            // all ones where the walk follows the flaps, else 0
    T_MOT par_secrets;              // and so for the secret passages
    std::vector<T_MOT> atteintes;   // the same marks, a bit per room
    std::vector<std::int32_t> a_explorer;
    std::int64_t a_marquer = 0;
};

// Marks the rooms that word m of a row leads to and the walk has not met
// yet, to be walked from in their turn.
void atteindre(T_MARCHE& marche, std::size_t m, T_MOT chatieres, T_MOT secrets) {
    T_MOT nouvelles = ((chatieres & marche.par_chatieres) | (secrets & marche.par_secrets)) &
                      ~marche.atteintes[m];
    marche.atteintes[m] |= nouvelles;
    for (; nouvelles != 0; nouvelles &= nouvelles - 1) {
        const std::int32_t j = colonne_de(m, std::countr_zero(nouvelles));
        marche.marques[static_cast<std::size_t>(j)] = true;
        --marche.a_marquer;
        marche.a_explorer.push_back(j);
    }
}

// The passages leaving salle: from the copy when it holds the room's row.
void partir_de(T_MARCHE& marche, const T_MAT_LAB& mat, const T_COPIE_RANGEES* copie,
               std::int32_t salle) {
    if (copie != nullptr && salle < copie->rangees) {
        const auto rangee = static_cast<std::size_t>(salle);
        for (std::size_t k = copie->debuts[rangee]; k < copie->debuts[rangee + 1]; ++k)
            atteindre(marche, copie->mots[k].m, copie->mots[k].chatieres, copie->mots[k].secrets);
        return;
    }
    const T_MOT* chatieres = ligne_de(mat, T_GENRE::chatiere, salle);
    const T_MOT* secrets = ligne_de(mat, T_GENRE::secret, salle);
    for (std::size_t m = 0; m < mat.mots_par_ligne && marche.a_marquer > 0; ++m)
        atteindre(marche, m, chatieres[m], secrets[m]);
}

// The rows of the matrix copied from row 0 on, as far as the copy goes.
T_COPIE_RANGEES copier_rangees(const T_MAT_LAB& mat) {
    T_COPIE_RANGEES copie = copie_a_remplir(mat);
    for (std::int32_t i = 0; i < mat.cote; ++i) {
        pour_chaque_mot_plein(mat, i,
                              [&copie](const T_MOT_PLEIN& mot) { copie.mots.push_back(mot); });
        if (!clore_rangee(copie)) break;
    }
    return copie;
}

// Marks depart and every room reachable from it along the passages of the
// planes asked for, reading in the copy, unless it is nullptr, the rows it
// holds.
void marquer(const T_MAT_LAB& mat, const T_COPIE_RANGEES* copie, TTab_Marque& marques,
             std::int32_t depart, bool par_chatieres, bool par_secrets) {
    T_MARCHE marche{marques,
                    par_chatieres ? ~T_MOT{0} : 0,
                    par_secrets ? ~T_MOT{0} : 0,
                    std::vector<T_MOT>(mat.mots_par_ligne, 0),
                    {depart},
                    0};
    for (std::int32_t k = 0; k < mat.cote; ++k) {
        if (marques[static_cast<std::size_t>(k)])
            poser_bit(marche.atteintes.data(), k);
        else
            ++marche.a_marquer;
    }
    if (!marques[static_cast<std::size_t>(depart)]) {
        marques[static_cast<std::size_t>(depart)] = true;
        poser_bit(marche.atteintes.data(), depart);
        --marche.a_marquer;
    }
    while (!marche.a_explorer.empty() && marche.a_marquer > 0) {
        const std::int32_t salle = marche.a_explorer.back();
        marche.a_explorer.pop_back();
        partir_de(marche, mat, copie, salle);
    }
}

}   // namespace

void init_matrice(T_MAT_LAB& mat, std::int32_t n) {
    mat.cote = n;
    mat.mots_par_ligne = (static_cast<std::size_t>(n) + BITS_PAR_MOT - 1) / BITS_PAR_MOT;
    const std::size_t mots = mat.mots_par_ligne * static_cast<std::size_t>(n);
    // The last game's planes go back first, so that two are never held, and
    // the new ones come zeroed from the system. (Assigned {}, a vector keeps
    // its block: the planes of two games were held at once.)
    mat.chatieres = T_PLAN_BITS();
    mat.secrets = T_PLAN_BITS();
    mat.chatieres = T_PLAN_BITS(mots);
    mat.secrets = T_PLAN_BITS(mots);
}

T_VERDICT lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n, T_RELEVE* releve) {
    T_LECTURE lecture{fichier, mat, releve, {}};
    const bool jouable = lire_nombre_de_salles(lecture);
    n = lecture.n;
    if (!jouable) return lecture.verdict;
    finir_ligne_du_nombre(lecture);
    // Nothing read after a failed read is the file's: no table is sized for it.
    if (fichier.erreur != 0) return lecture.verdict;
    init_matrice(mat, n);
    if (releve != nullptr) releve->lignes_des_salles.assign(static_cast<std::size_t>(n), 0);
    while (regarder(fichier) != FIN_ENTREE)
        if (!lire_bloc(lecture, T_GENRE::chatiere) || !lire_bloc(lecture, T_GENRE::secret))
            return lecture.verdict;
    if (releve != nullptr && suite_apres_code_26(fichier))
        noter_ici(lecture, T_NATURE_CONSTAT::code_26_avant_la_fin);
    return lecture.verdict;
}

void lire_labyrinthe(T_FLUX& fichier, T_MAT_LAB& mat, std::int32_t& n) {
    const T_VERDICT verdict = lire_labyrinthe(fichier, mat, n, nullptr);
    verifier_lecture(fichier);
    if (verdict.refuse) echec_flux(fichier, ERREUR_SAISIE_NUMERIQUE, verdict.lieu);
}

void charger_labyrinthe(T_MAT_LAB& mat, std::int32_t& n) {
    T_FLUX fichier;
    const std::string dossier = dossier_des_labyrinthes();
    std::string chemin;
    do {
        ecrire_texte("Entrer le nom du fichier contenant le labyrinthe (laby(n).txt)?");
        fin_ligne();
        chemin = chemin_du_labyrinthe(lire_ligne(), dossier);
    } while (!fichier_existe(chemin) || !ouvrir_fichier(chemin, fichier));
    lire_labyrinthe(fichier, mat, n);
    fermer_fichier(fichier);
}

void afficher_matrice(const T_MAT_LAB& mat, std::int32_t n) {
    // Written as the output buffer fills, even on a console: a flush per
    // cell or per row would only multiply the writes.
    static_assert(BITS_PAR_MOT * LARGEUR_CELLULE <= PLACE_EN_SORTIE_MAX);
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::size_t m = 0; m < mat.mots_par_ligne; ++m) {
            char* const place = place_en_sortie(BITS_PAR_MOT * LARGEUR_CELLULE);
            sortie_ecrite(static_cast<std::size_t>(formater_mot(place, mat, i, m) - place));
        }
        ecrire_texte("\r\n");
    }
    vider_sortie();
}

void init_marques(std::int32_t n, TTab_Marque& marques) {
    marques.assign(static_cast<std::size_t>(n), false);
}

void marquer_accessibles(const T_MAT_LAB& mat, std::int32_t /*n*/, TTab_Marque& marques,
                         std::int32_t depart) {
    // The walk follows a plane when est_relie links its cells: off the
    // diagonal, a cell is linked by its flap or its secret passage alone.
    const bool par_chatieres = est_relie({false, TAILLE_CHATIERE, false});
    const bool par_secrets = est_relie({false, 0, true});
    const T_COPIE_RANGEES copie = copier_rangees(mat);
    marquer(mat, &copie, marques, depart, par_chatieres, par_secrets);
}

T_COPIE_RANGEES copie_a_remplir(const T_MAT_LAB& mat) {
    T_COPIE_RANGEES copie;
    copie.mots.reserve(std::min(MOTS_COPIES_MAX + mat.mots_par_ligne,
                                mat.mots_par_ligne * static_cast<std::size_t>(mat.cote)));
    return copie;
}

bool clore_rangee(T_COPIE_RANGEES& copie) {
    if (copie.mots.size() > MOTS_COPIES_MAX) {
        // This row and the next are read in the planes.
        copie.mots.resize(copie.debuts.back());
        return false;
    }
    copie.debuts.push_back(copie.mots.size());
    ++copie.rangees;
    return true;
}

void marquer_avec_copie(const T_MAT_LAB& mat, const T_COPIE_RANGEES& copie, TTab_Marque& marques,
                        std::int32_t depart, bool par_secrets) {
    marquer(mat, &copie, marques, depart, true, par_secrets);
}

namespace {

// Where the moment of the passage towards vers is, or would go, in the
// room's list: the rank of the first entry not below vers.
std::size_t rang_ouverture(const TAB_LAB& salle, std::int32_t vers) {
    const auto place = std::lower_bound(salle.ouverture.begin(), salle.ouverture.end(), vers,
                                        [](const T_OUVERTURE& o, std::int32_t cherchee) {
                                            return o.salle < cherchee;
                                        });
    return static_cast<std::size_t>(place - salle.ouverture.begin());
}

// True when the entry at rang is the passage towards vers: its slab was pressed.
bool est_pressee(const TAB_LAB& salle, std::size_t rang, std::int32_t vers) {
    return rang < salle.ouverture.size() && salle.ouverture[rang].salle == vers;
}

}   // namespace

TDateTime ouverture(const T_TAB_LAB& tab, std::int32_t depuis, std::int32_t vers) {
    const TAB_LAB& salle = tab.salles[static_cast<std::size_t>(depuis)];
    const std::size_t rang = rang_ouverture(salle, vers);
    return est_pressee(salle, rang, vers) ? salle.ouverture[rang].moment : tab.mise_en_place;
}

void noter_ouverture(T_TAB_LAB& tab, std::int32_t depuis, std::int32_t vers, TDateTime moment) {
    TAB_LAB& salle = tab.salles[static_cast<std::size_t>(depuis)];
    const std::size_t rang = rang_ouverture(salle, vers);
    if (est_pressee(salle, rang, vers))
        salle.ouverture[rang].moment = moment;
    else
        salle.ouverture.insert(salle.ouverture.begin() + static_cast<std::ptrdiff_t>(rang),
                               {vers, moment});
}
