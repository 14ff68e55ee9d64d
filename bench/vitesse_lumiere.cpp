// The least work a set-up of a labyrinth file can cost, with no game around
// it: read the file in blocks, fill a matrix of the game's own cells in one
// block, write the listing the game writes, and read the game's clock once per
// room-table entry. The benchmark runs it beside the game and compares.
//   vitesse_lumiere FILE [cellules|passages]
// cellules reads the clock once per cell (n x n), passages once per secret
// passage, as many times as the game's room table keeps opening times.
// Only the labyrinths the benchmark writes are understood: numbers separated by
// single spaces, lines ending in CR LF.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "U_GRAPH.h"
#include "U_HORLOGE.h"

namespace {

// The game's own block sizes for the file and for its output.
constexpr std::size_t TAILLE_BLOC_FICHIER = 1 << 18;
constexpr std::size_t TAILLE_TAMPON_SORTIE = 1 << 16;
// The longest cell text below, copied whole: a cell ends up to this far on.
constexpr std::size_t LARGEUR_CELLULE = 16;

char sortie[TAILLE_TAMPON_SORTIE + LARGEUR_CELLULE];
std::size_t remplissage = 0;

void envoyer() {
    for (std::size_t fait = 0; fait < remplissage;) {
        const ssize_t ecrits = ::write(STDOUT_FILENO, sortie + fait, remplissage - fait);
        if (ecrits <= 0) std::_Exit(1);
        fait += static_cast<std::size_t>(ecrits);
    }
    remplissage = 0;
}

struct T_TEXTE_CELLULE {
    char texte[LARGEUR_CELLULE + 1];   // and the NUL snprintf adds
    std::size_t taille;
};

// The texts of the cells a labyrinth file can make, by lien, secret, and a flap.
T_TEXTE_CELLULE textes[2][2][2];

void preparer_textes() {
    for (int lien = 0; lien < 2; ++lien)
        for (int secret = 0; secret < 2; ++secret)
            for (int chatiere = 0; chatiere < 2; ++chatiere) {
                T_TEXTE_CELLULE& t = textes[lien][secret][chatiere];
                t.taille = static_cast<std::size_t>(
                    std::snprintf(t.texte, sizeof t.texte, "(%s %d %s) ",
                                  lien ? "TRUE" : "FALSE", chatiere ? TAILLE_CHATIERE : 0,
                                  secret ? "TRUE" : "FALSE"));
            }
}

// Records the number just read: the room count first, then a passage of the
// current block from the current room.
void declarer(T_MAT_LAB& mat, std::int32_t& n, std::int32_t salle, bool secret,
              std::int32_t valeur) {
    if (n < 0) {
        n = valeur;
        init_matrice(mat, n);
        return;
    }
    T_PASSAGE& passage = cellule(mat, salle, valeur);
    passage.lien = true;
    if (secret)
        passage.secret = true;
    else
        passage.chatiere = TAILLE_CHATIERE;
}

void lire(const char* nom, T_MAT_LAB& mat) {
    const int fichier = ::open(nom, O_RDONLY);
    if (fichier < 0) std::_Exit(2);
    std::vector<char> bloc(TAILLE_BLOC_FICHIER);
    std::int32_t n = -1, salle = -1, valeur = 0;   // room -1: the room count's line
    bool secret = false, en_nombre = false;
    ssize_t lus = 0;
    while ((lus = ::read(fichier, bloc.data(), bloc.size())) > 0) {
        for (ssize_t i = 0; i < lus; ++i) {
            const char c = bloc[static_cast<std::size_t>(i)];
            if (c >= '0' && c <= '9') {
                valeur = valeur * 10 + (c - '0');
                en_nombre = true;
                continue;
            }
            if (en_nombre) declarer(mat, n, salle, secret, valeur);
            valeur = 0;
            en_nombre = false;
            if (c == '\r' && ++salle == n) {
                salle = 0;
                secret = !secret;
            }
        }
    }
    if (lus < 0) std::_Exit(2);
    if (en_nombre) declarer(mat, n, salle, secret, valeur);
    ::close(fichier);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return 2;
    const bool par_cellule = argc < 3 || std::string_view(argv[2]) == "cellules";
    preparer_textes();
    T_MAT_LAB mat;
    lire(argv[1], mat);
    const std::int32_t n = mat.cote;
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j) {
            const T_PASSAGE& p = cellule(mat, i, j);
            const T_TEXTE_CELLULE& t = textes[p.lien][p.secret][p.chatiere != 0];
            std::memcpy(sortie + remplissage, t.texte, LARGEUR_CELLULE);
            remplissage += t.taille;
            if (remplissage >= TAILLE_TAMPON_SORTIE) envoyer();
        }
        std::memcpy(sortie + remplissage, "\r\n", 2);
        remplissage += 2;
        if (remplissage >= TAILLE_TAMPON_SORTIE) envoyer();
    }
    envoyer();
    TDateTime somme = 0;
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j < n; ++j)
            if (par_cellule || cellule(mat, i, j).secret) somme += maintenant();
    return somme == 1 ? 3 : 0;   // the readings are used, so none is left out
}
