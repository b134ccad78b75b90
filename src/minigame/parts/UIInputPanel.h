// Relays the pointer events of a screen area, with a hold event raised once a frame while the pointer is down.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "utils/events/Event.h"

namespace mibble::minigame {

// Turns the engine's press and drag callbacks into events that other code subscribes to. Five of
// them go through Relay, which also stores the pointer data; the sixth, hold, comes from
// LateUpdate and reuses what was stored.
class UIInputPanel final : public engine::Component, public engine::IPointerPress, public engine::IDragHandler {
public:
    using Listener = std::function<void(const engine::PointerData&)>;

    // Each listener stays until its subscription ends.
    [[nodiscard]] engine::Subscription AddOnPointerDownListener(Listener listener) { return _onPointerDown.AddListener(std::move(listener)); }
    [[nodiscard]] engine::Subscription AddOnPointerUpListener(Listener listener) { return _onPointerUp.AddListener(std::move(listener)); }
    [[nodiscard]] engine::Subscription AddOnBeginDragListener(Listener listener) { return _onBeginDrag.AddListener(std::move(listener)); }
    [[nodiscard]] engine::Subscription AddOnDragListener(Listener listener) { return _onDrag.AddListener(std::move(listener)); }
    // Fed by OnEndDrag with no check of what lies under the pointer, so the listener decides
    // whether the drop counts.
    [[nodiscard]] engine::Subscription AddOnDropListener(Listener listener) { return _onDrop.AddListener(std::move(listener)); }
    // The data is that of the last relayed event, so a resting pointer repeats the same data frame
    // after frame.
    [[nodiscard]] engine::Subscription AddOnHoldListener(Listener listener) { return _onHold.AddListener(std::move(listener)); }

    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;
    void OnBeginDrag(const engine::PointerData& pointer) override { Relay(_onBeginDrag, pointer); }
    void OnDrag(const engine::PointerData& pointer) override { Relay(_onDrag, pointer); }
    void OnEndDrag(const engine::PointerData& pointer) override { Relay(_onDrop, pointer); }

protected:
    void LateUpdate(double deltaSeconds) override;

private:
    void Relay(utils::InvokableEvent<engine::PointerData>& event, const engine::PointerData& pointer);

    utils::InvokableEvent<engine::PointerData> _onPointerDown, _onPointerUp, _onBeginDrag, _onDrag, _onDrop, _onHold;
    bool _isPointerDown = false;
    // Read only while _isPointerDown is set. OnPointerDown sets that flag and stores the data in
    // one go, so a hold does not see the initial empty value.
    engine::PointerData _lastPointerEventData;
};

} // namespace mibble::minigame
