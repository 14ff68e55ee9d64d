// Fuzz target: the readers of standard input over any bytes. The first byte
// is a plan that chooses, question after question, which reader takes the
// answer (a line, a letter or a number); the other bytes are the input. Every
// answer takes at least one byte and, for a letter or a number, the rest of
// its line; the input ends the program only through its end (status 0) or
// the fatal report on a token that is no number (status 1).
#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"
#include "essai.h"

namespace {

// Each question's reader is two bits of the plan, taken in turn.
constexpr int QUESTIONS_PAR_PLAN = 4;

// True when the reader has taken its answer's whole line (or met the end).
bool ligne_prise(const T_FLUX& entree) {
    return entree.termine || entree.tampon[entree.debut - 1] == '\n';
}

void lire_une_reponse(T_FLUX& entree, int lecteur) {
    const std::size_t avant = entree.debut;
    if (lecteur == 0) {
        const std::string ligne = lire_ligne();
        exiger(ligne.find_first_of("\n\r\x1A") == std::string::npos,
               "a line holds no line feed, carriage return or code 26");
        exiger(ligne.size() < entree.debut - avant || entree.termine,
               "a line is shorter than what it took");
    } else if (lecteur == 1) {
        exiger(lire_caractere() != CODE_FIN_DE_TEXTE, "a letter is never code 26");
    } else {
        lire_entier(entree);
    }
    exiger(entree.debut > avant, "every answer takes at least one byte");
    exiger(ligne_prise(entree), "an answer takes its whole line");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    preparer_essai();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille == 0) return 0;
    const unsigned plan = octets[0];
    remplacer_entree_standard({reinterpret_cast<const char*>(octets) + 1, taille - 1});
    T_FLUX& entree = entree_standard();
    try {
        for (int question = 0;; ++question) {
            const int lecteur = (plan >> (2 * (question % QUESTIONS_PAR_PLAN))) & 3;
            lire_une_reponse(entree, lecteur == 3 ? 2 : lecteur);
        }
    } catch (const T_FIN_PROGRAMME& fin) {
        exiger(fin.statut == 0 || fin.statut == 1, "the input ends with status 0 or 1");
        exiger(fin.statut == 1 || entree.termine, "status 0 only at the end of input");
    }
    return 0;
}
