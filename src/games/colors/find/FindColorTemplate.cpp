#include "games/colors/find/FindColorTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "games/colors/find/FindColorContext.h"
#include "games/colors/panel/ChoiceColorTemplate.h"
#include "minigame/stages/StageKit.h"
#include "ui/screens/ScreenKit.h"

#include <stdexcept>

namespace mibble::games::colors {

namespace {

// A burst of confetti from above the middle of the scene, in world units.
engine::ParticleSettings Confetti(engine::Pictures& pictures)
{
    engine::ParticleSettings settings;
    settings.duration = 0.3;
    settings.bursts = {{0, 70}};
    settings.lifetime = {1.6f, 2.4f};
    settings.speed = {3, 7};
    settings.size = {0.12f, 0.26f};
    settings.rotation = {0, 360};
    settings.spin = {-240, 240};
    settings.direction = 90;
    settings.spread = 150;
    settings.gravity = {0, -6};
    settings.endSizeFactor = 0.7f;
    settings.endColorFactor = {1, 1, 1, 0};
    for (const char* name : {"confetti-dot", "confetti-strip", "confetti-curl"})
        settings.sprites.push_back(pictures.Load(std::string("art/particles/") + name));
    return settings;
}

template <typename TStage> minigame::IMiniGame& MakeStage(engine::Node& parent, engine::Container& container, const char* name)
{
    auto& screen = container.Resolve<ui::ScreenKit>({}, name);
    auto kit = minigame::StageKit::Resolve(container, name);
    auto& backgrounds = container.Resolve<IColorBackgroundManager>({}, name);
    auto& random = container.Resolve<engine::IRandom>({}, name);
    auto* canvas = parent.GetScene().Root().Find("Canvas");
    if (!canvas)
        throw std::logic_error(std::string(name) + " needs the scene's canvas for its answers");

    auto& node = parent.AddChild(name);
    auto& backgroundParent = node.AddChild("Background");
    auto& confettiNode = node.AddChild("Confetti");
    confettiNode.SetLocalPosition({0, 1.5f, 0});
    auto& confetti = confettiNode.Add<engine::ParticleSystem>(random, Confetti(screen.pictures));
    // Above every object of the scene.
    confetti.SetSortingOrder(1000);
    auto& panel = AddChoiceColorPanel(*canvas, container);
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
