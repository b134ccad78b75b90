/*
 * Builds the number lesson below the given parent and returns its context. The tracing card and
 * the counting board go under the lesson's root, while the next button goes onto the scene's
 * canvas. The context is added last, since it takes references to all three and drives them from
 * then on.
 */
#include "games/numbers/lesson/LearnNumberTemplate.h"

#include "engine/ports/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "games/numbers/counting/CountNumberTemplate.h"
#include "games/numbers/lesson/LearnNumberContext.h"
#include "games/tracing/part/DrawLetterPartTemplate.h"
#include "services/scenes/TabletDetector.h"
#include "ui/components/RoundButton.h"
#include "ui/components/layout/ScreenAnchor.h"
#include "ui/theme/Theme.h"

namespace mibble::games::numbers {

namespace {
constexpr float kNextDiameter = 150;
// The card stands right of the middle, leaving Mibble the left.
constexpr float kTracingShare = 0.12f;
constexpr glm::vec3 kTracingOffset{1.0f, -0.15f, 0};
} // namespace

minigame::IMiniGame& LearnNumberTemplate(engine::Node& parent, engine::Container& container)
{
    constexpr const char* asker = "LearnNumberContext";
    auto& kit = container.Resolve<ui::ScreenKit>({}, asker);
    auto& tweens = container.Resolve<engine::TweenRunner>({}, asker);
    auto& random = container.Resolve<engine::IRandom>({}, asker);
    engine::Node& root = parent.AddChild("LearnNumberContext");

    // The card gets a node of its own for the anchor to place, so the root's position is left
    // alone.
    engine::Node& tracingSpot = root.AddChild("Tracing");
    tracingSpot.Add<ui::components::ScreenAnchor>(kit.display, kit.camera, glm::vec2(kTracingShare, 0), kTracingOffset);
    bool isTablet = services::scenes::TabletDetector(&kit.display).IsTablet();
    auto& tracing = tracing::BuildDrawLetterPart(tracingSpot, kit, tweens, random, isTablet);
    auto& counting = AddCountNumberPart(root, container, kit);

    // Over the world, right and clear of where wrists rest.
    engine::Node* canvas = parent.GetScene().Root().Find("Canvas");
    // The canvas is looked up by name from the scene's root; a scene without it stops here with a
    // clear message.
    if (!canvas)
        throw std::logic_error("The number lesson needs the scene's canvas for its next button");
    auto& next = ui::components::AddRoundButton(*canvas, "NextButton", kit.pictures, tweens, "icon-next", kNextDiameter);
    auto& rect = *next.GetNode().Get<engine::RectTransform>();
    // Anchor and pivot are both the bottom right corner, so the offset counts from there: 48 to
    // the left, and the bottom margin plus 40 up.
    rect.SetAnchors({1, 0});
    rect.SetPivot({1, 0});
    rect.SetAnchoredPosition({-48, ui::theme::sizes::BottomMargin + 40});
    // Stays hidden until Launch shows it after the counting; NextButtonHandler also ignores a
    // press while it is inactive.
    next.GetNode().SetActive(false);
    // Under the home button, the pause screen and the transition, which must cover it.
    next.GetNode().SetSiblingIndex(0);

    // The context also takes over the button's end: it destroys it in OnDestroy.
    return root.Add<LearnNumberContext>(minigame::StageKit::Resolve(container, asker),
        LearnNumberContext::Services{container.Resolve<services::input::IInputService>({}, asker),
            container.Resolve<services::saving::ISavingService>({}, asker),
            container.Resolve<content::IAssetProvider>({}, asker), container.Resolve<NumberMiniGameManager>({}, asker),
            container.Resolve<minigame::MibbleAnimationView>("NumberMiniGame", asker), kit.camera},
        LearnNumberContext::Parts{tracing, counting, next});
}

} // namespace mibble::games::numbers
