// The app-wide pointer streams that touch-driven stages listen to: down, move and up, once a frame.
#pragma once
#include "engine/di/SignalBus.h"
#include "services/input/InputPointer.h"

#include <functional>

namespace mibble::services::input {

using PointerListener = std::function<void(const InputPointer&)>;

// Listeners are called in the order added; one added twice is called twice. A listener stays until its
// subscription is cancelled or dies.
class IInputService {
public:
    virtual ~IInputService() = default;
    [[nodiscard]] virtual engine::Subscription AddPointerDownListener(PointerListener listener) = 0;
    [[nodiscard]] virtual engine::Subscription AddPointerMoveListener(PointerListener listener) = 0;
    [[nodiscard]] virtual engine::Subscription AddPointerUpListener(PointerListener listener) = 0;
};

} // namespace mibble::services::input
