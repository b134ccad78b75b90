// The number game's run of levels on the shared frame: its stage list, its event names, and whether the scene's
// first lesson is still to be traced, which decides the tracing's welcome.
#pragma once
#include "minigame/flow/MiniGameManager.h"
#include "minigame/levels/IMiniGameStatesParser.h"

namespace mibble::games::numbers {

class NumberMiniGameManager final : public minigame::MiniGameManager {
public:
    static constexpr const char* StagesKeyName = "numberMiniGameStages";
    static constexpr const char* CurrentLevel = "number_";

    NumberMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser);

    // True from the scene's start until its first tracing has ended.
    bool FirstLaunch = true;

protected:
    std::string StagesKey() const override { return StagesKeyName; }
    std::vector<minigame::StageValue> ReadStages() override;
    std::string LevelType() const override { return "number_mini_game"; }
    std::string LevelName() const override { return CurrentLevel + GetCurrentLevel(); }
    // Later levels of the same visit go on without a new "level_started".
    LevelStart AnnouncedLevelStart() const override { return LevelStart::FirstLevelOnly; }

private:
    minigame::IMiniGameStatesParser& _parser;
};

} // namespace mibble::games::numbers
