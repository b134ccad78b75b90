/*
 * Registers a scene builder under one fixed name and loads the scene by that same name, so
 * RegisterScreensScene has to run before LoadScreensScene. The builder makes the camera and the
 * application state listener first. Where there is a display, it goes on to the project canvas,
 * the root navigators, the pause screens and the two stack navigators. Creation order matters,
 * because later siblings on the canvas cover earlier ones.
 */
#include "app/composition/ScreensScene.h"

#include "app/composition/App.h"
#include "app/composition/ScreenNavigators.h"
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameStateMachine.h"
#include "minigame/pause/PauseScreensInstaller.h"
#include "services/app_state/ApplicationStateListener.h"
#include "services/pause/IPauseManager.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "ui/screens/RootNavigatorsInstaller.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/wrapper/ScreenCatalogue.h"
#include "ui/transition/TransitionScreenTemplate.h"

namespace mibble::app {

namespace {

constexpr const char* kScreens = "Screens";

engine::Task<> BuildScreens(App* app, engine::Scene* scene)
{
    auto& camera = scene->Root().AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(3.6f);
    // Drawn above every scene's own views.
    camera.SetDepth(100);
    auto& c = app->Services();
    scene->Root().Add<services::app_state::ApplicationStateListener>(c.Resolve<services::pause::IPauseManager>(), app->Engine());
    // The state listener above is added in every run. Without a display the canvas, the pause
    // screens and the navigators are left out, so nothing may count on them there.
    if (!app->Ports().display)
        co_return;
    engine::Node& canvas = AddScreenCanvas(*app, *scene, camera, NavigatorScope::Project);
    ui::InstallRootNavigators(c, canvas);
    auto& kit = c.Resolve<ui::ScreenKit>();
    // The menu callback resolves the state machine only when it is called, so the container has to
    // be alive for as long as the callback can run.
    minigame::pause::RegisterPauseScreens(c.Resolve<ui::ScreenCatalogue>(), kit.pictures, c.Resolve<engine::TweenRunner>(),
                                          [&c] { c.Resolve<flow::GameStateMachine>().SetMenuState(); });
    navigation::InstallStackNavigator(c, navigation::kHomeStackNavigation, ui::AddFill(canvas, "HomeStack").GetNode(),
                                      minigame::pause::HomeNavigatorTemplates());
    // Added after the home stack, so that a transition covers the home screens.
    navigation::InstallStackNavigator(c, navigation::kTransitionNavigator, ui::AddFill(canvas, "TransitionStack").GetNode(),
                                      {ui::transition::MakeTransitionScreenTemplate(app->Engine(), kit, *app->Ports().random)});
    // Alerts stay above everything.
    if (engine::Node* alerts = canvas.Find("RootAlerts"))
        alerts->SetAsLastSibling();
}

} // namespace

void RegisterScreensScene(App& app)
{
    // The builder keeps a pointer to the app and runs when the scene loads, so the app has to
    // outlive the registration.
    app.Engine().Scenes().Register(
        kScreens, [app = &app](engine::Scene* scene) { return BuildScreens(app, scene); }, engine::Persistence::Lasting);
}

engine::Task<> LoadScreensScene(App* app) { co_await app->Engine().Scenes().Load(kScreens, engine::LoadMode::Additive); }

} // namespace mibble::app
