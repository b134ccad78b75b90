/*
 * Wires the colour game together in one container: the level looks, a factory from stage value to
 * stage builder, and the frame with its state machine and manager. Services are resolved by
 * interface, so the manager and the find stages share the one bound background manager. The
 * bindings are made first and Initialize comes last.
 */
#include "games/colors/flow/ColorMiniGameScene.h"

#include "content/provider/IAssetProvider.h"
#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "games/colors/backgrounds/ColorBackgroundManager.h"
#include "games/colors/find/FindColorTemplate.h"
#include "games/colors/flow/ColorMiniGameManager.h"
#include "games/colors/flow/ColorMiniGameState.h"
#include "games/colors/speak/ColorSpeakTemplate.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/levels/IMiniGameStatesParser.h"
#include "minigame/model/MiniGameStateMachine.h"
#include "ui/screens/ScreenKit.h"

namespace mibble::games::colors {

namespace {
using State = ColorMiniGameState;
using ColorMiniGameStateMachine = minigame::MiniGameStateMachine<State::FirstFindColor, State::SpeakOutLoutColor, State::SecondFindColor>;
constexpr const char* kName = "ColorMiniGame";
} // namespace

// ScreenKit must already be bound, as it is resolved at once; the saving service is asked for
// inside the background manager's creator.
void InstallColorMiniGameScene(engine::Container& container, engine::Scene& scene)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kName);
    container.BindSingle<ColorBackgroundManager, IColorBackgroundManager>([&kit](engine::Container& c) {
        return new ColorBackgroundManager(LoadColorLevelBackgrounds(kit.files, kit.pictures.Root()),
                                          c.Resolve<services::saving::ISavingService>({}, kName), kit.camera);
    });

    // The scenes live in the world; the answers and the video stage on the canvas.
    auto& stageParent = scene.Root().AddChild(kName);
    // Each stage in ColorMiniGameStateMachine has its builder here; a new one must be added to
    // both, and to ReadyNextScene in the manager.
    minigame::InstallGameFactory(container, stageParent,
                                 {{minigame::StageValue::Of(State::FirstFindColor), FirstFindColorTemplate},
                                  {minigame::StageValue::Of(State::SpeakOutLoutColor), ColorSpeakOutLoutTemplate},
                                  {minigame::StageValue::Of(State::SecondFindColor), SecondFindColorTemplate}});
    minigame::InstallMiniGameFrame<ColorMiniGameStateMachine, ColorMiniGameManager>(
        container, [](engine::Container& c, minigame::MiniGameServices services) {
            return new ColorMiniGameManager(services, c.Resolve<minigame::IMiniGameStatesParser>({}, kName),
                                            c.Resolve<content::IAssetProvider>({}, kName), c.Resolve<IColorBackgroundManager>({}, kName),
                                            c.Resolve<ui::ScreenKit>({}, kName).pictures);
        });
    // Must follow the bindings above: the manager's creator resolves IColorBackgroundManager from
    // this container.
    container.Initialize();
}

} // namespace mibble::games::colors
