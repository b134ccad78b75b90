// Insets of a rectangle that fills its parent; a rectangle anchored otherwise keeps its offsets.
#pragma once

namespace mibble::engine {
class RectTransform;
}

namespace mibble::utils {

// The names follow the layouts that use them: "vertical" tests the x anchors, "horizontal" the y anchors.
bool IsVerticalStretched(const engine::RectTransform& rect);
bool IsHorizontallyStretched(const engine::RectTransform& rect);

void SetLeftOffset(engine::RectTransform& rect, float left);
void SetRightOffset(engine::RectTransform& rect, float right);
void SetTopOffset(engine::RectTransform& rect, float top);
void SetBottomOffset(engine::RectTransform& rect, float bottom);

} // namespace mibble::utils
