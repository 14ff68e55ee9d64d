// The game's clock in the transcripts of the 30-second window: each reading
// is one step after the one before, however long the game takes to run, so
// that a case knows at which reading a passage closes.
#include "U_HORLOGE.h"
#include "U_JEU.h"

namespace {

// Half the window: the second reading after the set-up or a press finds the
// passage open at 30 s exactly, the third finds it closed.
constexpr TDateTime PAS_HORLOGE = DUREE_OUVERTURE / 2;

TDateTime instant = 0;

}   // namespace

TDateTime maintenant() {
    instant += PAS_HORLOGE;
    return instant;
}
