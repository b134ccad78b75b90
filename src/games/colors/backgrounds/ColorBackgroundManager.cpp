/*
 * Answers questions about a colour level's look from the table it was given. Calls that name no
 * level use the one in the saved game, read through a reference to the save container each time.
 * Both the camera background and the fade colour go through SetUpCurrentColor, which finds the
 * stage's colour and keeps it.
 */
#include "games/colors/backgrounds/ColorBackgroundManager.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace mibble::games::colors {

ColorBackgroundManager::ColorBackgroundManager(ColorLevelBackgrounds backgrounds, services::saving::ISavingService& savingService,
                                               engine::Camera& camera)
    : _backgrounds(std::move(backgrounds))
    , _currentLevel(savingService.GetPackage<minigame::SelectGameLevel>(minigame::kCurrentSelectGame, {}))
    , _camera(camera)
{
}

const ColorLevelBackground& ColorBackgroundManager::LevelEntry(const std::string& level) const
{
    // The match is exact, and if a level is listed twice the first entry wins.
    auto found = std::ranges::find(_backgrounds.StagesColors, level, &ColorLevelBackground::Level);
    if (found == _backgrounds.StagesColors.end())
        throw std::out_of_range("The colour level '" + level + "' has no scenes or stage colours");
    return *found;
}

void ColorBackgroundManager::SetUpCurrentColor(const std::string& stage)
{
    // The level is found first, so an unknown level is reported before an unknown stage.
    const auto& entry = LevelEntry();
    auto found = std::ranges::find(entry.StageColors, stage, &StagesTransitColor::Stage);
    if (found == entry.StageColors.end())
        throw std::out_of_range("The colour level '" + entry.Level + "' has no colour for the stage '" + stage + "'");
    _currentColor = found->Color;
}

void ColorBackgroundManager::SetUpCameraBackgroundColor(const std::string& stage)
{
    SetUpCurrentColor(stage);
    _camera.SetBackground(_currentColor);
}

// Replaces the stored colour as SetUpCameraBackgroundColor does, but leaves the camera as it is.
engine::Color ColorBackgroundManager::GetColorFade(const std::string& stage)
{
    SetUpCurrentColor(stage);
    return _currentColor;
}

const FindColorScene& ColorBackgroundManager::GetBackground(int stageIndex)
{
    return std::as_const(*this).GetBackground(_currentLevel.Item.SelectLevel, stageIndex);
}

const FindColorScene& ColorBackgroundManager::GetBackground(const std::string& level, int stageIndex) const
{
    const auto& entry = LevelEntry(level);
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. With two
    // scenes, 0 and 1 pass and 2 throws.
    if (stageIndex < 0 || static_cast<std::size_t>(stageIndex) >= entry.BackgroundPrefabs.size())
        throw std::out_of_range("The colour level '" + entry.Level + "' has no scene " + std::to_string(stageIndex));
    return entry.BackgroundPrefabs[static_cast<std::size_t>(stageIndex)];
}

engine::Color ColorBackgroundManager::GetLevelColor() { return LevelEntry().Color; }

} // namespace mibble::games::colors
