#include "app/composition/BootScene.h"

#include "app/composition/App.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace mibble::app {

namespace {
engine::Task<> BuildBoot(engine::Scene* scene)
{
    auto& camera = scene->Root().AddChild("Camera").Add<engine::Camera>();
    camera.SetOrthographicSize(3.6f);
    co_return;
}

engine::Task<> LoadBoot(engine::Engine* engine) { co_await engine->Scenes().Load("Boot", engine::LoadMode::Single); }
} // namespace

void RegisterBootScene(App& app) { app.Engine().Scenes().Register("Boot", BuildBoot); }

void StartBootScene(App& app) { app.Tasks().Start(LoadBoot(&app.Engine())); }

} // namespace mibble::app
