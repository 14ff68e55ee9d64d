#include "U_HASARD.h"

#include <chrono>

namespace {

std::mt19937_64 generateur;
// True once the player gave the seed: the time of day no longer sows.
bool graine_donnee = false;

}   // namespace

void semer_hasard() {
    if (graine_donnee) return;
    const auto heure = std::chrono::system_clock::now().time_since_epoch();
    generateur.seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(heure).count()));
}

void fixer_graine(std::uint64_t graine) {
    generateur.seed(graine);
    graine_donnee = true;
}

std::int32_t tirer_hasard(std::int32_t k) { return tirage_borne(generateur, k); }
