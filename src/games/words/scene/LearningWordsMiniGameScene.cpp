/*
 * Wires the word game's scene into its container. It first lays two full-size layers on the
 * canvas, one for stages and one for stacked screens, and then registers the navigator, the asset
 * adapter, the backdrops, the stage factory and the game's frame against them. The manager is
 * built by a callback that resolves the adapters by interface. Initialisation closes the sequence,
 * once everything is registered.
 */
#include "games/words/scene/LearningWordsMiniGameScene.h"

#include "content/provider/IAssetProvider.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/words/assets/LearningWordsAssetAdapter.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/flow/LearningWordsMiniGameStateMachine.h"
#include "games/words/scene/WordStageTemplates.h"
#include "minigame/MiniGameInstallers.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

#include <stdexcept>

namespace mibble::games::words {

namespace {

using content::Game;

// Every kind of stage stands in its topic's own place: a farm, a room, a street, an orchard.
minigame::BackgroundContainer WordBackgrounds()
{
    minigame::BackgroundContainer backgrounds;
    // The same four places are listed for each state of the enum, so a state added there gets its
    // backdrops with no change here.
    for (const auto& [state, name] : MibbleEnumEntries(LearningWordsMiniGameState{}))
        backgrounds.Items.push_back({static_cast<int>(state), "farm", "room", "town", "orchard"});
    namespace colors = ui::theme::colors;
    // Colours are keyed by game and not by state, so all stages of one topic share a colour.
    backgrounds.GameColor = {{Game::AnimalMiniGame, colors::Leaf}, {Game::HouseMiniGame, colors::Sun},
        {Game::ProfessionsMiniGame, colors::Sky}, {Game::FruitsAndVegetablesMiniGame, colors::Coral}};
    return backgrounds;
}

} // namespace

void InstallLearningWordsMiniGameScene(engine::Container& container, engine::Scene& scene)
{
    // Both layers hang on this node, so a scene without it stops with an exception before anything
    // is bound.
    engine::Node* canvas = scene.Root().Find("Canvas");
    if (!canvas)
        throw std::logic_error("The word scene needs its canvas");
    auto& stages = ui::AddFill(*canvas, "Stages").GetNode();
    // Under the loading screen and the alerts.
    stages.SetSiblingIndex(0);
    auto& screens = ui::AddFill(*canvas, "WordScreens").GetNode();
    // Index 1 puts pushed screens over the stages at index 0 and still under the canvas's other
    // children.
    screens.SetSiblingIndex(1);
    navigation::InstallStackNavigator(container, navigation::kDefaultStackNavigator, screens, WordScreenTemplates());

    container.BindSingle<LearningWordsAssetAdapter, ILearningWordsAssetAdapter>([](engine::Container& c) {
        return new LearningWordsAssetAdapter(c.Resolve<content::IAssetProvider>({}, "LearningWordsAssetAdapter"));
    });
    minigame::InstallBackgroundAdapter(container, WordBackgrounds());
    minigame::InstallGameFactory(container, stages, WordStageTemplates());
    minigame::InstallMiniGameFrame<LearningWordsMiniGameStateMachine, LearningWordsMiniGameManager>(
        container, [](engine::Container& c, minigame::MiniGameServices services) {
        constexpr const char* asker = "LearningWordsMiniGameManager";
        // The manager takes its adapters through the container, so each interface asked for here
        // needs a binding by the time the callback runs.
        return new LearningWordsMiniGameManager(services, {c.Resolve<ILearningWordsAssetAdapter>({}, asker),
            c.Resolve<minigame::IMiniGameStatesParser>({}, asker), c.Resolve<minigame::IBackgroundAdapter>({}, asker),
            &c.Resolve<ui::ScreenKit>({}, asker).camera});
    });
    // Must stay last: a binding added below this call would miss the initialisation.
    container.Initialize();
}

} // namespace mibble::games::words
