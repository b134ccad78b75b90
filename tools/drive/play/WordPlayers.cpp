// The word stages, played by touch.
#include "play/Players.h"

#include "engine/app/Engine.h"
#include "engine/ports/Display.h"
#include "engine/scene/Node.h"
#include "games/words/painter/LevelPaintItem.h"

#include <vector>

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
    table["DrawMiniGame"] = [](Finger& finger, const engine::Node& stage) {
        const auto* item = finger.Find("Outline");
        const auto* paint = stage.GetInChildren<games::words::LevelPaintItem>();
        if (!item || !paint)
            return false;
        // Texture coordinates from the bottom left, on a grid over the picture, where it has paint to take.
        std::vector<glm::vec2> spots;
        for (int row = 1; row < 8; ++row)
            for (int column = 1; column < 8; ++column)
                if (glm::vec2 uv{column / 8.0f, row / 8.0f}; !paint->CheckColor(uv))
                    spots.push_back(uv);
        if (spots.empty())
            return false;
        auto turn = static_cast<std::size_t>(finger.Engine().Tasks().Now() * 3) % spots.size();
        finger.Tap(item->rect.x + item->rect.width * spots[turn].x, item->rect.y + item->rect.height * (1 - spots[turn].y));
        finger.Wait(0.6);
        return true;
    };
    table["LearningWordsSpeakOutLoutContext"] = [](Finger&, const engine::Node&) { return false; };
}

} // namespace mibble::drive
