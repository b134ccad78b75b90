// What users of a state machine see: its current state, its change callback and switching by state type.
#pragma once
#include "utils/observable_values/ObservableValue.h"

#include <functional>

namespace mibble::utils {

template <typename T> class IStateMachineBase {
public:
    using StateChanged = std::function<void(T&)>;
    virtual ~IStateMachineBase() = default;
    virtual const StateChanged& OnStateChanged() const = 0;
    virtual void OnStateChanged(StateChanged callback) = 0;
    // Observers hear each change of state, but not a switch to the state that is already current.
    virtual IObservableValue<T*>& CurrentState() = 0;
};

} // namespace mibble::utils
