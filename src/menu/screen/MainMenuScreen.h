// The main menu: the recommended row and one row per topic inside one vertical scroll. It follows the downloads of
// tiles whose content is on its way and turns the first tile tap of a showing into a saved selection, a progress
// reset and a switch of the application flow.
#pragma once
#include "content/order/IGameContentOrderProvider.h"
#include "engine/di/SignalBus.h"
#include "menu/config/MenuRows.h"
#include "menu/items/MainMenuButtonItem.h"
#include "navigation/stack/StackScreen.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mibble::engine {
class Container;
class RectTransform;
class ScrollView;
} // namespace mibble::engine
namespace mibble::services::saving {
class ISavingService;
}

namespace mibble::menu {

class IGameFlow;
class IMenuAssets;
class IRecommendedGameSelector;
class MainMenuScreenRow;

class MainMenuScreen : public navigation::StackScreen {
public:
    static constexpr float RowHeight = 292;
    // Builds a topic row under a node through the scene's container.
    using RowTemplate = std::function<MainMenuScreenRow&(engine::Node& parent, engine::Container& container, int rowNumber)>;

    struct Layout {
        MainMenuScreenRow& recommendedRow;
        engine::ScrollView& parentScrollRect;
        engine::RectTransform& rowParent;
        RowTemplate rowTemplate;
    };
    MainMenuScreen(Layout layout, IMenuAssets& assetProvider, IGameFlow& gameStateMachine,
                   services::saving::ISavingService& savingService, IRecommendedGameSelector& selector,
                   engine::Container& container);

    // A topic that fails is logged and left out; the others are built.
    engine::Task<> SetRows(std::vector<content::MiniGameLevelData> gameLevels, std::vector<MainMenuRowTexts> rowTexts);
    engine::Task<> SetRecommendedRow(std::vector<MainMenuRow> recommendedRow);
    void SetRow(MainMenuScreenRow& row, content::Game game, int buttonCount, const std::string& description, int rowNumber);
    void ReScaleBackGround(int gameCount);
    void SubscribeMenuButtonOnLoadAssetLoading(const std::shared_ptr<MainMenuButtonItem>& buttonItem);
    void OnContentButtonClick(const std::shared_ptr<MainMenuButtonItem>& item);
    void Unsubscribe();

    const std::vector<MainMenuScreenRow*>& Rows() const { return _screenRows; }
    MainMenuScreenRow& RecommendedRow() const { return _recomendedRow; }
    engine::RectTransform& RowParent() const { return _rowParent; }
    // The vertical scroll; the rows inside it hand it the drags that run along it.
    engine::ScrollView& ParentScroll() const { return _parentScrollRect; }
    std::size_t LoadingCount() const { return _loadingButtons.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _isDestroyed = true; }

private:
    // Runs in the screen's own tasks, so it ends with the screen.
    using DownloadKey = std::pair<std::string, content::Game>;
    void OnDownloadProgress(const DownloadKey& key, float progress);
    static engine::Task<> HandleLoadedData(MainMenuScreen* screen, std::shared_ptr<MainMenuButtonItem> item, DownloadKey key);
    engine::Task<> ReSetupButton(std::shared_ptr<MainMenuButtonItem> buttonItem);

    MainMenuScreenRow& _recomendedRow;
    engine::ScrollView& _parentScrollRect;
    engine::RectTransform& _rowParent;
    RowTemplate _rowTemplate;
    IMenuAssets& _assetProvider;
    IGameFlow& _gameStateMachine;
    services::saving::ISavingService& _savingService;
    IRecommendedGameSelector& _selector;
    engine::Container& _container;
    std::vector<MainMenuScreenRow*> _screenRows;
    std::vector<engine::Subscription> _rowSubscriptions;
    // By level and topic, so two topics that share a level id hear their own downloads. A row that wraps round its
    // levels shows one level on many tiles, and each of them hears the download.
    std::map<std::pair<std::string, content::Game>, std::vector<std::shared_ptr<MainMenuButtonItem>>> _loadingButtons;
    bool _isDestroyed = false;
    bool _isContentButtonSelect = false;
};

} // namespace mibble::menu
