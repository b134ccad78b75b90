/*
 * Runs one game scene through its stages and levels. Start reads the selected level and its
 * stages, hooks the state machine and enters a stage; a finished state then calls MoveToNextGame,
 * which saves progress, goes through MoveToNextLevel when the stages run out, and enters the next
 * stage. Both run under Guarded, so a std::exception thrown in them ends in Release. Dispose sets
 * a flag that stops these coroutines at their next check.
 */
#include "minigame/flow/MiniGameManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "minigame/model/TransitScreen.h"
#include "minigame/model/StageEndedSignal.h"
#include "services/pause/PauseOverSignal.h"

#include <stdexcept>

namespace mibble::minigame {

MiniGameManager::MiniGameManager(MiniGameServices services)
    : _services(services)
{
}

void MiniGameManager::Initialize() { _tasks.Start(Guarded(Start())); }

void MiniGameManager::Dispose()
{
    _disposed = true;
    _pauseOver.Cancel();
}

const std::string& MiniGameManager::GetCurrentLevel() const
{
    if (!_currentLevel)
        throw std::logic_error("The game has not read its level yet");
    return _currentLevel->Item.SelectLevel;
}

content::Game MiniGameManager::GetCurrentGame() const
{
    if (!_currentLevel)
        throw std::logic_error("The game has not read its level yet");
    return _currentLevel->Item.GameType;
}

// Prefers the copy in _current, because during a change _gameIndex has already left the finished
// stage and may lie beyond the list.
const StageValue& MiniGameManager::CurrentStage() const { return _current ? *_current : _stages.at(_gameIndex); }

std::optional<MiniGameManager::Upcoming> MiniGameManager::UpcomingStage() const
{
    if (_stages.empty())
        return std::nullopt;
    // With three stages, index 1 gives the last stage of this level, while index 2 gives the first
    // stage paired with the next level's name.
    if (_gameIndex + 1 < _stages.size())
        return Upcoming{_stages[_gameIndex + 1], GetCurrentLevel()};
    return Upcoming{_stages.front(), _services.levelsSelector.PeekNextLevel(GetCurrentGame(), GetCurrentLevel())};
}

std::string MiniGameManager::LevelType() const
{
    return std::string(engine::json::EnumName(GetCurrentGame())) + "_mini_game";
}

std::string MiniGameManager::LevelName() const { return GetCurrentLevel(); }

int MiniGameManager::StartIndex() { return _services.miniGameSaver.GetMiniGameProgress(GetCurrentLevel()); }

engine::Task<> MiniGameManager::LoadLevel(std::string /*level*/) { co_return; }

engine::Task<> MiniGameManager::Guarded(engine::Task<> step)
{
    try {
        co_await step;
    } catch (const std::exception& error) {
        Release(error.what());
    }
}

engine::Task<> MiniGameManager::Start()
{
    // Comes first: GetCurrentLevel and GetCurrentGame throw while this is null, and StartIndex
    // needs the level. The pointer leads to the saved package, so MoveToNextLevel writes the new
    // level straight into it.
    _currentLevel = &_services.savingService.GetPackage<SelectGameLevel>(kCurrentSelectGame, {});
    _stages = ReadStages();
    if (_stages.empty())
        throw std::runtime_error(EmptyStagesMessage());
    int index = StartIndex();
    // An index outside the list starts the level over: with 4 stages, 3 resumes at the last one,
    // while -1 or 4 gives 0.
    _gameIndex = index < 0 || static_cast<std::size_t>(index) >= _stages.size() ? 0 : static_cast<std::size_t>(index);
    _current = _stages[_gameIndex];
    co_await LoadLevel(GetCurrentLevel());
    if (_disposed)
        co_return;
    Send("level_started", false);
    std::weak_ptr<void> alive = _alive;
    // Registered before Enter, so that the first state gets its OnFinish too. The callbacks
    // capture this, hence the alive test before they use it.
    _services.stateMachine.OnStateChanged([this, alive](MiniGameLoopState& state) {
        if (alive.expired())
            return;
        state.OnFinish = [this, alive](MiniGameLoopState& finished) {
            if (!alive.expired())
                _tasks.Start(Guarded(MoveToNextGame(&finished)));
        };
    });
    Enter(true);
    _pauseOver = _services.signalBus.Subscribe<services::pause::PauseOverSignal>([this](const auto&) { ExitLevel(); });
    OnStarted();
}

engine::Task<> MiniGameManager::MoveToNextGame(MiniGameLoopState* prevState)
{
    // A finish is ignored while a change is under way, after Dispose, or once the level switcher
    // has taken over.
    if (_changingStage || _disposed || _changeGame)
        co_return;
    _changingStage = true;
    Send("level_step_completed", true);
    _services.signalBus.Fire(StageEndedSignal{CurrentStage().Name()});
    // Without this, a late second finish from the old state could skip a stage once _changingStage
    // is cleared.
    prevState->OnFinish = nullptr;
    ++_gameIndex;
    // After the last stage this saves an index equal to the stage count; MoveToNextLevel then
    // saves 0.
    SaveProgress();
    if (_gameIndex >= _stages.size()) {
        co_await MoveToNextLevel();
        if (_changeGame || _disposed)
            co_return;
    }
    if (_gameIndex >= _stages.size())
        throw std::runtime_error("No stage is left in " + StagesKey());
    _current = _stages[_gameIndex];
    OnStagePicked(_stages);
    auto& pause = _services.pauseManager;
    // The finished stage stays until the pause ends; only then is it destroyed and the next one
    // entered.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    if (_disposed)
        co_return;
    prevState->DestroyContext();
    Enter(false);
    _changingStage = false;
}

engine::Task<> MiniGameManager::MoveToNextLevel()
{
    Send("level_completed", false);
    OnLevelCompleted();
    _gameIndex = 0;
    // Saved under the finished level's name, before SelectLevel changes, so that level's stored
    // index goes back to 0.
    SaveProgress();
    auto game = GetCurrentGame();
    auto next = _services.levelsSelector.GetNextLevel(game, GetCurrentLevel(), false);
    if (co_await _services.levelSwitcher.CheckSwitchGameLevel(game, next)) {
        _changeGame = true;
        co_return;
    }
    _currentLevel->Item.SelectLevel = next;
    co_await LoadLevel(next);
    if (AnnouncedLevelStart() == LevelStart::EveryLevel)
        Send("level_started", false);
}

void MiniGameManager::Enter(bool isInitial)
{
    if (!_services.stateMachine.SetStateByStateType(CurrentStage(), isInitial))
        throw std::runtime_error("The game has no state for the stage '" + CurrentStage().Name() + "'");
    Send("level_step_started", true);
}

void MiniGameManager::SaveProgress()
{
    _services.miniGameSaver.SaveMiniGameProgress({GetCurrentGame(), GetCurrentLevel(), static_cast<int>(_gameIndex)});
}

void MiniGameManager::Send(const char* action, bool withStep)
{
    if (_disposed)
        return;
    corvel::Params parameters{{"lvl_type", LevelType()}, {"lvl_name", LevelName()}};
    if (withStep)
        parameters.Set("lvl_step", corvel::EnumValue{CurrentStage().Name(), CurrentStage().Value()});
    _services.analyticsService.TrackEvent("game", action, std::move(parameters));
}

void MiniGameManager::ExitLevel()
{
    Send("level_exit", true);
    // Ending the subscription keeps this to one exit report, even if the signal fires again.
    _pauseOver.Cancel();
}

void MiniGameManager::Release(const std::string& reason)
{
    engine::Log::Error("{}", reason);
    HideTransitScreen(_services.transitNavigator);
    _services.homeScreenProvider.SetPauseButtonStatus(true);
}

} // namespace mibble::minigame
