/*
 * Builds a find stage from container services: a stage node holding the scene's parent and the
 * confetti, and an answer panel on the canvas. One template function serves both stages, which
 * differ here in their type and node name.
 */
#include "games/colors/find/FindColorTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "games/colors/effects/Confetti.h"
#include "games/colors/find/FindColorContext.h"
#include "games/colors/panel/ChoiceColorTemplate.h"
#include "minigame/stages/StageKit.h"
#include "ui/screens/ScreenKit.h"

#include <stdexcept>

namespace mibble::games::colors {

namespace {

template <typename TStage> minigame::IMiniGame& MakeStage(engine::Node& parent, engine::Container& container, const char* name)
{
    auto& screen = container.Resolve<ui::ScreenKit>({}, name);
    auto kit = minigame::StageKit::Resolve(container, name);
    auto& backgrounds = container.Resolve<IColorBackgroundManager>({}, name);
    auto& random = container.Resolve<engine::IRandom>({}, name);
    auto* canvas = parent.GetScene().Root().Find("Canvas");
    // Checked before a node is added, so this throw leaves the parent as it was.
    if (!canvas)
        throw std::logic_error(std::string(name) + " needs the scene's canvas for its answers");

    auto& node = parent.AddChild(name);
    auto& backgroundParent = node.AddChild("Background");
    auto& confettiNode = node.AddChild("Confetti");
    confettiNode.SetLocalPosition({0, 1.5f, 0});
    // CreateFindColorBackground gives each object four sorting orders from 1 up, so object n ends
    // at 4n and the confetti's 1000 stays above 249 objects.
    auto& confetti = confettiNode.Add<engine::ParticleSystem>(random, Confetti(screen.pictures, {70, 0.01f, 150}));
    // Above every object of the scene.
    confetti.SetSortingOrder(1000);
    auto& panel = AddChoiceColorPanel(*canvas, container);
    // The context keeps the panel, the background parent and the confetti weakly, and destroys the
    // panel itself in OnDestroy, since that sits outside the stage node.
    return node.Add<TStage>(kit, FindColorContext::Parts{panel, backgroundParent, &confetti},
                            SceneMakers{screen.pictures, kit.pauseManager, kit.tweens}, backgrounds, random,
                            container.Resolve<engine::SignalBus>({}, name));
}

} // namespace

minigame::IMiniGame& FirstFindColorTemplate(engine::Node& parent, engine::Container& container)
{
    return MakeStage<FirstFindColorContext>(parent, container, "FirstFindColorContext");
}

minigame::IMiniGame& SecondFindColorTemplate(engine::Node& parent, engine::Container& container)
{
    return MakeStage<SecondFindColor>(parent, container, "SecondFindColor");
}

} // namespace mibble::games::colors
