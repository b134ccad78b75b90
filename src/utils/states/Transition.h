// A guarded transition between two state types; no condition means always allowed.
#pragma once
#include <functional>
#include <typeindex>

namespace mibble::utils {

template <typename TState> class Transition {
public:
    Transition(std::type_index from, std::type_index to, std::function<bool()> condition = {})
        : _from(from), _to(to), _condition(std::move(condition))
    {
    }
    std::type_index From() const { return _from; }
    std::type_index To() const { return _to; }
    const std::function<bool()>& Condition() const { return _condition; }
    bool CanTransition() const { return !_condition || _condition(); }

private:
    std::type_index _from;
    std::type_index _to;
    std::function<bool()> _condition;
};

} // namespace mibble::utils
