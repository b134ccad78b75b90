// A button with two states; a mark shows while it is on.
#pragma once
#include "engine/ui/Callbacks.h"
#include "engine/ui/Selectable.h"

namespace mibble::engine {

class Toggle : public Selectable, public IPointerClick {
public:
    bool IsOn() const { return _on; }
    void SetOn(bool on, Notify notify = Notify::Yes);
    // A node shown exactly while the toggle is on.
    void SetMark(Node* mark);
    [[nodiscard]] Subscription OnChanged(std::function<void(bool)> callback) { return _changed.Add(std::move(callback)); }

    void OnPointerClick(const PointerData&) override;

private:
    void ShowMark();

    bool _on = false;
    Weak<Node> _mark;
    Callbacks<bool> _changed;
};

} // namespace mibble::engine
