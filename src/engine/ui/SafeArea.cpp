#include "engine/ui/SafeArea.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace mibble::engine {

void SafeArea::FitSelf(const Rect& parent)
{
    auto* canvas = GetNode().GetInParent<Canvas>();
    auto* rect = GetNode().Get<RectTransform>();
    if (!canvas || !rect || parent.size.x <= 0 || parent.size.y <= 0)
        return;
    const ScreenInsets& insets = canvas->SafeInsets();
    float s = canvas->ScaleFactor();
    // Anchors, not offsets, so the area follows the parent's size until the next pass.
    glm::vec2 min = glm::vec2(insets.left, insets.bottom) / s / parent.size;
    glm::vec2 max = glm::vec2(1) - glm::vec2(insets.right, insets.top) / s / parent.size;
    rect->SetAnchors(min, max);
    rect->SetOffsets({0, 0}, {0, 0});
}

} // namespace mibble::engine
