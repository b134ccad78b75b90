// What every game manager works with; resolved once by the scene's installers.
#pragma once
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "minigame/levels/IMiniGameLevelsSelector.h"
#include "minigame/levels/MiniGameLevelSwitcher.h"
#include "minigame/model/IHomeScreenProvider.h"
#include "minigame/model/IMiniGameStateMachine.h"
#include "minigame/progress/IMiniGameSaver.h"
#include "navigation/stack/StackNavigator.h"
#include "analytics/service/IAnalyticsService.h"
#include "services/pause/IPauseManager.h"
#include "services/saving/ISavingService.h"

namespace mibble::minigame {

// Holds references only, so copying the bundle copies no service, and each service must outlive
// whoever keeps the bundle. Having no default state, it reaches a manager whole, through the
// constructor. A field added or moved here needs the same change in Resolve, which fills the
// fields by position.
struct MiniGameServices {
    IMiniGameStateMachine& stateMachine;
    services::saving::ISavingService& savingService;
    analytics::IAnalyticsService& analyticsService;
    services::pause::IPauseManager& pauseManager;
    engine::SignalBus& signalBus;
    IMiniGameSaver& miniGameSaver;
    IMiniGameLevelsSelector& levelsSelector;
    IMiniGameLevelSwitcher& levelSwitcher;
    IHomeScreenProvider& homeScreenProvider;
    navigation::StackNavigator& transitNavigator;

    // Hands `asker` on unchanged with each lookup.
    static MiniGameServices Resolve(engine::Container& container, std::string_view asker);
};

} // namespace mibble::minigame
