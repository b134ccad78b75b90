// The running tweens of one holder, paused and resumed together on the game's pause. A tween added while the
// holder is paused starts paused, so nothing slips through a pause that began a frame earlier.
#pragma once
#include "engine/tween/Tween.h"

#include <algorithm>
#include <vector>

namespace mibble::minigame {

class HeldTweens {
public:
    engine::TweenPtr Hold(engine::TweenPtr tween)
    {
        std::erase_if(_tweens, [](const std::weak_ptr<engine::Tween>& held) { return held.expired() || !held.lock()->Active(); });
        if (_paused)
            tween->Pause();
        _tweens.push_back(tween);
        return tween;
    }
    void SetPause(bool isPaused)
    {
        _paused = isPaused;
        for (auto& held : _tweens)
            if (auto tween = held.lock())
                isPaused ? tween->Pause() : tween->Play();
    }
    bool Paused() const { return _paused; }
    // Stops them where they are; whoever awaits them goes on.
    void KillAll()
    {
        for (auto& held : std::exchange(_tweens, {}))
            if (auto tween = held.lock())
                tween->Kill();
    }

private:
    std::vector<std::weak_ptr<engine::Tween>> _tweens;
    bool _paused = false;
};

} // namespace mibble::minigame
