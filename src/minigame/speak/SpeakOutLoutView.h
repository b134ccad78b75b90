// The word card: it pops out of nothing with the level's picture, holds, bursts confetti, then shrinks while it
// falls away down and to the right. A pause stops its tweens and confetti where they are.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "minigame/model/PauseRegistration.h"

namespace mibble::minigame {

class SpeakOutLoutView final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr float YShift = 300;
    static constexpr float XShift = 200;

    struct Parts {
        engine::RectTransform& card;
        engine::Picture& image;
        engine::Picture* childImage = nullptr;
        engine::ParticleSystem* particle = nullptr;
    };
    SpeakOutLoutView(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, Parts parts);

    void SetSprite(engine::SpriteRef sprite);
    void SetColor(engine::SpriteRef outline, engine::SpriteRef childSprite, engine::Color color);
    // `enableTime` -1 is half of `animationTime`; a negative `delayTime` means no hold.
    void PlayAnimation(double animationTime, bool useConfetti, double enableTime = -1, double delayTime = -1);
    bool IsPlaying() const { return _isPlaying; }
    void SetPause(bool isPaused) override;

protected:
    void Start() override;

private:
    engine::Task<> Animate(double animationTime, bool useConfetti, double enableTime, double delayTime);
    engine::TweenPtr Anchored(float to, bool vertical, double seconds, engine::Ease ease);
    void ForEachTween(void (engine::Tween::*action)());

    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::Weak<engine::RectTransform> _rectTransform;
    engine::Weak<engine::Picture> _image;
    engine::Weak<engine::Picture> _childImage;
    engine::Weak<engine::ParticleSystem> _particle;
    PauseRegistration _pause;
    glm::vec2 _initPos{0};
    // Whether _initPos holds the home yet: a card whose home is (0, 0) is placed too.
    bool _homeTaken = false;
    bool _isPlaying = false;
    bool _isPaused = false;
    // The confetti a pause stopped, to start again when it ends.
    bool _confettiHeld = false;
    engine::TweenPtr _upperScaleAnimation, _rightAnimation, _downAnimation;
};

} // namespace mibble::minigame
