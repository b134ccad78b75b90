// The base of every state: entered when it becomes current, exited when it stops being current.
#pragma once

namespace mibble::utils {

class StateBase {
public:
    virtual ~StateBase() = default;
    virtual void OnEntry() {}
    virtual void OnExit() {}
};

} // namespace mibble::utils
