// The shape game's run through its stages. The introduction plays once a visit: it leaves the list at the second
// stage change. Levels of one visit are counted in "lvl_name", and only the first announces its start. The stages
// fit themselves to the screen's width, so a tablet needs no camera of its own.
#pragma once
#include "minigame/flow/MiniGameManager.h"
#include "minigame/levels/IMiniGameStatesParser.h"

namespace mibble::games::figures {

class FigureMiniGameManager final : public minigame::MiniGameManager {
public:
    static constexpr const char* StagesParameter = "figureMiniGameStages";
    static constexpr const char* LevelPrefix = "figure_";
    FigureMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser);

protected:
    std::string StagesKey() const override { return StagesParameter; }
    std::vector<minigame::StageValue> ReadStages() override;
    std::string LevelType() const override { return "figure_mini_game"; }
    std::string LevelName() const override { return LevelPrefix + std::to_string(_levelIndex); }
    LevelStart AnnouncedLevelStart() const override { return LevelStart::FirstLevelOnly; }
    void OnStagePicked(std::vector<minigame::StageValue>& stages) override;
    void OnLevelCompleted() override { ++_levelIndex; }

private:
    minigame::IMiniGameStatesParser& _parser;
    int _levelIndex = 1;
    bool _introductoryStateShow = false;
};

} // namespace mibble::games::figures
