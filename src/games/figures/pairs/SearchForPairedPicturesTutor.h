// The swipe hint of the paired-pictures stage: a hand strokes down the left carousel twice.
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/model/PauseRegistration.h"

namespace mibble::games::figures {

// Registers for pauses on its own, so the stage only has to start ShowTutor and need not forward
// SetPause.
class SearchForPairedPicturesTutor final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr float YMove = 3;
    // A slow stroke down and a quick return: one pass takes 2 + 0.3 = 2.3, and both passes 4.6.
    static constexpr double AnimationDownTime = 2;
    static constexpr double AnimationUpTime = 0.3;
    static constexpr int ShowCount = 2;

    SearchForPairedPicturesTutor(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, engine::SpriteRenderer& pointer);

    engine::Task<> ShowTutor();
    void SetPause(bool isPaused) override;
    // Null once the sprite is gone; the stage's Rescale checks for that before it resizes the
    // hand.
    engine::SpriteRenderer* Pointer() const { return _tutorSprite.Get(); }

protected:
    void OnDestroy() override;

private:
    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::Weak<engine::SpriteRenderer> _tutorSprite;
    minigame::PauseRegistration _pause;
    // Null when no stroke is under way, which makes SetPause do nothing.
    engine::TweenPtr _animateTween;
    bool _isGoDestroyed = false;
};

} // namespace mibble::games::figures
