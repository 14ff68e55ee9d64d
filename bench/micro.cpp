// The pieces of the game that cost the most on large labyrinths, one at a
// time. The game's output goes to /dev/null (buffered, as into a pipe); the
// report goes to the terminal the program was started on.
//   build/bench/micro_benchmarks [--benchmark_filter=REGEX]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "U_CHAT.h"
#include "U_GRAPH.h"
#include "U_JEU.h"
#include "console.h"
#include "outils_essai.h"

namespace {

// Secret passages leaving each room of a dense labyrinth, as in mise_en_place.py.
constexpr std::int32_t SECRETS_PAR_SALLE = 10;
// Turns the answer file below holds: more than the turn benchmark plays.
constexpr int TOURS_REPONSES = 1'000'000;
// Turns played per size by the turn benchmark.
constexpr int TOURS_MESURES = 20'000;

// Every room with a flap to every other room and secret passages to the next ten.
T_MAT_LAB matrice_dense(std::int32_t n) {
    T_MAT_LAB mat;
    init_matrice(mat, n);
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j)
            if (j != i) poser_chatiere(mat, i, j);
        for (std::int32_t d = 1; d <= SECRETS_PAR_SALLE; ++d) poser_secret(mat, i, (i + d) % n);
    }
    return mat;
}

// Room i leads to room i+1 only: the walk reads every row.
T_MAT_LAB matrice_chaine(std::int32_t n) {
    T_MAT_LAB mat;
    init_matrice(mat, n);
    for (std::int32_t i = 0; i + 1 < n; ++i) poser_chatiere(mat, i, i + 1);
    return mat;
}

// The flap lists of a dense labyrinth's rows, as its file writes them.
std::string lignes_denses(std::int32_t n) {
    std::string texte;
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t j = 0; j < n; ++j)
            if (j != i)
                texte += std::to_string(j) + (j + 1 == n || (j + 1 == i && i + 1 == n) ? "" : " ");
        texte += "\r\n";
    }
    return texte;
}

void BM_TexteReel(benchmark::State& etat) {
    // Values the game writes: fatigues, sizes, reserves and food.
    const double valeurs[] = {0, 4, 6.3, 0.2, 100, 1.5, 9.999999999999998, 12.45, -3.5, 20};
    for (auto _ : etat)
        for (const double v : valeurs) benchmark::DoNotOptimize(texte_reel(v));
    etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(std::size(valeurs)));
}
BENCHMARK(BM_TexteReel);

// The fatigues of a cat that keeps moving at level M, as a game writes them.
void BM_EcrireReel(benchmark::State& etat) {
    T_CHAT chat{5, 3, 1.5, 0};
    for (auto _ : etat) {
        chat.fatigue = fatigue_apres_effort(chat, 0.1).fatigue;
        if (chat.fatigue >= FATIGUE_MAX) chat.fatigue = 5;
        ecrire_reel(chat.fatigue);
    }
    envoyer_sortie();
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_EcrireReel);

// The loader's loop over one block of flap lines, on a stream in memory.
void BM_LireEntier(benchmark::State& etat) {
    const std::int32_t n = static_cast<std::int32_t>(etat.range(0));
    T_FLUX flux = flux_de_texte(lignes_denses(n), false);
    for (auto _ : etat) {
        flux.debut = 0;
        flux.termine = false;
        std::int64_t somme = 0;
        for (std::int32_t k = 0; k < n; ++k) {
            while (!est_fin_de_ligne(flux)) somme += lire_entier(flux);
            sauter_ligne(flux);
        }
        benchmark::DoNotOptimize(somme);
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<std::int64_t>(flux.fin));
}
BENCHMARK(BM_LireEntier)->Arg(2000)->Unit(benchmark::kMillisecond);

// The whole loader on a dense file held in memory.
void BM_LireLabyrinthe(benchmark::State& etat) {
    const std::int32_t n = static_cast<std::int32_t>(etat.range(0));
    std::string texte = std::to_string(n) + "\r\n" + lignes_denses(n);
    for (std::int32_t i = 0; i < n; ++i) {
        for (std::int32_t d = 1; d <= SECRETS_PAR_SALLE; ++d)
            texte += std::to_string((i + d) % n) + (d < SECRETS_PAR_SALLE ? " " : "");
        texte += "\r\n";
    }
    T_FLUX flux = flux_de_texte(texte, false);
    T_MAT_LAB mat;
    for (auto _ : etat) {
        flux.debut = 0;
        flux.termine = false;
        std::int32_t lues = 0;
        lire_labyrinthe(flux, mat, lues);
        benchmark::DoNotOptimize(mat.chatieres.data());
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<std::int64_t>(flux.fin));
}
BENCHMARK(BM_LireLabyrinthe)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_AfficherMatrice(benchmark::State& etat) {
    const std::int32_t n = static_cast<std::int32_t>(etat.range(0));
    const T_MAT_LAB mat = matrice_dense(n);
    for (auto _ : etat) afficher_matrice(mat, n);
    envoyer_sortie();
    etat.SetItemsProcessed(etat.iterations() * n * n);
}
BENCHMARK(BM_AfficherMatrice)->Arg(2000)->Unit(benchmark::kMillisecond);

void marquer(benchmark::State& etat, const T_MAT_LAB& mat) {
    TTab_Marque marques;
    for (auto _ : etat) {
        init_marques(mat.cote, marques);
        marquer_accessibles(mat, mat.cote, marques, 0);
        benchmark::DoNotOptimize(marques);
    }
    etat.SetItemsProcessed(etat.iterations() * mat.cote * mat.cote);
}

void BM_MarquerDense(benchmark::State& etat) {
    marquer(etat, matrice_dense(static_cast<std::int32_t>(etat.range(0))));
}
BENCHMARK(BM_MarquerDense)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_MarquerChaine(benchmark::State& etat) {
    marquer(etat, matrice_chaine(static_cast<std::int32_t>(etat.range(0))));
}
BENCHMARK(BM_MarquerChaine)->Arg(2000)->Unit(benchmark::kMillisecond);

// One whole turn: the cat, its moves, the mouse line, the actions, and a
// move through a flap into the mouse's room, which ends the game. Room 0 of
// a chain with ten secret passages; the answers come from a file on standard
// input. Its cost must grow with n, not n x n.
void BM_Tour(benchmark::State& etat) {
    const std::int32_t n = static_cast<std::int32_t>(etat.range(0));
    T_MAT_LAB mat = matrice_chaine(n);
    for (std::int32_t d = 1; d <= SECRETS_PAR_SALLE; ++d) poser_secret(mat, 0, d);
    T_TAB_LAB tab;
    tab.salles.resize(static_cast<std::size_t>(n));
    for (auto _ : etat) {
        T_CHAT chat{0, 4, 1, 0};
        jouer(tab, mat, n, 0.05, 1, chat);
    }
    envoyer_sortie();
    etat.SetComplexityN(n);
}
BENCHMARK(BM_Tour)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(10000)
    ->Iterations(TOURS_MESURES)
    ->Complexity(benchmark::oN);

// Puts the answers of every turn on standard input: action 1, then room 1.
void preparer_reponses() {
    char nom[] = "/tmp/micro_reponses_XXXXXX";
    const int fichier = ::mkstemp(nom);
    if (fichier < 0) std::exit(1);
    ::unlink(nom);
    const std::string tour = "1\r\n1\r\n";
    std::string texte;
    for (int i = 0; i < TOURS_REPONSES; ++i) texte += tour;
    if (::write(fichier, texte.data(), texte.size()) != static_cast<ssize_t>(texte.size()) ||
        ::lseek(fichier, 0, SEEK_SET) != 0 || ::dup2(fichier, STDIN_FILENO) < 0)
        std::exit(1);
    ::close(fichier);
}

}   // namespace

int main(int argc, char** argv) {
    const int terminal = ::dup(STDOUT_FILENO);
    const int nul = ::open("/dev/null", O_WRONLY);
    if (terminal < 0 || nul < 0 || ::dup2(nul, STDOUT_FILENO) < 0) return 1;
    preparer_reponses();
    init_console(argv[0]);
    std::ofstream rapport("/proc/self/fd/" + std::to_string(terminal));
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter affichage(::isatty(terminal) == 1
                                             ? benchmark::ConsoleReporter::OO_Defaults
                                             : benchmark::ConsoleReporter::OO_None);
    affichage.SetOutputStream(&rapport);
    affichage.SetErrorStream(&rapport);
    benchmark::RunSpecifiedBenchmarks(&affichage);
    benchmark::Shutdown();
}
