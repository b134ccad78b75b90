// Builds the menu when the scene "Main" starts: pushes the screen, reads the rows from the remote configuration,
// sets up the topic rows and the recommended row, then lifts the transition overlay.
#pragma once
#include "engine/di/Container.h"
#include "engine/tasks/Task.h"
#include "menu/config/MenuRows.h"

namespace mibble::content {
class IGameContentOrderProvider;
}
namespace mibble::navigation {
class StackNavigator;
}
namespace mibble::services::remote_config {
class IRemoteConfigService;
}

namespace mibble::menu {

class MainMenuScreen;

class MainMenuManager : public engine::Initializable {
public:
    MainMenuManager(navigation::StackNavigator& mainStackNavigator, services::remote_config::IRemoteConfigService& remoteConfig,
                    navigation::StackNavigator* transitionNavigator, content::IGameContentOrderProvider& contentOrder);

    void Initialize() override;
    void ParseMenuRows();
    void ParseRecommendedRow();
    MainMenuScreen* Screen() const { return _screen; }
    // The rows stand and the overlay has been told to go.
    bool Built() const { return _built; }

private:
    static engine::Task<> Build(MainMenuManager* manager);

    navigation::StackNavigator& _mainStackNavigator;
    services::remote_config::IRemoteConfigService& _remoteConfig;
    navigation::StackNavigator* _transitionNavigator;
    content::IGameContentOrderProvider& _contentOrder;
    MainMenuScreen* _screen = nullptr;
    std::vector<MainMenuRow> _recommendedGames;
    std::vector<MainMenuRowTexts> _mainMenuRowTexts;
    bool _built = false;
    engine::TaskScope _tasks;
};

} // namespace mibble::menu
