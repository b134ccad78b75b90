/*
 * Registers the scene "Main" with a builder that makes a camera, the navigators and then the menu,
 * or the camera alone without a display.
 */
#include "app/composition/MenuScene.h"

#include "app/composition/App.h"
#include "app/composition/ScreenNavigators.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "menu/MainMenuInstaller.h"

namespace mibble::app {

namespace {

engine::Task<> BuildMenu(App* app, engine::Scene* scene)
{
    auto& camera = scene->Root().AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(3.6f);
    if (!app->Ports().display)
        co_return;
    auto& container = InstallScreenNavigators(*app, *scene, camera);
    // Find is dereferenced unchecked: InstallScreenNavigators has just added the child named
    // "Canvas", so it must run first.
    menu::InstallMainMenuScene(container, *scene->Root().Find("Canvas"));
}

} // namespace

void RegisterMenuScene(App& app)
{
    app.Engine().Scenes().Register("Main", [app = &app](engine::Scene* scene) { return BuildMenu(app, scene); });
}

} // namespace mibble::app
