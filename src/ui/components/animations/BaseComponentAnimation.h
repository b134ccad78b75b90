// An entrance tween that plays each time its object is enabled and stops when it is disabled, so re-showing an
// object replays its entrance. Subclasses say where the object starts and what tween brings it in.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace mibble::engine {
class TweenRunner;
}

namespace mibble::ui::components {

class BaseComponentAnimation : public engine::Component {
public:
    float duration = 0.3f;
    engine::Ease ease = engine::Ease::OutBack;

    explicit BaseComponentAnimation(engine::TweenRunner& tweens) : _tweens(tweens) {}

    const std::shared_ptr<engine::Sequence>& Sequence() const { return _sequence; }
    // Starts from the start state; a running play is killed, not completed.
    std::shared_ptr<engine::Sequence> Play();

protected:
    // Puts the object in its start state.
    virtual void OnAnimationSetup() = 0;
    // From the start state to the end state over `duration`.
    virtual engine::TweenPtr GetTween() = 0;
    engine::TweenRunner& Tweens() const { return _tweens; }

    void OnEnable() override { Play(); }
    void OnDisable() override { Kill(); }
    void OnDestroy() override { Kill(); }

private:
    void Kill();

    engine::TweenRunner& _tweens;
    std::shared_ptr<engine::Sequence> _sequence;
};

} // namespace mibble::ui::components
