/*
 * Repeats the scroll's reordering on the row: a first swap sends the row's first child to the end,
 * a last swap brings a child to the front. Both then realign the row with the scroll's content.
 */
#include "ui/components/widgets/BoundInfinityScrollRectPanel.h"

#include "ui/components/widgets/SnappingScroll.h"

#include "engine/scene/Node.h"

namespace mibble::ui::components {

void BoundInfinityScrollRectPanel::Start()
{
    _swapFirst = _scroll->OnSwapFirst().AddListener([this](engine::Node*) {
        engine::Node& row = _content->GetNode();
        if (row.ChildCount() > 0)
            row.Child(0).SetAsLastSibling();
        Align();
    });
    _swapLast = _scroll->OnSwapLast().AddListener([this](engine::Node*) {
        engine::Node& row = _content->GetNode();
        // Counted on the scroll, not the row: with 5 items there and 7 here, child 4 moves to the
        // front.
        std::size_t last = _scroll->Content() ? _scroll->Content()->GetNode().ChildCount() - 1 : 0;
        if (last < row.ChildCount())
            row.Child(last).SetSiblingIndex(0);
        Align();
    });
}

void BoundInfinityScrollRectPanel::Align()
{
    if (_content && _scroll && _scroll->Content())
        _content->GetNode().SetWorldPosition(_scroll->Content()->GetNode().WorldPosition());
}

} // namespace mibble::ui::components
