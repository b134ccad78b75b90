// The recommended games over the progress store's records and the present content keys.
#pragma once
#include "menu/recommended/IRecommendedGameSelector.h"

#include <string>

namespace mibble::engine {
class IRandom;
}
namespace mibble::minigame {
class IMiniGameSaver;
}
namespace mibble::services::saving {
class ISavingService;
}

namespace mibble::menu {

class IGameFlow;
class IMenuAssets;

// Holds references and owns none of them, so the objects passed to the constructor must outlive
// it.
class RecommendedGameSelector : public IRecommendedGameSelector {
public:
    RecommendedGameSelector(minigame::IMiniGameSaver& miniGameSaver, IGameFlow& gameStateMachine,
                            IMenuAssets& assetProvider, services::saving::ISavingService& savingService,
                            engine::IRandom& random);

    void IsRecommendedLevel(const MainMenuButtonItem& item) override;
    minigame::SavedGame GetRecommendedMiniGame(int index) override;
    // Returns true only after it has stored a new selection and asked for the switch; on false,
    // the state is unchanged and the next step is left to the caller.
    bool RecommendedMiniGame(content::Game game) override;
    void GoToMainMenu() override;

private:
    minigame::SavedGame GetSavedGame();
    minigame::SavedGame GetRandomMiniGame();
    bool CheckAssetForExistence(content::Game gameType, const std::string& assetKey);

    minigame::IMiniGameSaver& _miniGameSaver;
    IGameFlow& _gameStateMachine;
    IMenuAssets& _assetProvider;
    services::saving::ISavingService& _savingService;
    engine::IRandom& _random;
    // Overwritten by each IsRecommendedLevel call and kept until the next one. It starts false, so
    // RecommendedMiniGame declines until a recommended tile has been reported.
    bool _isRecommendedGame = false;
};

} // namespace mibble::menu
