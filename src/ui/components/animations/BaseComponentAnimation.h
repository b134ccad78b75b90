// An entrance tween that plays each time its object is enabled and stops when it is disabled, so re-showing an
// object replays its entrance. Subclasses say where the object starts and what tween brings it in.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace mibble::engine {
class TweenRunner;
}

namespace mibble::ui::components {

enum class PlayDirection { Forward, Backward };

class BaseComponentAnimation : public engine::Component {
public:
    bool activateOnEnable = true;
    float duration = 0.3f;
    float delay = 0;
    engine::Ease ease = engine::Ease::OutBack;
    // 0 plays once, -1 without end.
    int loops = 0;
    engine::LoopType loopType = engine::LoopType::Restart;

    explicit BaseComponentAnimation(engine::TweenRunner& tweens) : _tweens(tweens) {}

    const std::shared_ptr<engine::Sequence>& Sequence() const { return _sequence; }
    // Starts from the start state after `delay`; a running play is killed, not completed.
    std::shared_ptr<engine::Sequence> Play();
    // Runs back from where the object is to its start state, then waits out `delay`.
    std::shared_ptr<engine::Sequence> PlayBackwards();
    // Ends when the play completes or is killed.
    engine::Task<> PlayAsync();
    engine::Task<> PlayBackwardsAsync();

protected:
    // Puts the object in its start state.
    virtual void OnAnimationSetup() = 0;
    // Forward goes from the start state to the end state over `duration`; backward from the current state to the
    // start state.
    virtual engine::TweenPtr GetTween(PlayDirection direction) = 0;
    engine::TweenRunner& Tweens() const { return _tweens; }

    void OnEnable() override;
    void OnDisable() override { Kill(); }
    void OnDestroy() override { Kill(); }

private:
    void Kill();

    engine::TweenRunner& _tweens;
    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace mibble::ui::components
