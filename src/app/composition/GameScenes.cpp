/*
 * Registers the game and onboarding scenes from one table of names and installers. They share a
 * single builder, which makes the camera and the navigators and then lets the scene's own
 * installer fill the same container. Adding a scene of this kind takes one more row in the table.
 */
#include "app/composition/GameScenes.h"

#include "app/composition/App.h"
#include "app/composition/ScreenNavigators.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "games/colors/flow/ColorMiniGameScene.h"
#include "onboarding/OnBoardingScene.h"
#include "games/figures/FigureMiniGameScene.h"
#include "games/words/scene/LearningWordsMiniGameScene.h"

#include <functional>
#include <string>
#include <vector>

namespace mibble::app {

namespace {

// Builds a scene's own parts into the container its navigators went into; the canvas is the root's "Canvas".
using SceneInstaller = std::function<void(engine::Container& container, engine::Scene& scene)>;

struct GameScene {
    std::string name;
    SceneInstaller install;
};

std::vector<GameScene> GameSceneList()
{
    return {
        {"ColorMiniGame", games::colors::InstallColorMiniGameScene},
        {"OnBoarding", onboarding::InstallOnBoardingScene},
        {games::figures::kFigureMiniGameScene, games::figures::InstallFigureMiniGameScene},
        {"LearningWordsMiniGame", games::words::InstallLearningWordsMiniGameScene},
    };
}

// The installer is taken by value so that the coroutine owns its copy for as long as it runs.
engine::Task<> BuildGameScene(App* app, engine::Scene* scene, SceneInstaller install)
{
    auto& camera = scene->Root().AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(3.6f);
    if (!app->Ports().display)
        co_return;
    // The navigators are installed while the argument is evaluated, so the installer finds them,
    // and the canvas, already there.
    install(InstallScreenNavigators(*app, *scene, camera), *scene);
}

} // namespace

void RegisterGameScenes(App& app)
{
    // The list is a temporary that ends with the loop, so each callback copies its installer
    // instead of referring to the row.
    for (auto& game : GameSceneList())
        app.Engine().Scenes().Register(game.name, [app = &app, install = game.install](engine::Scene* scene) {
            return BuildGameScene(app, scene, install);
        });
}

} // namespace mibble::app
