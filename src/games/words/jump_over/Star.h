// A star on the jumper's way: it twinkles, and when the jumper touches it, it rises, fades and chimes.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Picture.h"
#include "games/words/stages/StageSounds.h"
#include "minigame/model/PauseRegistration.h"

namespace mibble::games::words {

class Star final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr const char* StarAudio = "starAudio";
    // Canvas units; the stars rise well clear of the jumper's head.
    static constexpr float YMove = 160;
    static constexpr double MoveAnimationTime = 1;
    static constexpr double IdleAnimationTime = 2;
    static constexpr float IdleAnimationVector = 0.1f;
    static constexpr int IdleAnimationVibrato = 1;

    Star(services::pause::IPauseManager& pauseManager, services::audio::IAudioService& audio, engine::TweenRunner& tweens,
        engine::Picture& picture, double delay);

    // Once only: a second touch does nothing.
    void Move();
    bool Moved() const { return _moved; }
    void SetPause(bool isPaused) override;

protected:
    void Start() override;

private:
    engine::Task<> Idle();
    engine::Task<> Chime();

    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Picture> _spriteRenderer;
    StageSounds _sounds;
    services::audio::SourceHandle _starSource;
    minigame::PauseRegistration _pause;
    double _delay;
    bool _moved = false;
    bool _isPaused = false;
    engine::TweenPtr _upAnimation, _fadeAnimation, _idleAnimation;
};

} // namespace mibble::games::words
