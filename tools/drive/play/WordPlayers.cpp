// The word stages, played by touch.
#include "play/Players.h"

#include "engine/ports/Display.h"

namespace mibble::drive {

void AddWordPlayers(PlayerTable& table)
{
    // The video plays by itself: the child only watches.
    // Any tap away from the buttons makes Mibble leap; taps during a leap are dropped, so wait it out.
    table["JumpOverMiniGame"] = [](Finger& finger, const engine::Node&) {
        auto screen = finger.Screen();
        finger.Tap(screen.width * 0.6f, screen.height * 0.45f);
        finger.Wait(1.8);
        return true;
    };
    table["LearningWordsSpeakOutLoutContext"] = [](Finger&, const engine::Node&) { return false; };
}

} // namespace mibble::drive
