// One column of a picker: the chosen value in the middle with its neighbours above and below. A finger drags it
// a step at a time, the mouse wheel rolls it, and a tap above or below the middle moves it by one.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/ui/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mibble::engine {
class Label;
}

namespace mibble::onboarding {

enum class Wrap { No, Yes };

class PickerWheel : public engine::Component, public engine::IDragHandler, public engine::IScrollHandler, public engine::IPointerClick {
public:
    static constexpr float kStep = 56;

    // `labels` are the row above, the middle row and the row below.
    PickerWheel(std::array<engine::Label*, 3> labels, Wrap wrap);

    // Keeps the chosen index where it can, else the nearest one.
    void SetValues(std::vector<std::string> values);
    void Select(int index);
    int Selected() const { return _selected; }
    int Count() const { return static_cast<int>(_values.size()); }
    // Moves by `steps`, wrapping or stopping at the ends.
    void Step(int steps);

    [[nodiscard]] engine::Subscription OnChanged(std::function<void(int)> listener) { return _changed.Add(std::move(listener)); }

    void OnBeginDrag(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;
    void OnEndDrag(const engine::PointerData&) override {}
    void OnScroll(const engine::PointerData& pointer) override;
    void OnPointerClick(const engine::PointerData& pointer) override;
    bool AcceptsDrag(glm::vec2 pixelsMoved) const override;

private:
    void Show();
    int Wrapped(int index) const;

    std::array<engine::Label*, 3> _labels;
    Wrap _wrap;
    std::vector<std::string> _values;
    int _selected = 0;
    float _dragStart = 0;
    engine::Callbacks<int> _changed;
};

} // namespace mibble::onboarding
