// The hand that shows a first-time child where to tap: it glides to its place and pulses until told to go.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/model/PauseRegistration.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace mibble::games::words {

class TutorialPointerWrapper final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr double GlideTime = 0.75;
    static constexpr double PulseTime = 0.4;

    struct Placement {
        // Where the hand glides to, in its parent's canvas units.
        glm::vec2 initPos;
        glm::vec3 upScale{1.15f, 1.15f, 1};
        // Smaller on a tablet, whose screen is nearer the child.
        float tabletScaler = 0.85f;
    };
    TutorialPointerWrapper(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, Placement placement, bool isTablet);

    // Returns at once; the glide waits for the pause to end.
    void AnimatePointer();
    void FinishAnimate();
    void SetPause(bool isPaused) override;

protected:
    void Awake() override;

private:
    engine::Task<> Animate();

    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    Placement _placement;
    bool _isTablet;
    minigame::PauseRegistration _pause;
    bool _isPaused = false;
    engine::TweenPtr _moveTween, _scaleTween;
};

} // namespace mibble::games::words
