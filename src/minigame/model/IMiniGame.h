// A playable stage: it starts, calls its finish action once when the child has completed it, and goes away when
// asked. Slide-in stages and pushed screens both are one.
#pragma once
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>

namespace mibble::engine {
class Node;
}

namespace mibble::minigame {

class IMiniGame {
public:
    virtual ~IMiniGame() = default;
    // Ends when the stage's entry is over, not when the stage ends.
    virtual engine::Task<> StartState(std::function<void()> finishAction) = 0;
    virtual void DestroyContext() = 0;
    virtual engine::Node& GetContext() = 0;
    // The stage's own work: it dies with the stage, so no chain of the stage outlives it.
    virtual engine::TaskScope& StageTasks() = 0;
    // Goes dead with the stage.
    virtual std::weak_ptr<void> StageToken() const = 0;
};

} // namespace mibble::minigame
