/*
 * Each setter rewrites one component of the two offset corners and passes the other three back as
 * they were, so the edges can be set in any order.
 */
#include "utils/misc/RectOffsets.h"

#include "engine/ui/RectTransform.h"

namespace mibble::utils {

namespace {
// Both axes must be stretched even to set a single edge, so the crossed names of the two tests
// make no difference here.
bool Stretched(const engine::RectTransform& rect) { return IsVerticalStretched(rect) && IsHorizontallyStretched(rect); }
} // namespace

bool IsVerticalStretched(const engine::RectTransform& rect) { return rect.AnchorMin().x == 0 && rect.AnchorMax().x == 1; }

bool IsHorizontallyStretched(const engine::RectTransform& rect) { return rect.AnchorMin().y == 0 && rect.AnchorMax().y == 1; }

void SetLeftOffset(engine::RectTransform& rect, float left)
{
    if (Stretched(rect))
        rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax());
}

void SetRightOffset(engine::RectTransform& rect, float right)
{
    // A positive inset pulls the edge inwards, so a right inset of 10 is stored as -10; the top is
    // negated likewise, left and bottom are not.
    if (Stretched(rect))
        rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y});
}

void SetTopOffset(engine::RectTransform& rect, float top)
{
    if (Stretched(rect))
        rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top});
}

void SetBottomOffset(engine::RectTransform& rect, float bottom)
{
    if (Stretched(rect))
        rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

} // namespace mibble::utils
