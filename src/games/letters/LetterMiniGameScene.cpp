/*
 * Fills the scene with the meadow backdrop, Mibble and a node for the stages, then installs the
 * letter game in the container. The LearnLetter stage is paired with LearnLetterTemplate as its
 * builder, and the factory is given the LetterStages node. Initialize closes the sequence, once
 * everything has been installed.
 */
#include "games/letters/LetterMiniGameScene.h"

#include "engine/scene/Node.h"
#include "games/letters/flow/LetterMiniGameManager.h"
#include "games/letters/flow/LettersMiniGameState.h"
#include "games/letters/lesson/LearnLetterTemplate.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/mibble/MibbleTemplate.h"
#include "ui/backdrop/Backdrop.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::games::letters {

namespace {

constexpr const char* kAsker = "LetterMiniGame";
// Left of the tracing card on every screen shape, feet on the meadow.
constexpr glm::vec3 kMibbleAt{-3.45f, -2.55f, 1};
constexpr float kMibbleHeight = 2.4f;

using LetterStateMachine = minigame::MiniGameStateMachine<LettersMiniGameState::LearnLetter>;

} // namespace

void InstallLetterMiniGameScene(engine::Container& container, engine::Scene& scene)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto& root = scene.Root();

    auto& meadow = root.AddChild("Meadow");
    // Larger z lies farther from the camera here: the meadow at 5 stays behind Mibble at 1 and the
    // lesson around 0.
    meadow.SetLocalPosition({0, 0, 5});
    meadow.Add<ui::Backdrop>(kit.display, kit.camera, kit.pictures, "meadow");

    auto& mibble = root.AddChild("Mibble");
    mibble.SetLocalPosition(kMibbleAt);
    minigame::InstallSceneMibble(container, mibble.AddChild("Rig"), kMibbleHeight, kAsker);

    auto& stages = root.AddChild("LetterStages");
    minigame::InstallGameFactory(container, stages, {{minigame::StageValue::Of(LettersMiniGameState::LearnLetter), LearnLetterTemplate}});
    minigame::InstallMiniGameFrame<LetterStateMachine, LetterMiniGameManager>(container);
    container.Initialize();
}

} // namespace mibble::games::letters
