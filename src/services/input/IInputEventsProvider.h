// Where raw pointer events come from, once a frame after the ordinary updates. Each kind has one handler.
#pragma once
#include "services/input/InputPointer.h"

#include <functional>

namespace mibble::services::input {

using PointerHandler = std::function<void(const InputPointer&)>;

class IInputEventsProvider {
public:
    virtual ~IInputEventsProvider() = default;
    // Each replaces the handler of its kind.
    virtual void SetPointerDownEventHandler(PointerHandler handler) = 0;
    virtual void SetPointerMoveEventHandler(PointerHandler handler) = 0;
    virtual void SetPointerUpEventHandler(PointerHandler handler) = 0;
};

} // namespace mibble::services::input
