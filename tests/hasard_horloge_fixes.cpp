/*
 * Answers the clock and generator calls from values shared across this file, which a test sets
 * first.
 */
#include "hasard_horloge_fixes.h"

#include <cstddef>

namespace {

std::vector<std::int32_t> suite;
std::size_t prochain = 0;
TDateTime horloge = 0;
int semis = 0;

}   // namespace

void fixer_tirages(std::vector<std::int32_t> tirages) {
    suite = std::move(tirages);
    prochain = 0;
    semis = 0;
}

void fixer_horloge(TDateTime instant) { horloge = instant; }

int nombre_semis() { return semis; }

TDateTime maintenant() { return horloge; }

void semer_hasard() { ++semis; }

std::int32_t tirer_hasard(std::int32_t k) {
    // Also keeps the modulo by suite.size() from dividing by zero.
    if (suite.empty()) return 0;
    // Draws 7, 4 with k = 5 give 2, 4, then 2 again.
    const std::int32_t tirage = suite[prochain++ % suite.size()];
    return tirage % k;
}
