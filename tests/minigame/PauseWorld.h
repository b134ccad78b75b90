// A running game's overlay navigators on any canvas: the home navigator with the real home and pause screens in
// the screen catalogue, and the transition navigator, all drawn from the pack.
#pragma once
#include "UiFixture.h"
#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"
#include "minigame/pause/HomeScreenProvider.h"
#include "minigame/pause/PauseScreensInstaller.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "services/pause/PauseInstaller.h"
#include "support/PackPictures.h"
#include "services/pause/PauseManager.h"
#include "ui/screens/wrapper/ScreenCatalogue.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

#include <memory>

namespace mibble::minigame::testing {

// The transition overlay as bare as it can be: a label on a screen.
inline navigation::ScreenTemplate BareTransition(engine::Engine& engine, std::shared_ptr<engine::Typeface> face)
{
    auto build = [&engine, face](engine::Node& parent, engine::Container&) -> ui::transition::MiniGamesTransitionScreen& {
        engine::Node& root = parent.AddChild("Transition");
        root.Add<engine::RectTransform>().Stretch();
        auto& label = root.AddChild("Label").Add<engine::Label>(face);
        return root.Add<ui::transition::MiniGamesTransitionScreen>(engine, ui::transition::MiniGamesTransitionScreen::Parts{&label});
    };
    return navigation::MakeScreenTemplate<ui::transition::MiniGamesTransitionScreen>("Transition", navigation::Poolable::No, build);
}

// Builds the overlays on any canvas, with a journal of the flow's switches to the menu.
struct Overlays {
    Overlays(engine::Engine& engine, engine::Node& canvas, engine::Pictures& pictures, std::shared_ptr<engine::Typeface> face)
    {
        ticking = engine.OnFrame(engine::FramePhase::Update, [this](double dt) { tweens.Update(dt); });
        container.BindInstance(bus);
        container.BindInstance(catalogue);
        pause::RegisterPauseScreens(catalogue, pictures, tweens, [this] { menuStates.push_back(pause().IsPaused()); });
        services::pause::InstallPauseManager(container);
        auto& homeArea = canvas.AddChild("Home");
        homeArea.Add<engine::RectTransform>().Stretch();
        auto& transitionArea = canvas.AddChild("Transitions");
        transitionArea.Add<engine::RectTransform>().Stretch();
        navigation::InstallStackNavigator(container, navigation::kHomeStackNavigation, homeArea, pause::HomeNavigatorTemplates());
        navigation::InstallStackNavigator(container, navigation::kTransitionNavigator, transitionArea, {BareTransition(engine, face)});
        pause::InstallHomeScreenProvider(container);
    }

    services::pause::PauseManager& pause() { return container.Resolve<services::pause::PauseManager>(); }
    navigation::StackNavigator& Home() { return container.Resolve<navigation::StackNavigator>(navigation::kHomeStackNavigation); }
    navigation::StackNavigator& Transitions() { return container.Resolve<navigation::StackNavigator>(navigation::kTransitionNavigator); }
    pause::HomeScreenProvider& Provider() { return container.Resolve<pause::HomeScreenProvider>(); }

    engine::TweenRunner tweens;
    engine::Subscription ticking;
    engine::SignalBus bus;
    ui::ScreenCatalogue catalogue;
    engine::Container container;
    // Whether the app was still paused as the flow went to the menu.
    std::vector<bool> menuStates;
};

} // namespace mibble::minigame::testing
