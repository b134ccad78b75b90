// The driver's `play`: plays the stage or screen on top by touch until a number of them have ended, or until a
// named node shows, to catch a moment inside a stage.
#pragma once
#include "play/Finger.h"

#include <string>

namespace mibble::engine {
class SignalBus;
}

namespace mibble::drive {

struct PlayGoal {
    int stages = 1;
    std::string until; // stop early once a visible node of this name shows; empty for none
};

// Throws when nothing ends for `stuckAfter` seconds of play, naming what was on top.
void Play(Finger& finger, engine::SignalBus& bus, const PlayerTable& players, const PlayGoal& goal, double stuckAfter = 180.0);

// The node of the stage or screen on top that a player knows, or nullptr.
const engine::Node* TopStage(engine::Engine& engine, const PlayerTable& players);

} // namespace mibble::drive
