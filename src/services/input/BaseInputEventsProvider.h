// What every provider shares: the three handlers, and building the pointer record for them.
#pragma once
#include "services/input/IInputEventsProvider.h"

namespace mibble::services::input {

// Derived providers decide when something happened and call the Handle methods; this class wraps
// the values in a pointer record and passes it to the stored handler of that kind.
class BaseInputEventsProvider : public IInputEventsProvider {
public:
    void SetPointerDownEventHandler(PointerHandler handler) override { _pointerDownEventHandler = std::move(handler); }
    void SetPointerMoveEventHandler(PointerHandler handler) override { _pointerMoveEventHandler = std::move(handler); }
    void SetPointerUpEventHandler(PointerHandler handler) override { _pointerUpEventHandler = std::move(handler); }

protected:
    // The empty braces give a zero delta; a move is the one kind whose caller supplies it.
    void HandlePointerDown(glm::vec3 position, int id) const { Call(_pointerDownEventHandler, InputPointer(position, {}, id)); }
    void HandlePointerMove(glm::vec3 position, glm::vec3 delta, int id) const { Call(_pointerMoveEventHandler, InputPointer(position, delta, id)); }
    void HandlePointerUp(glm::vec3 position, int id) const { Call(_pointerUpEventHandler, InputPointer(position, {}, id)); }

private:
    static void Call(const PointerHandler& handler, const InputPointer& pointer)
    {
        // Calling an empty std::function throws std::bad_function_call, so an event that comes
        // before its handler is set is dropped here.
        if (handler)
            handler(pointer);
    }

    PointerHandler _pointerDownEventHandler;
    PointerHandler _pointerMoveEventHandler;
    PointerHandler _pointerUpEventHandler;
};

} // namespace mibble::services::input
