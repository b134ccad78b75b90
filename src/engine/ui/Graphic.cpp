#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace mibble::engine {

Rect Graphic::LocalRect() const
{
    auto* rect = GetNode().Get<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

} // namespace mibble::engine
