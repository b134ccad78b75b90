// A pressable picture that reports a click.
#pragma once
#include "engine/ui/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace mibble::engine {

class Button : public Selectable, public IPointerClick {
public:
    // The callback lasts as long as the returned subscription, so the caller has to keep it.
    [[nodiscard]] Subscription OnClick(std::function<void()> callback) { return _clicked.Add(std::move(callback)); }
    void OnPointerClick(const PointerData&) override
    {
        // Asked at the click itself, since the button may be switched off during the press.
        if (IsInteractable())
            _clicked.Raise();
    }

private:
    Callbacks<> _clicked;
};

} // namespace mibble::engine
