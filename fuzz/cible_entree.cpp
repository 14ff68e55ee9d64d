// Fuzz target: the readers of standard input over any bytes. The first byte
// is a plan that chooses, question after question, which reader takes the
// answer (a line, a letter or a number); the other bytes are the input. Every
// answer takes at least one byte and, for a letter or a number, the rest of
// its line; the input ends the program only through its end (status 0) or
// the fatal report on a token that is no number (status 1). A code 26 ends
// the input: followed by anything at all, the same bytes give the same answers.
#include <cstdint>
#include <string>
#include <string_view>

#include "console.h"
#include "essai.h"
#include "outils_essai.h"

namespace {

// Each question's reader is two bits of the plan, taken in turn.
constexpr int QUESTIONS_PAR_PLAN = 4;

// True when the reader has taken its answer's whole line (or met the end).
bool ligne_prise(const T_FLUX& entree) {
    return entree.termine || entree.tampon[entree.debut - 1] == '\n';
}

// Reads one answer with this reader and adds it to the answers read so far.
void lire_une_reponse(T_FLUX& entree, int lecteur, std::string& reponses) {
    const std::size_t avant = entree.debut;
    if (lecteur == 0) {
        const std::string ligne = lire_ligne();
        exiger(ligne.find_first_of("\n\r\x1A") == std::string::npos,
               "a line holds no line feed, carriage return or code 26");
        exiger(ligne.size() < entree.debut - avant || entree.termine,
               "a line is shorter than what it took");
        reponses += ligne;
    } else if (lecteur == 1) {
        const char lettre = lire_caractere();
        exiger(lettre != CODE_FIN_DE_TEXTE, "a letter is never code 26");
        reponses += lettre;
    } else {
        reponses += std::to_string(lire_entier(entree));
    }
    reponses += '\n';
    exiger(entree.debut > avant, "every answer takes at least one byte");
    exiger(ligne_prise(entree), "an answer takes its whole line");
}

// Every answer the input gives, one per line, then the status it ends with.
std::string lire_tout(unsigned plan, std::string_view octets) {
    remplacer_entree_standard(octets);
    T_FLUX& entree = entree_standard();
    std::string reponses;
    try {
        for (int question = 0;; ++question) {
            const unsigned decalage = 2U * static_cast<unsigned>(question % QUESTIONS_PAR_PLAN);
            const int lecteur = static_cast<int>((plan >> decalage) & 3U);
            lire_une_reponse(entree, lecteur == 3 ? 2 : lecteur, reponses);
        }
    } catch (const T_FIN_PROGRAMME& fin) {
        exiger(fin.statut == 0 || fin.statut == 1, "the input ends with status 0 or 1");
        exiger(fin.statut == 1 || entree.termine, "status 0 only at the end of input");
        reponses += "status " + std::to_string(fin.statut);
    }
    return reponses;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille) {
    if (taille == 0) return 0;
    const unsigned plan = octets[0];
    const std::string_view entree(reinterpret_cast<const char*>(octets) + 1, taille - 1);
    const std::string reponses = lire_tout(plan, entree);
    if (entree.find(static_cast<char>(CODE_FIN_DE_TEXTE)) == std::string_view::npos) {
        const std::string suivie =
            std::string(entree) + static_cast<char>(CODE_FIN_DE_TEXTE) + std::string(entree);
        exiger(lire_tout(plan, suivie) == reponses, "nothing after a code 26 is read");
    }
    return 0;
}
