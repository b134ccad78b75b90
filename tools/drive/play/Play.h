// The driver's `play`: plays the stage or screen on top by touch until a number of them have ended.
#pragma once
#include "play/Finger.h"

namespace mibble::engine {
class SignalBus;
}

namespace mibble::drive {

// Throws when nothing ends for `stuckAfter` seconds of play, naming what was on top.
void Play(Finger& finger, engine::SignalBus& bus, const PlayerTable& players, int count, double stuckAfter = 180.0);

// The node of the stage or screen on top that a player knows, or nullptr.
const engine::Node* TopStage(engine::Engine& engine, const PlayerTable& players);

} // namespace mibble::drive
