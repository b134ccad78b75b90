// The word stages, played by touch.
#include "play/Players.h"

#include "engine/app/Engine.h"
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
    // Taps the picture where it is opaque, a little apart each time; the stage drops taps while a spot pops.
    table["DrawMiniGame"] = [](Finger& finger, const engine::Node&) {
        const auto* item = finger.Find("Outline");
        if (!item)
            return false;
        static constexpr float kSpots[][2] = {{0.5f, 0.5f}, {0.42f, 0.58f}, {0.58f, 0.45f}, {0.5f, 0.38f}, {0.45f, 0.5f}, {0.55f, 0.55f}};
        auto turn = static_cast<std::size_t>(finger.Engine().Tasks().Now() * 3) % std::size(kSpots);
        finger.Tap(item->rect.x + item->rect.width * kSpots[turn][0], item->rect.y + item->rect.height * kSpots[turn][1]);
        finger.Wait(0.6);
        return true;
    };
    table["LearningWordsSpeakOutLoutContext"] = [](Finger&, const engine::Node&) { return false; };
}

} // namespace mibble::drive
