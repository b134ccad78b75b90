/*
 * Registers the scene "Boot" under a builder and, on request, loads it as the single scene. The
 * builder makes a camera and, where there is a display, pushes the loading screen. Registration
 * has to come before the start, which finds the scene by its name.
 */
#include "app/composition/BootScene.h"

#include "app/composition/App.h"
#include "app/composition/ScreenNavigators.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "ui/screens/loading/LoadScreen.h"

namespace mibble::app {

namespace {

engine::Task<> BuildBoot(App* app, engine::Scene* scene)
{
    auto& camera = scene->Root().AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(3.6f);
    // InstallScreenNavigators dereferences the display, so a run without one must leave here, with
    // only the camera made.
    if (!app->Ports().display) {
        engine::Log::Info("boot: no display, so no loading screen");
        co_return;
    }
    auto& context = InstallScreenNavigators(*app, *scene, camera);
    context.Resolve<navigation::StackNavigator>(navigation::kSystemStackNavigator, "boot").Push<ui::LoadScreen>();
}

engine::Task<> LoadBoot(engine::Engine* engine) { co_await engine->Scenes().Load("Boot", engine::LoadMode::Single); }

} // namespace

void RegisterBootScene(App& app)
{
    app.Engine().Scenes().Register("Boot", [app = &app](engine::Scene* scene) { return BuildBoot(app, scene); });
}

// Returns before the scene is loaded; the work belongs to the app's tasks, which the App
// destructor cancels.
void StartBootScene(App& app) { app.Tasks().Start(LoadBoot(&app.Engine())); }

} // namespace mibble::app
