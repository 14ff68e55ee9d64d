// The programs' buffered output: the game's dialogue, the tools' reports and
// graphs, the maker's file, each gathered in a block and written out when it
// is full, with one rule for a write that fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "systeme.h"

// Bytes gathered before each write of an output, unless it names its own.
inline constexpr std::size_t TAILLE_BLOC_SORTIE = 1 << 17;

// How a block reaches its descriptor; returns the system's error number, 0
// once every byte is written.
using T_ENVOI = int (*)(int descripteur, const char* octets, std::size_t taille);

// An output, written in blocks as the text is made. The first write that
// fails (a pipe closed early, a full disk) is kept in erreur, and nothing
// more is gathered or written there: the program goes on with its other
// output (the checker's graph, when the findings cannot be written), then
// says why.
struct T_SORTIE_TEXTE {
    int descripteur = DESCRIPTEUR_SORTIE;   // -1: nothing is sent, every byte stays in bloc
    std::vector<char> bloc;                 // bytes 0 to rempli are to be sent
    T_ENVOI envoi = ecrire_utf8;            // ecrire_descripteur sends the bytes as they are
    std::size_t taille_bloc = TAILLE_BLOC_SORTIE;
    std::size_t rempli = 0;
    std::int64_t octets = 0;   // given so far, those still in bloc included
    int erreur = 0;            // the system's error number of the first failed write
};

void ecrire(T_SORTIE_TEXTE& sortie, std::string_view texte);
// Sends the bytes gathered now; with no descriptor, keeps them.
void envoyer(T_SORTIE_TEXTE& sortie);
// The bytes gathered and not yet sent: with no descriptor, all of them.
std::string_view texte(const T_SORTIE_TEXTE& sortie);

// Takes now the memory that taille more bytes need, for a text that must
// be written once no more memory may be found.
void prevoir(T_SORTIE_TEXTE& sortie, std::size_t taille);

void faire_place(T_SORTIE_TEXTE& sortie, std::size_t taille);

// Room for taille bytes at the end of the block, sent first if it has not
// that much left: a writer formats its bytes there, then says with
// marquer_ecrit where they end. Formatting in place spares a copy of each
// number of a listing, a graph or a file of hundreds of megabytes.
inline char* place_libre(T_SORTIE_TEXTE& sortie, std::size_t taille) {
    if (sortie.bloc.size() - sortie.rempli < taille) faire_place(sortie, taille);
    return sortie.bloc.data() + sortie.rempli;
}

// The end of the room place_libre gave: a writer that formats many pieces
// may fill the block up to there before it says where they end.
inline const char* fin_du_bloc(const T_SORTIE_TEXTE& sortie) {
    return sortie.bloc.data() + sortie.bloc.size();
}

inline void marquer_ecrit(T_SORTIE_TEXTE& sortie, const char* fin) {
    const auto taille = static_cast<std::size_t>(fin - (sortie.bloc.data() + sortie.rempli));
    sortie.rempli += taille;
    sortie.octets += static_cast<std::int64_t>(taille);
}
