// Mibble making room for the second half of a lesson: it shrinks away and hides, then shows and grows back to the
// size it had. Mibble belongs to the scene, so whatever moment the lesson ends at, it is left whole for the next.
#pragma once
#include "engine/core/Weak.h"
#include "engine/tasks/Task.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/model/HeldTweens.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace mibble::minigame {

class MibbleStepAside {
public:
    static constexpr double ScaleTime = 0.5;

    // The shrinking and growing are held in `held`, so that they pause with the lesson.
    MibbleStepAside(MibbleAnimationView& mibble, engine::TweenRunner& tweens, HeldTweens& held);

    engine::Task<> Leave();
    engine::Task<> Return();
    // Stops a shrink or a growth under way and shows Mibble at its own size at once; call it once nothing of the
    // lesson waits on either.
    void StandWhole();

private:
    engine::TweenPtr Scale(glm::vec3 to, engine::Ease ease);

    engine::Weak<MibbleAnimationView> _mibble;
    engine::TweenRunner& _tweens;
    HeldTweens& _held;
    std::weak_ptr<engine::Tween> _scaling;
    // Mibble's own size, from its leaving until it is back.
    std::optional<glm::vec3> _size;
};

} // namespace mibble::minigame
