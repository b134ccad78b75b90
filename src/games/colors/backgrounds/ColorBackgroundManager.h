// Looks the level's look up afresh at every call, so that after a level change within the scene it follows the
// new level.
#pragma once
#include "games/colors/backgrounds/ColorLevelBackgrounds.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "minigame/progress/SavedGame.h"
#include "services/saving/ISavingService.h"

namespace mibble::engine {
class Camera;
}

namespace mibble::games::colors {

class ColorBackgroundManager final : public IColorBackgroundManager {
public:
    ColorBackgroundManager(ColorLevelBackgrounds backgrounds, services::saving::ISavingService& savingService,
                           engine::Camera& camera);

    void SetUpCameraBackgroundColor(const std::string& stage) override;
    engine::Color GetColorFade(const std::string& stage) override;
    // The reference points into the manager's own table, so it holds as long as the manager does,
    // even after the saved level changes.
    const FindColorScene& GetBackground(int stageIndex) override;
    const FindColorScene& GetBackground(const std::string& level, int stageIndex) const override;
    engine::Color GetLevelColor() override;

private:
    // Reads the level at the moment of the call, so no level name is cached here that could go
    // stale.
    const ColorLevelBackground& LevelEntry() const { return LevelEntry(_currentLevel.Item.SelectLevel); }
    const ColorLevelBackground& LevelEntry(const std::string& level) const;
    void SetUpCurrentColor(const std::string& stage);

    // Not changed after construction, which keeps the references handed out by GetBackground
    // valid.
    ColorLevelBackgrounds _backgrounds;
    // A reference to the container, not a copy of its item; a copy would stay on the level saved
    // at construction.
    services::saving::ISaveContainer<minigame::SelectGameLevel>& _currentLevel;
    engine::Camera& _camera;
    // The colour of the last stage looked up. A failed lookup throws before this is assigned, so
    // the earlier colour remains.
    engine::Color _currentColor;
};

} // namespace mibble::games::colors
