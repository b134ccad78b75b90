#include "app/composition/ScreensScene.h"

#include "app/composition/App.h"
#include "app/composition/ScreenNavigators.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace mibble::app {

namespace {

constexpr const char* kScreens = "Screens";

engine::Task<> BuildScreens(App* app, engine::Scene* scene)
{
    auto& camera = scene->Root().AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(3.6f);
    // Drawn above every scene's own views.
    camera.SetDepth(100);
    if (app->Ports().display)
        InstallScreenNavigators(*app, *scene, camera, NavigatorScope::Project);
    co_return;
}

} // namespace

void RegisterScreensScene(App& app)
{
    app.Engine().Scenes().Register(
        kScreens, [app = &app](engine::Scene* scene) { return BuildScreens(app, scene); }, engine::Persistence::Lasting);
}

engine::Task<> LoadScreensScene(App* app) { co_await app->Engine().Scenes().Load(kScreens, engine::LoadMode::Additive); }

} // namespace mibble::app
