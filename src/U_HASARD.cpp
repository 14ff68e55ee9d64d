#include "U_HASARD.h"

#include <chrono>
#include <random>

#include <time.h>

namespace {

std::mt19937_64 generateur;

}  // namespace

TDateTime maintenant() {
    // The coarse monotonic clock is precise to a few milliseconds, far below
    // the passages' 30 seconds, and much cheaper to read.
    timespec instant{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &instant);
    return TDateTime{instant.tv_sec} * NANOSECONDES_PAR_SECONDE + instant.tv_nsec;
}

void semer_hasard() {
    const auto heure = std::chrono::system_clock::now().time_since_epoch();
    generateur.seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(heure).count()));
}

std::int32_t tirer_hasard(std::int32_t k) {
    // uniform_int_distribution rejects the draws that would bias a modulo.
    return std::uniform_int_distribution<std::int32_t>(0, k - 1)(generateur);
}
