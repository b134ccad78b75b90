/*
 * Makes the builders for the home overlay and the pause screen. Calling a builder adds a node tree
 * under the given parent, decorates it with animations and adds the screen component last, because
 * its Parts point at buttons and nodes made before it. Services are looked up when the builder
 * runs, not when it is made, so they must be bound by the time a screen is shown.
 */
#include "minigame/pause/PauseScreensTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "minigame/pause/HomeScreen.h"
#include "minigame/pause/PauseScreen.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "services/pause/IPauseManager.h"
#include "ui/components/AnimateButton.h"
#include "ui/components/RoundButton.h"
#include "ui/components/animations/ComponentFadeAnimation.h"
#include "ui/components/animations/ComponentScaleAnimation.h"
#include "ui/components/layout/SafeAreaView.h"
#include "ui/theme/Theme.h"

namespace mibble::minigame::pause {

namespace {

namespace theme = ui::theme;

// Adds a named child that already has a RectTransform and returns the transform; callers reach the
// node itself through GetNode.
engine::RectTransform& Rect(engine::Node& parent, const char* name)
{
    return parent.AddChild(name).Add<engine::RectTransform>();
}

// The home and transition navigators share one type, so only the id tells them apart.
navigation::StackNavigator& Navigator(engine::Container& container, const char* id, const char* asker)
{
    return container.Resolve<navigation::StackNavigator>(id, asker);
}

} // namespace

ui::ScreenBuild HomeScreenBuild(engine::Pictures& pictures, engine::TweenRunner& tweens)
{
    // Pictures and tweens are captured by reference and used on each build, so they must live as
    // long as the builder does.
    return [&pictures, &tweens](engine::Node& parent, engine::Container& container) -> navigation::BaseScreen& {
        engine::Node& root = parent.AddChild("HomeScreen");
        root.Add<engine::RectTransform>().Stretch();
        auto& safe = Rect(root, "Safe");
        safe.GetNode().Add<ui::components::SafeAreaView>(std::vector<ui::components::Side>{ui::components::Side::Bottom});
        // The home button is made under this node, so when HomeScreen switches the stroke off for
        // the pause screen, the button goes with it.
        auto& stroke = Rect(safe.GetNode(), "Stroke");
        stroke.Stretch();
        engine::Button& home = ui::components::AddRoundButton(stroke.GetNode(), "HomeButton", pictures, tweens, "icon-home", 112);
        auto& homeRect = *home.GetNode().Get<engine::RectTransform>();
        // Anchor and pivot name the same corner, so the position below is the offset from the
        // stroke's corner to the same corner of the button.
        homeRect.SetAnchors({0, 1});
        homeRect.SetPivot({0, 1});
        homeRect.SetAnchoredPosition({28, -24});
        auto& entrance = home.GetNode().Add<ui::components::ComponentScaleAnimation>(tweens);
        entrance.fromScale = 0.6f;
        // May be null when the node has no such component; HomeScreen checks for that before each
        // use.
        auto* animate = home.GetNode().Get<ui::components::AnimateButton>();
        return root.Add<HomeScreen>(container.Resolve<services::pause::IPauseManager>({}, "HomeScreen"),
                                    Navigator(container, navigation::kHomeStackNavigation, "HomeScreen"),
                                    HomeScreen::Parts{animate, &stroke.GetNode()});
    };
}

ui::ScreenBuild PauseScreenBuild(engine::Pictures& pictures, engine::TweenRunner& tweens, std::function<void()> setMenuState)
{
    // The menu action is held by value and copied into each PauseScreen, so the builder can run
    // again for every pause.
    return [&pictures, &tweens, setMenuState](engine::Node& parent, engine::Container& container) -> navigation::BaseScreen& {
        engine::Node& root = parent.AddChild("PauseScreen");
        root.Add<engine::RectTransform>().Stretch();
        root.Add<engine::CanvasGroup>();
        auto& fade = root.Add<ui::components::ComponentFadeAnimation>(tweens);
        fade.duration = 0.2f;
        fade.ease = engine::Ease::OutCubic;
        // The veil takes every touch, so nothing of the game behind can be pressed.
        auto& veil = Rect(root, "Veil");
        veil.Stretch();
        veil.GetNode().Add<engine::Picture>().SetColor(theme::colors::Veil);

        // Made after the veil, so this later sibling lies over it and its buttons can still be
        // pressed.
        auto& buttons = Rect(root, "Buttons");
        buttons.SetAnchoredPosition({0, 40});
        buttons.SetSizeDelta({560, 280});
        // The animation sits on the group, so both buttons grow together from 0.7 as one, while
        // the veil only takes part in the root's fade.
        auto& pop = buttons.GetNode().Add<ui::components::ComponentScaleAnimation>(tweens);
        pop.fromScale = 0.7f;
        engine::Button& play = ui::components::AddRoundButton(buttons.GetNode(), "ContinueButton", pictures, tweens, "icon-play", 240);
        play.GetNode().Get<engine::RectTransform>()->SetAnchoredPosition({-110, 0});
        engine::Button& menu = ui::components::AddRoundButton(buttons.GetNode(), "MenuButton", pictures, tweens, "icon-home", 150);
        menu.GetNode().Get<engine::RectTransform>()->SetAnchoredPosition({170, -30});

        // The transition navigator comes before the home navigator. Both have the same type, so
        // swapping them would still compile, but BackToMain would then push the transition onto
        // the home stack and look for its own wrapper on the wrong one.
        return root.Add<PauseScreen>(container.Resolve<services::pause::IPauseManager>({}, "PauseScreen"),
                                     container.Resolve<engine::SignalBus>({}, "PauseScreen"),
                                     Navigator(container, navigation::kTransitionNavigator, "PauseScreen"),
                                     Navigator(container, navigation::kHomeStackNavigation, "PauseScreen"), setMenuState,
                                     PauseScreen::Parts{&play, &menu});
    };
}

} // namespace mibble::minigame::pause
