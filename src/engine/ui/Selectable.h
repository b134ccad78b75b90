// What a child presses: it answers in the same frame with a pressed tint, and only while it and every group above
// it are interactable.
#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

#include <cstdint>

namespace mibble::engine {

struct Tints {
    Color normal{1, 1, 1, 1};
    Color pressed{0.82f, 0.82f, 0.82f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class Interactable { Yes, No };

class Selectable : public Component, public IPointerPress {
public:
    // The graphic whose colour, tinted, shows the state; its colour now is the one tinted. None leaves every
    // picture as it is.
    void SetTarget(Graphic* target);
    bool IsInteractable() const;
    void SetInteractable(Interactable interactable) { _interactable = interactable, Refresh(); }
    bool Pressed() const { return _pressed; }

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { _pressed = false, Refresh(); }
    // A group above may have changed.
    void Update(double) override;
    void Refresh();

private:
    Weak<Graphic> _target;
    Color _base;
    Tints _tints;
    Interactable _interactable = Interactable::Yes;
    bool _pressed = false;
    std::uint64_t _groupsSeen = 0;
};

} // namespace mibble::engine
