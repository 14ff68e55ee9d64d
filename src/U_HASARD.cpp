#include "U_HASARD.h"

#include <chrono>

namespace {

std::mt19937_64 generateur;

}  // namespace

void semer_hasard() {
    const auto heure = std::chrono::system_clock::now().time_since_epoch();
    generateur.seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(heure).count()));
}

std::int32_t tirer_hasard(std::int32_t k) { return tirage_borne(generateur, k); }
