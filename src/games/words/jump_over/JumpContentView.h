// One copy of the word's picture on the jumper's way; the next one to jump over breathes until it is passed.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Picture.h"
#include "minigame/model/PauseRegistration.h"

namespace mibble::games::words {

class JumpContentView final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr double AnimationTime = 2;
    // A breath a child notices on a picture a fifth of the screen tall.
    static constexpr float AnimationVector = 0.06f;
    static constexpr int AnimationVibrato = 1;

    JumpContentView(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, engine::Picture& picture);

    // Waits for the pause to end before it starts.
    void StartAnimation();
    void StopAnimation();
    void SetSprite(engine::SpriteRef sprite);
    bool Animating() const { return _animalAnimation != nullptr; }
    void SetPause(bool isPaused) override;

protected:
    void Start() override;

private:
    engine::Task<> Breathe();

    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::Weak<engine::Picture> _spriteRenderer;
    minigame::PauseRegistration _pause;
    engine::TweenPtr _animalAnimation;
};

} // namespace mibble::games::words
