/*
 * Turns drags, mouse wheel rolls and taps into whole steps through a list of texts. Input goes
 * through Step to Select, which wraps or clamps the index, redraws the three labels and tells
 * listeners if the index changed. SetValues swaps the list and redraws without telling listeners,
 * even if the index had to move.
 */
#include "onboarding/widgets/PickerWheel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace mibble::onboarding {

PickerWheel::PickerWheel(std::array<engine::Label*, 3> labels, Wrap wrap)
    : _labels(labels)
    , _wrap(wrap)
{
}

void PickerWheel::SetValues(std::vector<std::string> values)
{
    _values = std::move(values);
    // The inner max keeps the upper bound at 0 for an empty list. With index 30 and a new list of
    // 28 values, the choice becomes 27.
    _selected = std::clamp(_selected, 0, std::max(Count() - 1, 0));
    Show();
}

void PickerWheel::Select(int index)
{
    if (_values.empty())
        return;
    index = _wrap == Wrap::Yes ? Wrapped(index) : std::clamp(index, 0, Count() - 1);
    if (index == _selected)
        return Show();
    _selected = index;
    Show();
    _changed.Raise(_selected);
}

void PickerWheel::Step(int steps) { Select(_selected + steps); }

// A C++ remainder keeps the sign, hence the added Count(): -1 of 24 becomes -1 + 24 = 23. The list
// must not be empty.
int PickerWheel::Wrapped(int index) const { return ((index % Count()) + Count()) % Count(); }

void PickerWheel::Show()
{
    for (int row = 0; row < 3; ++row) {
        int index = _selected + row - 1;
        // Beyond either end of a wheel that does not wrap, the row is blank. The empty test also
        // keeps Wrapped from dividing by zero.
        bool inside = !_values.empty() && (_wrap == Wrap::Yes || (index >= 0 && index < Count()));
        _labels.at(static_cast<std::size_t>(row))->SetText(inside ? _values.at(static_cast<std::size_t>(Wrapped(index))) : "");
    }
}

bool PickerWheel::AcceptsDrag(glm::vec2 pixelsMoved) const { return std::abs(pixelsMoved.y) >= std::abs(pixelsMoved.x); }

void PickerWheel::OnBeginDrag(const engine::PointerData&) { _dragStart = 0; }

void PickerWheel::OnDrag(const engine::PointerData& pointer)
{
    // Dragging up brings the next value into the middle, as a real wheel turns.
    float moved = pointer.LocalDragDelta(GetNode()).y - _dragStart;
    // The cast drops the fraction, and the rest stays for the next move: 130 gives 2 steps, marks
    // 112 as used and leaves 18. Travel is used up even when the wheel is stopped at an end, so
    // turning back there takes only one step of movement.
    int steps = static_cast<int>(moved / kStep);
    if (steps != 0) {
        _dragStart += static_cast<float>(steps) * kStep;
        Step(steps);
    }
}

void PickerWheel::OnScroll(const engine::PointerData& pointer)
{
    // Rolling away from the user goes back, as lists scroll.
    int steps = static_cast<int>(std::lround(-pointer.scroll.y));
    // A roll too small to round to a step still moves by one: 0.3 gives -1.
    if (steps == 0)
        steps = pointer.scroll.y > 0 ? -1 : 1;
    Step(steps);
}

void PickerWheel::OnPointerClick(const engine::PointerData& pointer)
{
    float y = pointer.LocalPosition(GetNode()).y;
    if (y > kStep / 2)
        Step(-1);
    else if (y < -kStep / 2)
        Step(1);
}

} // namespace mibble::onboarding
