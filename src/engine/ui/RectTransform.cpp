#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"

namespace mibble::engine {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return Refresh();
    _anchorMin = min, _anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(glm::vec2 pivot)
{
    if (pivot == _pivot)
        return Refresh();
    _pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position)
{
    if (position == _anchoredPosition)
        return Refresh();
    _anchoredPosition = position;
    Changed();
}

void RectTransform::SetSizeDelta(glm::vec2 delta)
{
    if (delta == _sizeDelta)
        return Refresh();
    _sizeDelta = delta;
    Changed();
}

void RectTransform::Stretch(glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(offsetMin, offsetMax);
}

void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    glm::vec2 delta = offsetMax - offsetMin;
    glm::vec2 position = offsetMin + delta * _pivot;
    if (delta == _sizeDelta && position == _anchoredPosition)
        return Refresh();
    _sizeDelta = delta;
    _anchoredPosition = position;
    Changed();
}

void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - (_anchorMax - _anchorMin) * _parent.size); }

void RectTransform::Fit(const Rect& parent)
{
    // A new parent rectangle is a change too: what was fitted against the old one is fitted again next pass.
    if (parent == _parent)
        return Refresh();
    _parent = parent;
    Changed();
}

void RectTransform::Changed()
{
    GetNode().DirtyLayout();
    Refresh();
}

// Recomputed at once, so that what reads the rectangle between layout passes sees where it will be drawn.
void RectTransform::Refresh()
{
    glm::vec2 size = (_anchorMax - _anchorMin) * _parent.size + _sizeDelta;
    if (size != _size) {
        _size = size;
        MarkLayoutChanged();
    }
    glm::vec2 anchor = _parent.min + (_anchorMin + (_anchorMax - _anchorMin) * _pivot) * _parent.size;
    glm::vec2 position = anchor + _anchoredPosition;
    Node& node = GetNode();
    node.SetLocalPosition({position, node.LocalPosition().z});
}

} // namespace mibble::engine
