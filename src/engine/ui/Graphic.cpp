/*
 * Takes a graphic's rectangle from the RectTransform on its own node and hands it on as two
 * corners.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"

namespace mibble::engine {

Rect Graphic::Area() const
{
    auto* rect = GetNode().Get<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}

std::optional<std::pair<glm::vec2, glm::vec2>> Graphic::LocalRect() const
{
    Rect area = Area();
    return std::pair{area.min, area.Max()};
}

} // namespace mibble::engine
