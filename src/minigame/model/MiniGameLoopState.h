// The state that creates one stage on entry, starts it, and reports its end once.
#pragma once
#include "engine/core/Weak.h"
#include "minigame/factory/GameFactory.h"
#include "utils/states/StateBase.h"

#include <functional>
#include <memory>

namespace mibble::minigame {

class MiniGameLoopState : public utils::StateBase {
public:
    MiniGameLoopState(GameFactory& factory, StageValue stage);

    // Raised with the state when its stage has ended; at most once per entry.
    std::function<void(MiniGameLoopState&)> OnFinish;

    void OnEntry() override;
    const StageValue& Stage() const { return _stage; }
    // Throws std::logic_error when no stage is alive.
    engine::Node& GetContext() const;
    // Asks the running stage to go away; nothing when there is none or it is gone already.
    void DestroyContext();

private:
    IMiniGame* Running() const;
    void Finish(unsigned entry);

    GameFactory& _factory;
    StageValue _stage;
    IMiniGame* _miniGame = nullptr;
    std::weak_ptr<void> _miniGameToken;
    // A stage may outlive the machine that made it when a scene is torn down.
    std::shared_ptr<char> _alive = std::make_shared<char>();
    unsigned _entry = 0;
    bool _finished = false;
};

// One state type per stage value, since the machine switches by exact state type.
template <auto Value> class MiniGameStageState final : public MiniGameLoopState {
public:
    explicit MiniGameStageState(GameFactory& factory)
        : MiniGameLoopState(factory, StageValue::Of(Value))
    {
    }
};

} // namespace mibble::minigame
