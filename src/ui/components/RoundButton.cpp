/*
 * Builds a pressable disc from two nodes: the outer one carries the disc's picture, the button and
 * its punch, and a child carries the icon, so the icon scales along with the disc. The returned
 * button sits on the outer node.
 */
#include "ui/components/RoundButton.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "ui/components/AnimateButton.h"

namespace mibble::ui::components {

namespace {
// The disc's picture is 112x118 with its shadow below; the icon sits on the disc's centre.
constexpr glm::vec2 kDiscAspect{112, 118};
constexpr float kIconShare = 0.55f;
} // namespace

engine::Button& AddRoundButton(engine::Node& parent, std::string name, engine::Pictures& pictures, engine::TweenRunner& tweens,
                               const std::string& icon, float diameter)
{
    auto& rect = parent.AddChild(std::move(name)).Add<engine::RectTransform>();
    // One factor for both sides keeps the picture's shape: a diameter of 56 gives 56x59.
    rect.SetSizeDelta(kDiscAspect * (diameter / kDiscAspect.x));
    auto& disc = rect.GetNode().Add<engine::Picture>();
    disc.SetSprite(pictures.Load("art/ui/button-round", 2));
    disc.SetRaycastPadding(diameter * 0.15f);
    auto& button = rect.GetNode().Add<engine::Button>();
    button.SetTarget(&disc);
    // Comes after the button, which AnimateButton looks up on its own node when enabled.
    rect.GetNode().Add<AnimateButton>(tweens, glm::vec2(0.12f, 0.12f));
    auto& glyph = rect.GetNode().AddChild("Icon").Add<engine::RectTransform>();
    glyph.SetAnchoredPosition({0, diameter * 3 / kDiscAspect.y});
    glyph.SetSizeDelta(glm::vec2(diameter * kIconShare));
    auto& picture = glyph.GetNode().Add<engine::Picture>();
    picture.SetSprite(pictures.Load("art/ui/" + icon, 2));
    // Leaves touches over the icon to the disc beneath it.
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return button;
}

} // namespace mibble::ui::components
