/*
 * Runs the menu's start as one task. Initialize only starts Build, which waits a frame, pushes the
 * screen, parses both sets of rows, and awaits the topic rows before the recommended one. The
 * transition overlay is told to hide last, so it covers the menu until the rows are set.
 */
#include "menu/screen/MainMenuManager.h"

#include "content/order/IGameContentOrderProvider.h"
#include "engine/tasks/Waits.h"
#include "menu/screen/MainMenuScreen.h"
#include "navigation/stack/StackNavigator.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

namespace mibble::menu {

MainMenuManager::MainMenuManager(navigation::StackNavigator& mainStackNavigator,
                                 services::remote_config::IRemoteConfigService& remoteConfig,
                                 navigation::StackNavigator* transitionNavigator,
                                 content::IGameContentOrderProvider& contentOrder)
    : _mainStackNavigator(mainStackNavigator), _remoteConfig(remoteConfig), _transitionNavigator(transitionNavigator),
      _contentOrder(contentOrder)
{
}

void MainMenuManager::Initialize() { _tasks.Start(Build(this)); }

// The menu:: prefix is needed: inside the class the bare name would find this method, not the free
// function.
void MainMenuManager::ParseMenuRows() { _mainMenuRowTexts = menu::ParseMenuRows(_remoteConfig); }

void MainMenuManager::ParseRecommendedRow() { _recommendedGames = menu::ParseRecommendedRow(_remoteConfig); }

engine::Task<> MainMenuManager::Build(MainMenuManager* manager)
{
    // The flow pushes the overlay a frame after it starts loading the scene; a menu built before that push would
    // find nothing to lift, and the overlay would stay.
    co_await engine::NextFrame();
    // Screen() returns null until this line has run, at least a frame after Initialize.
    manager->_screen = &manager->_mainStackNavigator.Push<MainMenuScreen>();
    manager->ParseMenuRows();
    manager->ParseRecommendedRow();
    co_await manager->_screen->SetRows(manager->_contentOrder.LevelsDataSet(), manager->_mainMenuRowTexts);
    co_await manager->_screen->SetRecommendedRow(manager->_recommendedGames);
    // Set with or without an overlay. Nothing below suspends, so the hide call follows in the same
    // step.
    manager->_built = true;
    navigation::StackNavigator* transition = manager->_transitionNavigator;
    if (!transition)
        co_return;
    // If the navigator's current screen is of another type, or there is none, the cast gives null
    // and nothing is hidden.
    if (auto* screen = dynamic_cast<ui::transition::MiniGamesTransitionScreen*>(transition->Current()))
        screen->Hide(ui::transition::MiniGamesTransitionScreen::HideDelay);
}

} // namespace mibble::menu
