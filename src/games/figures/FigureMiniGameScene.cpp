/*
 * Puts the shape game's scene together: first the room and Mibble, then the card stack on the
 * canvas, then the stage factory, the state machine and the manager. The factory maps each state
 * to a function that makes its stage; two build under the FigureStages node, while the card stage
 * is pushed onto the stack navigator. The container is initialized only when all of this is
 * installed.
 */
#include "games/figures/FigureMiniGameScene.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "games/figures/cards/FindFigureCard.h"
#include "games/figures/cards/FindFigureCardTemplate.h"
#include "games/figures/flow/FigureMiniGameManager.h"
#include "games/figures/flow/FigureMiniGameState.h"
#include "games/figures/intro/IntroductoryTemplate.h"
#include "games/figures/pairs/PairedPicturesTemplate.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/mibble/MibbleTemplate.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "ui/backdrop/Backdrop.h"
#include "ui/components/layout/ScreenAnchor.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::games::figures {

namespace {

constexpr const char* kAsker = "FigureMiniGame";
constexpr float kMibbleHeight = 2.3f;
constexpr float kMibbleFromEdge = 1.25f;
constexpr float kMibbleFeet = -2.55f;

using FigureStateMachine = minigame::MiniGameStateMachine<FigureMiniGameState::FindFigureCards,
    FigureMiniGameState::SearchForPairedPictures, FigureMiniGameState::Introductory>;

// The parent goes unused because the pushed screen belongs to the navigator, which was given its
// own area on the canvas. It is found under the key it was installed with, so the two keys must
// stay the same.
minigame::IMiniGame& PushCards(engine::Node& /*parent*/, engine::Container& container)
{
    return container.Resolve<navigation::StackNavigator>(navigation::kFigureStackNavigator, kAsker).Push<FindFigureCard>();
}

} // namespace

void InstallFigureMiniGameScene(engine::Container& container, engine::Scene& scene)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto& root = scene.Root();

    auto& room = root.AddChild("Playroom");
    room.SetLocalPosition({0, 0, 5});
    room.Add<ui::Backdrop>(kit.display, kit.camera, kit.pictures, "playroom");

    // Mibble keeps to the left edge of whatever screen it is on.
    auto& mibble = root.AddChild("Mibble");
    // The anchor (-1, 0) is the left edge at middle height; from there Mibble is set 1.25 units
    // inwards and 2.55 down.
    mibble.Add<ui::components::ScreenAnchor>(kit.display, kit.camera, glm::vec2(-1, 0), glm::vec3(kMibbleFromEdge, kMibbleFeet, 1));
    minigame::InstallSceneMibble(container, mibble.AddChild("Rig"), kMibbleHeight, kAsker);

    auto& stages = root.AddChild("FigureStages");
    auto* canvas = root.Find("Canvas");
    // The card stack cannot do without a canvas, so a scene lacking one stops the installation
    // here with an exception.
    if (!canvas)
        throw std::logic_error("The shape game's scene has no canvas");
    auto& area = ui::AddFill(*canvas, "FigureStack").GetNode();
    // Under the loading screen and the alerts.
    area.SetSiblingIndex(0);
    // FindFigureCardTemplate is registered here so that PushCards can later ask for that screen by
    // its type alone.
    navigation::InstallStackNavigator(container, navigation::kFigureStackNavigator, area, {FindFigureCardTemplate()});

    minigame::InstallGameFactory(container, stages, {
        {minigame::StageValue::Of(FigureMiniGameState::Introductory), IntroductoryTemplate},
        {minigame::StageValue::Of(FigureMiniGameState::FindFigureCards), PushCards},
        {minigame::StageValue::Of(FigureMiniGameState::SearchForPairedPictures), PairedPicturesTemplate},
    });
    minigame::InstallMiniGameFrame<FigureStateMachine, FigureMiniGameManager>(container);
    // Must stay last, after every install call above, so that what gets initialized finds the
    // whole scene registered.
    container.Initialize();
}

} // namespace mibble::games::figures
