/*
 * Makes a new stage on each entry, starts it and reports its first finish through OnFinish. The
 * stage is not owned here: a raw pointer is paired with the stage's token, and Running tests the
 * token before the pointer is used.
 */
#include "minigame/model/MiniGameLoopState.h"

#include <stdexcept>

namespace mibble::minigame {

MiniGameLoopState::MiniGameLoopState(GameFactory& factory, StageValue stage)
    : _factory(factory)
    , _stage(std::move(stage))
{
}

void MiniGameLoopState::OnEntry()
{
    IMiniGame* stage = _factory.Create(_stage);
    if (!stage)
        throw std::runtime_error("No stage can be made for '" + _stage.Name() + "'");
    // These fields are set before StartState, so even a stage that finishes during its start is
    // counted.
    _miniGame = stage;
    _miniGameToken = stage->StageToken();
    _finished = false;
    unsigned entry = ++_entry;
    // The action may be called after a re-entry has made a new stage: only the current stage's first call counts.
    std::weak_ptr<void> alive = _alive;
    stage->StageTasks().Start(stage->StartState([this, alive, entry] {
        if (!alive.expired())
            Finish(entry);
    }));
}

IMiniGame* MiniGameLoopState::Running() const { return _miniGameToken.expired() ? nullptr : _miniGame; }

engine::Node& MiniGameLoopState::GetContext() const
{
    IMiniGame* stage = Running();
    if (!stage)
        throw std::logic_error("The state '" + _stage.Name() + "' has no stage");
    return stage->GetContext();
}

void MiniGameLoopState::DestroyContext()
{
    // Does nothing when the stage has already gone.
    if (IMiniGame* stage = Running())
        stage->DestroyContext();
}

void MiniGameLoopState::Finish(unsigned entry)
{
    // If entry 1 reports after a re-entry has raised `_entry` to 2, its call is dropped.
    if (entry != _entry || _finished)
        return;
    // Set before the callback, so a repeated finish from inside it is ignored.
    _finished = true;
    if (OnFinish)
        OnFinish(*this);
}

} // namespace mibble::minigame
