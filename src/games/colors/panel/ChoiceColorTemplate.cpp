/*
 * Builds the answer panel and, on demand, its buttons out of plain nodes and pictures.
 * AddChoiceColorPanel resolves the services once and hands the panel a factory, which the panel
 * calls whenever a question needs more buttons than it has; AddButton then makes one complete
 * button under the panel.
 */
#include "games/colors/panel/ChoiceColorTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/colors/panel/ChoiceColorButton.h"
#include "games/colors/panel/ChoiceColorPanel.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseManager.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::games::colors {

namespace {
constexpr float kButtonSize = 150;
// The white rim around the swatch, and the extra reach of a small finger beyond the picture.
constexpr float kRim = 14;
// The reach makes a 150 button answer over 150 + 2 * 18 = 186 units, still less than the panel's
// step of 198, so neighbours at full size do not overlap.
constexpr float kReach = 18;
// Three buttons with two gaps of 48 take 546 of the 900 units.
constexpr glm::vec2 kPanelSize{900, kButtonSize};

ChoiceColorButton& AddButton(engine::Node& panel, const ui::ScreenKit& kit, engine::TweenRunner& tweens,
                             services::pause::IPauseManager& pauseManager, engine::Color color)
{
    auto& rect = ui::AddRect(panel, "ChoiceColorButton", {0.5f, 0.5f}, {0, 0}, {kButtonSize, kButtonSize});
    auto& node = rect.GetNode();
    auto& plate = node.Add<engine::Picture>();
    plate.SetSprite(kit.pictures.Load("art/ui/button-round"));
    plate.SetAspect(engine::AspectMode::Preserve);
    plate.SetRaycastPadding(kReach);
    auto& swatchRect = ui::AddFill(node, "Swatch");
    // The inset leaves a swatch of 150 - 2 * 14 = 122 units, with the plate showing around it as
    // the rim.
    swatchRect.Stretch(glm::vec2(kRim), glm::vec2(-kRim));
    auto& swatch = swatchRect.GetNode().Add<engine::Picture>();
    swatch.SetSprite(kit.pictures.Load("art/ui/swatch"));
    // The swatch and its shine let touches through, so the plate below, with its wider reach, is
    // what gets hit.
    swatch.SetRaycastTarget(engine::RaycastTarget::No);
    auto& shine = ui::AddFill(swatchRect.GetNode(), "Shine").GetNode().Add<engine::Picture>();
    shine.SetSprite(kit.pictures.Load("art/ui/swatch-shine"));
    shine.SetRaycastTarget(engine::RaycastTarget::No);
    node.Add<engine::Button>();
    return node.Add<ChoiceColorButton>(tweens, pauseManager, swatch, color);
}

} // namespace

ChoiceColorPanel& AddChoiceColorPanel(engine::Node& canvas, engine::Container& container)
{
    constexpr const char* kName = "ChoiceColorPanel";
    auto& kit = container.Resolve<ui::ScreenKit>({}, kName);
    auto& tweens = container.Resolve<engine::TweenRunner>({}, kName);
    auto& pauseManager = container.Resolve<services::pause::IPauseManager>({}, kName);
    auto& audio = container.Resolve<services::audio::IAudioService>({}, kName);
    // Anchored to the middle of the canvas's bottom edge, which is what the panel's hidden and
    // shown heights are measured from.
    auto& rect = ui::AddRect(canvas, kName, {0.5f, 0}, {0, 0}, kPanelSize);
    return rect.GetNode().Add<ChoiceColorPanel>(
        ChoiceColorPanel::Services{pauseManager, audio, tweens, kit.display}, rect,
        [&kit, &tweens, &pauseManager](engine::Node& panel, engine::Color color) -> ChoiceColorButton& {
            return AddButton(panel, kit, tweens, pauseManager, color);
        });
}

} // namespace mibble::games::colors
