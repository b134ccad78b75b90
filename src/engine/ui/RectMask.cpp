/*
 * Pushes the screen bounds of the node's rectangle as a clip on entering and pops it on leaving,
 * so the two calls must pair up.
 */
#include "engine/ui/RectMask.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace mibble::engine {

Rect RectMask::MaskRect() const
{
    auto* rect = GetNode().Get<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

void RectMask::Enter(Painter& painter, const glm::mat4& toPixels)
{
    Rect r = MaskRect();
    painter.PushClip(Painter::Bounds(toPixels, r.min, r.Max()));
}

void RectMask::Leave(Painter& painter) { painter.PopClip(); }

} // namespace mibble::engine
