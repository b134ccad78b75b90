// The shape game's run through its stages. The introduction plays once a visit: it leaves the list at the second
// stage change. Levels of one visit are counted in "lvl_name", and only the first announces its start.
#pragma once
#include "minigame/flow/MiniGameManager.h"
#include "minigame/levels/IMiniGameStatesParser.h"

namespace mibble::engine {
class Camera;
}

namespace mibble::services::scenes {
class TabletDetector;
}

namespace mibble::games::figures {

class FigureMiniGameManager final : public minigame::MiniGameManager {
public:
    static constexpr const char* StagesKey_ = "figureMiniGameStages";
    static constexpr const char* LevelPrefix = "figure_";
    // On a squarer screen the camera shows this much more, so the stages keep their width.
    static constexpr float TabletZoom = 4.0f / 3.0f;

    FigureMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser,
        engine::Camera& camera, const services::scenes::TabletDetector& tabletDetector);

protected:
    std::string StagesKey() const override { return StagesKey_; }
    std::vector<minigame::StageValue> ReadStages() override;
    std::string LevelType() const override { return "figure_mini_game"; }
    std::string LevelName() const override { return LevelPrefix + std::to_string(_levelIndex); }
    LevelStart AnnouncedLevelStart() const override { return LevelStart::FirstLevelOnly; }
    void OnStagePicked(std::vector<minigame::StageValue>& stages) override;
    void OnLevelCompleted() override { ++_levelIndex; }
    void OnStarted() override;

private:
    minigame::IMiniGameStatesParser& _parser;
    engine::Camera& _camera;
    const services::scenes::TabletDetector& _tabletDetector;
    int _levelIndex = 1;
    bool _introductoryStateShow = false;
};

} // namespace mibble::games::figures
