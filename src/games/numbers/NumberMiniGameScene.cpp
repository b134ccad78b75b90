/*
 * Builds the number game's node tree under the scene root and registers its stage flow in the
 * container. The shared screen kit comes first, because the backdrop and the anchor take display
 * and camera from it. The stage factory then gets its own parent node, and the frame ties the
 * state machine to the manager.
 */
#include "games/numbers/NumberMiniGameScene.h"

#include "games/numbers/flow/NumberMiniGameManager.h"
#include "games/numbers/flow/NumberMiniGameState.h"
#include "games/numbers/lesson/LearnNumberTemplate.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/mibble/MibbleTemplate.h"
#include "ui/backdrop/Backdrop.h"
#include "ui/components/layout/ScreenAnchor.h"

namespace mibble::games::numbers {

namespace {
using NumberMiniGameStateMachine = minigame::MiniGameStateMachine<NumberMiniGameState::LearnNumber>;
constexpr const char* kAsker = "NumberMiniGame";
// World units: Mibble's height, and where its feet stand.
constexpr float kMibbleHeight = 3.1f;
constexpr glm::vec3 kMibbleFeet{0, -2.95f, -0.5f};
// The backdrop is drawn behind everything the stages put in the world.
constexpr float kBackdropDepth = 10;
} // namespace

void InstallNumberMiniGameScene(engine::Container& container, engine::Scene& scene)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    engine::Node& root = scene.Root();

    engine::Node& backdrop = root.AddChild("Backdrop");
    backdrop.SetLocalPosition({0, 0, kBackdropDepth});
    backdrop.Add<ui::Backdrop>(kit.display, kit.camera, kit.pictures, "meadow");

    engine::Node& spot = root.AddChild("MibbleSpot");
    // Mibble hangs below this node, so whatever moves the spot carries Mibble along.
    spot.Add<ui::components::ScreenAnchor>(kit.display, kit.camera, glm::vec2(kMibbleShare, 0), kMibbleFeet);
    minigame::InstallSceneMibble(container, spot.AddChild("Mibble"), kMibbleHeight, kAsker);

    engine::Node& stages = root.AddChild("NumberStages");
    // Pairs the state with the template that builds it; the state machine's type above names the
    // same state.
    minigame::InstallGameFactory(container, stages,
        {{minigame::StageValue::Of(NumberMiniGameState::LearnNumber), LearnNumberTemplate}});
    minigame::InstallMiniGameFrame<NumberMiniGameStateMachine, NumberMiniGameManager>(container);
    // Stays last, after the factory and the frame have been installed.
    container.Initialize();
}

} // namespace mibble::games::numbers
