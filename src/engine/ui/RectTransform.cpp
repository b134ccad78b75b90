#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"

namespace mibble::engine {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    _anchorMin = min, _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(glm::vec2 pivot)
{
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position)
{
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(glm::vec2 delta)
{
    _sizeDelta = delta;
    Refresh();
}

void RectTransform::Stretch(glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    _anchorMin = {0, 0}, _anchorMax = {1, 1};
    SetOffsets(offsetMin, offsetMax);
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    _sizeDelta = offsetMax - offsetMin;
    _anchoredPosition = offsetMin + _sizeDelta * _pivot;
    Refresh();
}

void RectTransform::SetSize(glm::vec2 size)
{
    _sizeDelta = size - (_anchorMax - _anchorMin) * _parent.size;
    Refresh();
}

void RectTransform::Fit(const Rect& parent)
{
    _parent = parent;
    Refresh();
}

// Recomputed at once, so that what reads the rectangle between layout passes sees where it will be drawn.
void RectTransform::Refresh()
{
    glm::vec2 size = (_anchorMax - _anchorMin) * _parent.size + _sizeDelta;
    if (size != _size) {
        _size = size;
        MarkChanged();
    }
    glm::vec2 anchor = _parent.min + (_anchorMin + (_anchorMax - _anchorMin) * _pivot) * _parent.size;
    glm::vec2 position = anchor + _anchoredPosition;
    Node& node = GetNode();
    node.SetLocalPosition({position, node.LocalPosition().z});
}

} // namespace mibble::engine
