/*
 * Fills the scroll with rows and reacts to what their tiles report. SetRow connects each row's two
 * events to this screen: a tile waiting for content goes into _loadingButtons and is updated
 * through OnDownloadProgress, while a tapped tile goes to OnContentButtonClick. _loadingButtons is
 * shared by the subscribing side, the progress callback and the HandleLoadedData tasks that empty
 * it. Disabling the screen drops the row subscriptions and the download handlers.
 */
#include "menu/screen/MainMenuScreen.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "menu/flow/IGameFlow.h"
#include "menu/assets/IMenuAssets.h"
#include "menu/recommended/IRecommendedGameSelector.h"
#include "menu/rows/MainMenuScreenRow.h"
#include "minigame/progress/SavedGame.h"
#include "services/saving/ISavingService.h"

#include <algorithm>

namespace mibble::menu {

using content::Game;

MainMenuScreen::MainMenuScreen(Layout layout, IMenuAssets& assetProvider, IGameFlow& gameStateMachine,
                               services::saving::ISavingService& savingService, IRecommendedGameSelector& selector,
                               engine::Container& container)
    : _recomendedRow(layout.recommendedRow), _parentScrollRect(layout.parentScrollRect), _rowParent(layout.rowParent),
      _rowTemplate(std::move(layout.rowTemplate)), _assetProvider(assetProvider), _gameStateMachine(gameStateMachine),
      _savingService(savingService), _selector(selector), _container(container)
{
}

void MainMenuScreen::OnEnable()
{
    _isDestroyed = false;
    // Showing the menu again accepts a new tap; OnContentButtonClick sets this flag and does not
    // clear it.
    _isContentButtonSelect = false;
}

void MainMenuScreen::OnDisable() { Unsubscribe(); }

engine::Task<> MainMenuScreen::SetRows(std::vector<content::MiniGameLevelData> gameLevels, std::vector<MainMenuRowTexts> rowTexts)
{
    // Number 0 is the recommended row, so topics start at 1. The number advances only after a row
    // succeeds, so a failed topic leaves no gap: with three topics and the second failing, the
    // others become rows 1 and 2, n ends at 3 and the content is 3 * 292 = 876 high.
    int n = 1;
    for (std::size_t i = 0; i < gameLevels.size(); ++i) {
        const Game game = gameLevels[i].GameType;
        const auto& levels = gameLevels[i].Levels;
        // A topic with no entry in rowTexts still gets its row, with an empty caption.
        auto text = std::ranges::find_if(rowTexts, [&](auto& entry) { return entry.game == game; });
        std::string caption = text == rowTexts.end() ? std::string() : text->description;
        MainMenuScreenRow* row = nullptr;
        try {
            row = &_rowTemplate(_rowParent.GetNode(), _container, n);
            SetRow(*row, game, int(levels.size()), caption, n);
        } catch (const std::exception& error) {
            engine::Log::Error("menu: the {} row is left out: {}", engine::json::EnumName(game), error.what());
            // Null when the template itself threw; otherwise the half-built row is removed. It is
            // not yet in _screenRows, so Rows() does not list it.
            if (row)
                row->GetNode().Destroy();
            continue;
        }
        _screenRows.push_back(row);
        ++n;
        ReScaleBackGround(n);
    }
    co_return;
}

engine::Task<> MainMenuScreen::SetRecommendedRow(std::vector<MainMenuRow> recommendedRow)
{
    for (const MainMenuRow& entry : recommendedRow) {
        try {
            SetRow(_recomendedRow, entry.game, entry.buttonCount, entry.description, 0);
        } catch (const std::exception& error) {
            engine::Log::Error("menu: the recommended row is not set up: {}", error.what());
        }
    }
    co_return;
}

void MainMenuScreen::SetRow(MainMenuScreenRow& row, Game game, int buttonCount, const std::string& description,
                            int rowNumber)
{
    // Both events are connected before Init, so that whatever the row raises while Init runs is
    // already heard.
    _rowSubscriptions.push_back(row.OnLoadContentButton().AddListener(
        [this](const std::shared_ptr<MainMenuButtonItem>& item) { SubscribeMenuButtonOnLoadAssetLoading(item); }));
    _rowSubscriptions.push_back(row.OnContentButtonClickEvent().AddListener(
        [this](const std::shared_ptr<MainMenuButtonItem>& item) { OnContentButtonClick(item); }));
    row.Init(game, buttonCount, description, rowNumber);
}

void MainMenuScreen::ReScaleBackGround(int gameCount)
{
    // One row height stands for the recommended row above the topics.
    glm::vec2 size = _rowParent.SizeDelta();
    _rowParent.SetSizeDelta({size.x, float(gameCount) * RowHeight});
}

void MainMenuScreen::SubscribeMenuButtonOnLoadAssetLoading(const std::shared_ptr<MainMenuButtonItem>& buttonItem)
{
    DownloadKey key{buttonItem->Level, buttonItem->Game};
    auto& items = _loadingButtons[key];
    if (std::ranges::find(items, buttonItem) == items.end())
        items.push_back(buttonItem);
    // The provider outlives the screen: its listener holds the screen weakly.
    engine::Weak<MainMenuScreen> screen(this);
    _assetProvider.SubscribeOnDownloadHandler(key.first, key.second, [screen, key](float progress) {
        if (screen)
            screen->OnDownloadProgress(key, progress);
    });
}

void MainMenuScreen::OnDownloadProgress(const DownloadKey& key, float progress)
{
    auto found = _loadingButtons.find(key);
    if (found == _loadingButtons.end())
        return;
    // Walks a copy, because a HandleLoadedData task started in this loop erases its item from the
    // stored list, which would break the iteration.
    for (const auto& item : std::vector(found->second)) {
        item->LoadingProgress = progress;
        // At 0.4 a tile gets only the new progress and an update request. At 1 it stops waiting,
        // and the update request follows in HandleLoadedData once the picture has been fetched.
        if (progress < 1) {
            item->SendUpdateRequest();
            continue;
        }
        item->WaitForAssetLoading = false;
        Tasks().Start(HandleLoadedData(this, item, key));
    }
}

engine::Task<> MainMenuScreen::HandleLoadedData(MainMenuScreen* screen, std::shared_ptr<MainMenuButtonItem> item,
                                                DownloadKey key)
{
    co_await screen->ReSetupButton(item);
    item->SendUpdateRequest();
    // Looked up again because the map may have changed during the wait. The key goes with its last
    // tile: two tiles on one level keep LoadingCount at 1 until both are done.
    auto found = screen->_loadingButtons.find(key);
    if (found == screen->_loadingButtons.end())
        co_return;
    std::erase(found->second, item);
    if (found->second.empty())
        screen->_loadingButtons.erase(found);
}

engine::Task<> MainMenuScreen::ReSetupButton(std::shared_ptr<MainMenuButtonItem> buttonItem)
{
    // Two topics fetch a new tile picture here; for the others record stays empty and the tile
    // keeps its sprite.
    std::optional<AssetType> record;
    std::string modifier;
    if (buttonItem->Game == Game::AnimalMiniGame)
        record = AssetType::Animal;
    else if (buttonItem->Game == Game::FruitsAndVegetablesMiniGame)
        record = AssetType::LearningWords, modifier = "FruitsAndVegetablesMiniGame";
    if (!record)
        co_return;
    auto picture = co_await _assetProvider.GetTilePicture(*record, buttonItem->Level, modifier);
    if (_isDestroyed)
        co_return;
    if (picture)
        buttonItem->Sprite = std::move(picture);
    co_await engine::NextFrame();
}

void MainMenuScreen::OnContentButtonClick(const std::shared_ptr<MainMenuButtonItem>& item)
{
    if (_isContentButtonSelect)
        return;
    _isContentButtonSelect = true;
    // Held by reference, so the writes below change the package itself. MiniGameManager::Start
    // reads the same key, so they must come before the switch.
    auto& selection = _savingService.GetPackage(minigame::kCurrentSelectGame, minigame::SelectGameLevel{});
    selection.Item.GameType = item->Game;
    selection.Item.SelectLevel = item->Level;
    _selector.IsRecommendedLevel(*item);
    _gameStateMachine.SwitchMiniGame(item->Game);
}

void MainMenuScreen::Unsubscribe()
{
    _rowSubscriptions.clear();
    for (auto& [key, items] : _loadingButtons)
        _assetProvider.RemoveDownloadHandlerFrom(key.first, key.second);
}

} // namespace mibble::menu
