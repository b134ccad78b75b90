/*
 * Looks up backdrops and fade colours in the two lists of a BackgroundContainer; in both, the
 * first matching entry wins.
 */
#include "minigame/backgrounds/BackgroundAdapter.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace mibble::minigame {

engine::Color BackgroundAdapter::GetBackgroundColor(content::Game currentGame) const
{
    auto it = std::ranges::find(_container.GameColor, currentGame, &FadeColorGame::Game);
    return it == _container.GameColor.end() ? engine::Color{0, 0, 0, 1} : it->Color;
}

std::optional<std::string> BackgroundAdapter::GetBackground(content::Game currentGame, const StageValue& currentStage) const
{
    using content::Game;
    // The stage is looked up before the topic, so a stage without an entry logs the warning even
    // for a topic that has no backgrounds.
    auto item = std::ranges::find(_container.Items, currentStage.Value(), &BackgroundContainerItem::State);
    if (item == _container.Items.end()) {
        engine::Log::Warning("No background is set for the stage '{}'", currentStage.Name());
        return std::nullopt;
    }
    // The entry holds one scene per topic; a topic outside these four gets none, without a
    // warning.
    switch (currentGame) {
    case Game::AnimalMiniGame: return item->AnimalBackgroundAssetRef;
    case Game::HouseMiniGame: return item->HomeBackgroundAssetRef;
    case Game::FruitsAndVegetablesMiniGame: return item->FruitsBackgroundAssetRef;
    case Game::ProfessionsMiniGame: return item->ProfessionsBackgroundAssetRef;
    default: return std::nullopt;
    }
}

} // namespace mibble::minigame
