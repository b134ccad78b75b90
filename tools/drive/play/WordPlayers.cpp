// The word stages, played by touch.
#include "play/Players.h"

namespace mibble::drive {

void AddWordPlayers(PlayerTable& table)
{
    // The video plays by itself: the child only watches.
    table["LearningWordsSpeakOutLoutContext"] = [](Finger&, const engine::Node&) { return false; };
}

} // namespace mibble::drive
