/*
 * Turns a press or drag on the track into a value, then places the fill and handle by anchors at
 * the value's fraction of the range. Pointer input, range changes and direct calls all go through
 * SetValue, which clamps, rounds and raises the change.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

void Slider::SetRange(float min, float max, SliderSteps steps)
{
    _min = min, _max = max, _steps = steps;
    SetValue(_value, Notify::No);
}

void Slider::SetValue(float value, Notify notify)
{
    value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    if (_steps == SliderSteps::WholeNumbers)
        value = std::round(value);
    // The range may have moved under an unchanged value: 5 stands at 0.5 in 0 to 10, but at 0.25
    // in 0 to 20.
    if (value == _value)
        return Place();
    _value = value;
    Place();
    if (notify == Notify::Yes)
        _changed.Raise(_value);
}

void Slider::OnPointerDown(const PointerData& pointer)
{
    Selectable::OnPointerDown(pointer);
    if (IsInteractable())
        SetFromPointer(pointer);
}

void Slider::SetFromPointer(const PointerData& pointer)
{
    auto* track = GetNode().Get<RectTransform>();
    if (!track || !IsInteractable())
        return;
    Rect rect = track->LocalRect();
    if (rect.size.x <= 0)
        return;
    // In a range of 10 to 20, a quarter along gives 12.5, or 13 in whole steps.
    float t = std::clamp((pointer.LocalPosition(GetNode()).x - rect.min.x) / rect.size.x, 0.0f, 1.0f);
    SetValue(_min + (_max - _min) * t);
}

void Slider::Place()
{
    float t = Fraction();
    if (RectTransform* fill = _fill.Get())
        fill->SetAnchors({0, 0}, {t, 1});
    if (RectTransform* handle = _handle.Get())
        handle->SetAnchors({t, 0}, {t, 1});
}

} // namespace mibble::engine
