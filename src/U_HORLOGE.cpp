#include "U_HORLOGE.h"

#include <chrono>

TDateTime maintenant() {
    // The steady clock is the monotonic clock of every platform.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
