// The frame every game manager follows. It reads the selected level and the game's stage list, enters the stage
// to resume from, and on each stage's end reports it, saves the next stage index, removes the finished stage once
// the game is not paused, and enters the next one; after the last stage it moves to the next level, unless the
// recommended mode has taken the child elsewhere. A game adds only what is its own through the hooks below.
#pragma once
#include "engine/di/Container.h"
#include "engine/tasks/Task.h"
#include "minigame/flow/MiniGameServices.h"
#include "minigame/model/IMiniGameManager.h"
#include "minigame/progress/SavedGame.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mibble::minigame {

class MiniGameManager : public IMiniGameManager, public engine::Initializable, public engine::Disposable {
public:
    MiniGameManager(const MiniGameManager&) = delete;
    MiniGameManager& operator=(const MiniGameManager&) = delete;

    void Initialize() final;
    // From here on the manager sends nothing and enters no stage.
    void Dispose() final;

    // The selected level and its topic; valid once the manager has started.
    const std::string& GetCurrentLevel() const override;
    content::Game GetCurrentGame() const override;
    // Opaque black unless the game paints its fades otherwise.
    engine::Color GetBackgroundColor() const override { return {0, 0, 0, 1}; }

protected:
    enum class LevelStart { EveryLevel, FirstLevelOnly };

    explicit MiniGameManager(MiniGameServices services);

    // The remote-configuration key of the stage list, and the list read through the parser.
    virtual std::string StagesKey() const = 0;
    virtual std::vector<StageValue> ReadStages() = 0;
    // The log line of an empty stage list.
    virtual std::string EmptyStagesMessage() const { return "List of " + StagesKey() + " is empty :("; }
    // "lvl_type" and "lvl_name" of the game's events.
    virtual std::string LevelType() const;
    virtual std::string LevelName() const;
    virtual LevelStart AnnouncedLevelStart() const { return LevelStart::EveryLevel; }
    // The stage index to start the first level from; an index past the list starts at 0.
    virtual int StartIndex();
    // Loads what the level needs before its first stage; the default has nothing to load.
    virtual engine::Task<> LoadLevel(std::string level);
    // Called once the next stage has been picked from the list, which the game may then change: the picked stage
    // plays all the same.
    virtual void OnStagePicked(std::vector<StageValue>& /*stages*/) {}
    virtual void OnLevelCompleted() {}
    virtual void OnStarted() {}

    MiniGameServices& Services() { return _services; }
    const StageValue& CurrentStage() const;
    struct Upcoming {
        StageValue stage;
        std::string level;
    };
    // The stage after the one being played and its level: the next in the list, or after the last the list's first
    // in the level that comes next in order. A game may ready its pictures meanwhile; nothing is marked done.
    std::optional<Upcoming> UpcomingStage() const;

private:
    engine::Task<> Start();
    engine::Task<> MoveToNextGame(MiniGameLoopState* prevState);
    engine::Task<> MoveToNextLevel();
    engine::Task<> Guarded(engine::Task<> step);
    void Enter(bool isInitial);
    void SaveProgress();
    void Send(const char* action, bool withStep);
    void ExitLevel();
    // The child must never be left behind "Loading" or a dead home button.
    void Release(const std::string& reason);

    MiniGameServices _services;
    services::saving::ISaveContainer<SelectGameLevel>* _currentLevel = nullptr;
    std::vector<StageValue> _stages;
    std::size_t _gameIndex = 0;
    // The stage being played, which stays what was picked when the list changes under it.
    std::optional<StageValue> _current;
    bool _disposed = false;
    bool _changeGame = false;
    bool _changingStage = false;
    engine::Subscription _pauseOver;
    // Stage states may outlive the manager; their callbacks test this first.
    std::shared_ptr<char> _alive = std::make_shared<char>();
    engine::TaskScope _tasks;
};

} // namespace mibble::minigame
