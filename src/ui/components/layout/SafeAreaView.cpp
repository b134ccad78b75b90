/*
 * Turns the canvas's insets into anchors, so the rectangle covers the clear part of the screen as
 * shares of its size. The constructor folds both side lists into two scalers, Awake finds the
 * canvas and the rectangle, and ApplySafeArea sets new anchors only when the area differs from the
 * last one applied.
 */
#include "ui/components/layout/SafeAreaView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <stdexcept>

namespace mibble::ui::components {

SafeAreaView::SafeAreaView(std::vector<Side> ignoredSides, std::vector<SideSizeMultiplier> sideSizeMultipliers)
    : _ignoredSides(std::move(ignoredSides)), _sideSizeMultipliers(std::move(sideSizeMultipliers))
{
    std::array<float, 4> multipliers{1, 1, 1, 1};
    for (const auto& entry : _sideSizeMultipliers)
        multipliers[std::size_t(entry.side)] = entry.multiplier;
    // Runs after the multipliers, so an ignored side ends at 0 even when it has a multiplier too.
    for (Side side : _ignoredSides)
        multipliers[std::size_t(side)] = 0;
    _minScaler = {multipliers[std::size_t(Side::Left)], multipliers[std::size_t(Side::Bottom)]};
    _maxScaler = {multipliers[std::size_t(Side::Right)], multipliers[std::size_t(Side::Top)]};
}

void SafeAreaView::Awake()
{
    _canvas = GetNode().GetInParent<engine::Canvas>();
    _targetArea = GetNode().Get<engine::RectTransform>();
    if (!_canvas || !_targetArea)
        throw std::logic_error("a safe area view needs a rectangle under a canvas: " + GetNode().Name());
}

void SafeAreaView::ApplySafeArea()
{
    engine::Canvas* canvas = _canvas.Get();
    engine::RectTransform* target = _targetArea.Get();
    if (!canvas || !target)
        return;
    engine::Size screen = canvas->ScreenSize();
    // A zero size would be divided by below; the last area stays as it was, so a later update
    // tries again.
    if (screen.width <= 0 || screen.height <= 0)
        return;
    glm::vec2 size{float(screen.width), float(screen.height)};
    engine::ScreenInsets insets = canvas->SafeInsets();
    Area area{{insets.left, insets.bottom}, {size.x - insets.right, size.y - insets.top}};
    if (area == _lastSafeArea)
        return;
    // Every side scales its own inset, so an ignored right or top side lies on the border like the other two.
    glm::vec2 min = area.min * _minScaler / size;
    // With a height of 2000, a top inset of 100 and a multiplier of 0.5, the upper anchor is (2000
    // - 50) / 2000 = 0.975.
    glm::vec2 max = (size - (size - area.max) * _maxScaler) / size;
    target->SetAnchors(min, max);
    target->SetOffsets({0, 0}, {0, 0});
    _lastSafeArea = area;
}

} // namespace mibble::ui::components
