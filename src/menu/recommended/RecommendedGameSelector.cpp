/*
 * Picks levels for the recommended tiles from the saved progress records, preferring those whose
 * content is loaded. A tap goes through IsRecommendedLevel, which trims saved progress and stores
 * whether the tile was a recommended one. RecommendedMiniGame later reads that flag to decide
 * whether to move on to another game, and draws its pick from the same random choice that the
 * tiles use.
 */
#include "menu/recommended/RecommendedGameSelector.h"

#include "content/provider/IAssetProvider.h"
#include "engine/ports/Clock.h"
#include "menu/flow/IGameFlow.h"
#include "menu/assets/IMenuAssets.h"
#include "menu/items/MainMenuButtonItem.h"
#include "minigame/progress/IMiniGameSaver.h"
#include "minigame/progress/SavedGame.h"
#include "services/saving/ISavingService.h"

#include <stdexcept>
#include <vector>

namespace mibble::menu {

using minigame::SavedGame;

RecommendedGameSelector::RecommendedGameSelector(minigame::IMiniGameSaver& miniGameSaver,
                                                 IGameFlow& gameStateMachine, IMenuAssets& assetProvider,
                                                 services::saving::ISavingService& savingService, engine::IRandom& random)
    : _miniGameSaver(miniGameSaver), _gameStateMachine(gameStateMachine), _assetProvider(assetProvider),
      _savingService(savingService), _random(random)
{
}

bool RecommendedGameSelector::CheckAssetForExistence(content::Game gameType, const std::string& assetKey)
{
    // The key is first put in the form the map uses for this game. The lookup starts no load, so
    // content that is not loaded yet counts as absent.
    return _assetProvider.GetLoadedAssetsMap().contains(content::IAssetProvider::GetModifiedAssetKey(assetKey, gameType));
}

void RecommendedGameSelector::IsRecommendedLevel(const MainMenuButtonItem& item)
{
    _isRecommendedGame = item.RecommendedGame;
    if (_isRecommendedGame)
        _miniGameSaver.ResetAllProgressExcept(item.Level);
    else
        _miniGameSaver.ResetLevelProgress(item.Level);
}

SavedGame RecommendedGameSelector::GetRecommendedMiniGame(int index)
{
    return index == 0 ? GetSavedGame() : GetRandomMiniGame();
}

SavedGame RecommendedGameSelector::GetSavedGame()
{
    // The order of the records decides. With stages 0, 3 and 5, all loaded, the record at stage 3
    // is returned; one at stage 0 has nothing to continue.
    for (const SavedGame& game : _miniGameSaver.SavedMiniGame())
        if (game.stageIndex > 0 && CheckAssetForExistence(game.game, game.level))
            return game;
    return GetRandomMiniGame();
}

SavedGame RecommendedGameSelector::GetRandomMiniGame()
{
    const auto& saved = _miniGameSaver.SavedMiniGame();
    if (saved.empty())
        throw std::logic_error("no level has been met yet, so none can be recommended");
    std::vector<const SavedGame*> candidates;
    for (const SavedGame& game : saved)
        if (CheckAssetForExistence(game.game, game.level))
            candidates.push_back(&game);
    // With none of the content loaded, the first record is still returned, so the result is not
    // proof that the level's content is there.
    if (candidates.empty())
        return saved.front();
    // With three candidates this calls Range(0, 3), whose upper bound must be exclusive, since
    // index 3 is past the end.
    return *candidates[std::size_t(_random.Range(0, int(candidates.size())))];
}

bool RecommendedGameSelector::RecommendedMiniGame(content::Game game)
{
    if (!_isRecommendedGame)
        return false;
    SavedGame pick = GetRandomMiniGame();
    // A pick from the game passed in counts as no move: false is returned before the selection or
    // the state machine is touched.
    if (pick.game == game)
        return false;
    // The selection is a reference into the saving service's package, filled in before the switch
    // so that the new level is already there when SwitchMiniGame runs.
    auto& selection = _savingService.GetPackage(minigame::kCurrentSelectGame, minigame::SelectGameLevel{});
    selection.Item.SelectLevel = pick.level;
    selection.Item.GameType = pick.game;
    _gameStateMachine.SwitchMiniGame(pick.game);
    return true;
}

void RecommendedGameSelector::GoToMainMenu() { _gameStateMachine.SetMenuState(); }

} // namespace mibble::menu
