#include "games/numbers/NumberMiniGameScene.h"

#include "games/numbers/flow/NumberMiniGameManager.h"
#include "games/numbers/flow/NumberMiniGameState.h"
#include "games/numbers/lesson/LearnNumberTemplate.h"
#include "games/numbers/lesson/ScreenAnchor.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/mibble/MibbleTemplate.h"
#include "ui/backdrop/Backdrop.h"

namespace mibble::games::numbers {

namespace {
using NumberMiniGameStateMachine = minigame::MiniGameStateMachine<NumberMiniGameState::LearnNumber>;
constexpr const char* kStageParentId = "NumberMiniGame";
// World units: Mibble's height, and where its feet stand.
constexpr float kMibbleHeight = 3.1f;
constexpr glm::vec3 kMibbleFeet{0, -2.95f, -0.5f};
// The backdrop is drawn behind everything the stages put in the world.
constexpr float kBackdropDepth = 10;
} // namespace

void InstallNumberMiniGameScene(engine::Container& container, engine::Scene& scene)
{
    constexpr const char* asker = "NumberMiniGame";
    auto& kit = container.Resolve<ui::ScreenKit>({}, asker);
    engine::Node& root = scene.Root();

    engine::Node& backdrop = root.AddChild("Backdrop");
    backdrop.SetLocalPosition({0, 0, kBackdropDepth});
    backdrop.Add<ui::Backdrop>(kit.display, kit.camera, kit.pictures, "meadow");

    engine::Node& spot = root.AddChild("MibbleSpot");
    spot.Add<ScreenAnchor>(kit.display, kit.camera, kMibbleShare, kMibbleFeet);
    auto& mibble = minigame::AddMibbleAnimationView(spot.AddChild("Mibble"), kit, kMibbleHeight,
        container.Resolve<services::pause::IPauseManager>({}, asker));
    minigame::InstallMibbleAnimationView(container, mibble, kStageParentId);

    engine::Node& stages = root.AddChild("NumberStages");
    minigame::InstallGameFactory(container, stages,
        {{minigame::StageValue::Of(NumberMiniGameState::LearnNumber), LearnNumberTemplate}});
    minigame::InstallMiniGameFrame<NumberMiniGameStateMachine, NumberMiniGameManager>(container,
        [](engine::Container& c, minigame::MiniGameServices services) {
            return new NumberMiniGameManager(services, c.Resolve<minigame::IMiniGameStatesParser>({}, "NumberMiniGameManager"));
        });
    container.Initialize();
}

} // namespace mibble::games::numbers
