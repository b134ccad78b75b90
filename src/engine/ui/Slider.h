// A value between two ends, set by pressing or dragging along a track from left to right.
#pragma once
#include "engine/ui/Callbacks.h"
#include "engine/ui/Selectable.h"

#include <cmath>

namespace mibble::engine {

class RectTransform;

enum class SliderSteps { Continuous, WholeNumbers };

class Slider : public Selectable, public IDragHandler {
public:
    void SetRange(float min, float max, SliderSteps steps = SliderSteps::Continuous);
    float Value() const { return _value; }
    void SetValue(float value, Notify notify = Notify::Yes);
    // The fill grows from the left to the value; the handle stands at the value. Both are anchored in the track.
    void SetFill(RectTransform* fill) { _fill = fill, Place(); }
    void SetHandle(RectTransform* handle) { _handle = handle, Place(); }
    [[nodiscard]] Subscription OnChanged(std::function<void(float)> callback) { return _changed.Add(std::move(callback)); }

    void OnPointerDown(const PointerData& pointer) override;
    // Mostly sideways: a vertical drag belongs to the list around it.
    bool AcceptsDrag(glm::vec2 moved) const override { return std::abs(moved.x) >= std::abs(moved.y); }
    void OnBeginDrag(const PointerData& pointer) override { SetFromPointer(pointer); }
    void OnDrag(const PointerData& pointer) override { SetFromPointer(pointer); }
    void OnEndDrag(const PointerData&) override {}

private:
    float Fraction() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }
    void SetFromPointer(const PointerData& pointer);
    void Place();

    float _min = 0, _max = 1, _value = 0;
    SliderSteps _steps = SliderSteps::Continuous;
    Weak<RectTransform> _fill, _handle;
    Callbacks<float> _changed;
};

} // namespace mibble::engine
