// The scene "Main" as the composition builds it, on fakes: the project's services, an overlay on the transition
// navigator, and the menu installed on a canvas. `Build` runs the frames the menu needs to stand.
#pragma once
#include "menu/MenuFakes.h"
#include "services/ServiceFakes.h"
#include "services/support/SavedData.h"
#include "support/PackPictures.h"

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"
#include "menu/MainMenuInstaller.h"
#include "menu/recommended/RecommendedGameSelector.h"
#include "menu/rows/MainMenuScreenRow.h"
#include "menu/rows/MenuContentButton.h"
#include "menu/screen/MainMenuManager.h"
#include "menu/screen/MainMenuScreen.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "ui/recycling/NestedRecyclingList.h"
#include "ui/screens/ScreenKit.h"
#include "ui/transition/MiniGamesTransitionScreen.h"
#include "ui/transition/TransitionScreenTemplate.h"

#include <memory>

namespace mibble::menu::testing {

template <typename World> class MenuScene {
public:
    explicit MenuScene(World& world, engine::IDisplay& display, engine::Engine& engine, IMenuAssets& assets)
        : _world(world), pack(&display), _engine(engine)
    {
        camera = &world.Root().GetScene().Root().AddChild("Camera").template Add<engine::Camera>();
        camera->SetOrthographicSize(3.6f);
        project.BindSingle<engine::TweenRunner>([](engine::Container&) { return new engine::TweenRunner(); });
        _tweening = engine.OnFrame(engine::FramePhase::Update,
                                   [t = &project.Resolve<engine::TweenRunner>()](double dt) { t->Update(dt); });
        project.BindInstance<IMenuAssets>(assets);
        project.BindInstance<minigame::IMiniGameSaver>(saver);
        project.BindInstance<content::IGameContentOrderProvider>(order);
        project.BindInstance<IGameFlow>(flow);
        project.BindInstance<services::saving::ISavingService>(*data.saving);
        project.BindInstance<services::remote_config::IRemoteConfigService>(remote);
        project.BindSingle<RecommendedGameSelector, IRecommendedGameSelector, minigame::IRecommendedGameSelector>([this, &assets](engine::Container&) {
            return new RecommendedGameSelector(saver, flow, assets, *data.saving, random);
        });
        kit = std::make_unique<ui::ScreenKit>(ui::ScreenKit{world.display, *camera, pack.pictures, pack.files, world.face});
        auto& overlays = world.Root().AddChild("Transitions");
        overlays.template Add<engine::RectTransform>().Stretch();
        transition = &navigation::InstallStackNavigator(
            project, navigation::kTransitionNavigator, overlays,
            {ui::transition::MakeTransitionScreenTemplate(engine, *kit, random)});
        remote.values["mainMenuRowTexts"] = R"([{"game": 1, "description": "Animals"}, {"game": 4, "description": "Letters"},
                                               {"game": 3, "description": "Numbers"}])";
        remote.values["recommendedGames"] = R"([{"game": 0, "buttonCount": 3, "description": "Play next"}])";
    }

    // The menu goes before the services it holds on to, as it does when the flow leaves the scene.
    ~MenuScene()
    {
        if (auto* menu = _world.Root().Find("MainMenu"))
            menu->Destroy();
        _world.Frame(1);
    }

    // As the flow does it: the overlay goes up a frame after the scene starts to load.
    void Build(bool withOverlay = true)
    {
        scene = std::make_unique<engine::Container>(&project, "scene");
        scene->BindInstance(*kit);
        InstallMainMenuScene(*scene, _world.Root());
        if (withOverlay)
            transition->Push<ui::transition::MiniGamesTransitionScreen>().StartLoading(0.75, {}, ui::transition::HideOnComplete::No);
        _world.Frame(3);
    }
    MainMenuManager& Manager() { return scene->Resolve<MainMenuManager>(); }
    MainMenuScreen& Screen() { return *Manager().Screen(); }
    // The tiles a row has made, in pool order.
    static std::vector<MenuContentButton*> Tiles(MainMenuScreenRow& row)
    {
        std::vector<MenuContentButton*> tiles;
        row.GetNode().GetAllInChildren(tiles, true);
        // A row set up again has dropped its old tiles; they go at the end of the frame.
        std::erase_if(tiles, [](MenuContentButton* tile) { return tile->GetNode().Destroying(); });
        return tiles;
    }
    static ui::NestedRecyclingList& List(MainMenuScreenRow& row) { return *row.GetNode().GetInChildren<ui::NestedRecyclingList>(true); }
    static std::string Caption(MainMenuScreenRow& row) { return row.GetNode().Find("Caption")->Get<engine::Label>()->Text(); }

    World& _world;
    test_support::PackPictures pack;
    engine::Engine& _engine;
    engine::Camera* camera = nullptr;
    engine::Container project;
    engine::Subscription _tweening;
    FakeSaver saver;
    FakeOrder order;
    FakeFlow flow;
    fixtures::SavedData data;
    fixtures::FakeRemoteConfig remote;
    ListRandom random;
    navigation::StackNavigator* transition = nullptr;
    std::unique_ptr<ui::ScreenKit> kit;
    std::unique_ptr<engine::Container> scene;
};

} // namespace mibble::menu::testing
