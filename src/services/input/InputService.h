// Feeds the pointer listeners from every bound provider, touch and mouse alike.
#pragma once
#include "services/input/IInputEventsProvider.h"
#include "services/input/IInputService.h"

#include <functional>
#include <vector>

namespace mibble::services::input {

// Adding a listener subscribes it to the signal type of its kind, and the handlers given to the
// providers fire those same types, so the bus does the routing.
class InputService final : public IInputService {
public:
    explicit InputService(std::vector<std::reference_wrapper<IInputEventsProvider>> providers);
    // The providers' handlers hold this object's address, which a copy would not share.
    InputService(const InputService&) = delete;
    InputService& operator=(const InputService&) = delete;

    engine::Subscription AddPointerDownListener(PointerListener listener) override { return Add<Kind::Down>(std::move(listener)); }
    engine::Subscription AddPointerMoveListener(PointerListener listener) override { return Add<Kind::Move>(std::move(listener)); }
    engine::Subscription AddPointerUpListener(PointerListener listener) override { return Add<Kind::Up>(std::move(listener)); }

private:
    enum class Kind { Down, Move, Up };
    // The kind is part of the type: with one plain struct, down, move and up would be the same
    // signal and each listener would hear all three.
    template <Kind> struct PointerSignal {
        InputPointer pointer;
    };

    template <Kind K> engine::Subscription Add(PointerListener listener)
    {
        return _listeners.Subscribe<PointerSignal<K>>([l = std::move(listener)](const PointerSignal<K>& s) { l(s.pointer); });
    }
    template <Kind K> PointerHandler Raise()
    {
        // Captures this, so the service must stay alive for as long as a provider may call the
        // handler.
        return [this](const InputPointer& pointer) { _listeners.Fire(PointerSignal<K>{pointer}); };
    }

    engine::SignalBus _listeners;
};

} // namespace mibble::services::input
