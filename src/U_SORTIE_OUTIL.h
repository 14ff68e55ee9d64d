// What the tools for authors write and why a file fails them: their output
// in blocks, and the French reasons of a file that cannot be read or
// written. Their texts are UTF-8 with bare line feeds, for an author's
// terminal and editor, unlike the game's own.
#pragma once

#include <string>
#include <string_view>

// One of a tool's outputs, written in blocks as the text is made. A write
// that fails (a pipe closed early, a full disk) is kept in erreur, and
// nothing more is written there: the tool goes on with its other output
// (the checker's graph, when the findings cannot be written), then says why.
struct T_SORTIE_TEXTE {
    int descripteur = 1;   // -1: written nowhere, the whole text kept in tampon for the caller
    std::string tampon;
    int erreur = 0;   // the system's error number of the first failed write
};

void ecrire(T_SORTIE_TEXTE& sortie, std::string_view texte);
void vider(T_SORTIE_TEXTE& sortie);

// Why a file cannot be read, in French.
std::string raison_illisible(int numero);
// Why a file cannot be written, in French.
std::string raison_ecriture_impossible(int numero);
