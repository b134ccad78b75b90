// Mibble as the jumper: the jump trigger and a leap over the next picture, which freezes while the game is paused.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/model/PauseRegistration.h"

namespace mibble::games::words {

class JumperView final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr const char* JumpTrigerID = "jump_triger";
    static constexpr const char* HandTrigerID = "hand_trigger";
    static constexpr double HandAnimationDelay = 0.9;

    JumperView(services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, minigame::MibbleAnimationView& mibble);

    void Jump();
    engine::Task<> WaveHand();
    engine::Task<> Dance();
    // Rises `height` canvas units and lands again over `seconds`.
    engine::TweenPtr Leap(float height, double seconds);
    // The rest place of Mibble's feet, in the stage's units.
    glm::vec2 Feet() const { return _rest; }
    void SetPause(bool isPaused) override;

protected:
    void Start() override;

private:
    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::Weak<minigame::MibbleAnimationView> _mibble;
    minigame::PauseRegistration _pause;
    engine::TweenPtr _leap;
    glm::vec2 _rest{0};
};

} // namespace mibble::games::words
