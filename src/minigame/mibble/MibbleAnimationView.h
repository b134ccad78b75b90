// Mibble as the stages see it: each gesture is one trigger of its animator, and the gestures a stage waits for
// count as done a fixed time after the trigger. Mibble freezes while the game is paused.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Weak.h"
#include "engine/scene/Component.h"
#include "minigame/model/PauseRegistration.h"

#include <string>

namespace mibble::minigame {

class MibbleAnimationView final : public engine::Component, public services::pause::IPauseHandler {
public:
    static constexpr double HandAnimationDelay = 0.9;
    static constexpr double HeadAnimationDelay = 0.9;
    static constexpr const char* JumpTrigerID = "jump_triger";
    static constexpr const char* HandTrigerID = "hand_trigger";
    static constexpr const char* HandRightTrigerID = "show_right_trigger";
    static constexpr const char* HeadTrigerID = "head_trigger";
    static constexpr const char* SmileTrigerID = "smile_trigger";
    static constexpr const char* DanceTrigerID = "dance_trigger";
    static constexpr const char* StopRunTrigerID = "stop_run_trigger";
    static constexpr const char* RunTrigerID = "run_trigger";

    // `animator` may be absent: then every gesture completes at once and plays nothing.
    MibbleAnimationView(services::pause::IPauseManager& pauseManager, engine::Animator* animator);

    void Jump();
    engine::Task<> Dance();
    engine::Task<> WaveHand();
    engine::Task<> HandRight();
    engine::Task<> Smile();
    engine::Task<> ScratchHead();
    void StartRun();
    void EndRun();
    bool IsRun() const { return _isRun; }

    engine::Task<> SetAnimationTrigger(std::string name, double delay);
    void SetPause(bool isPaused) override;

private:
    engine::Weak<engine::Animator> _animator;
    PauseRegistration _pause;
    bool _isRun = false;
};

} // namespace mibble::minigame
