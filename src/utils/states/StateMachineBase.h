// A machine over a fixed set of state instances, switched by naming a state's exact type: the old state exits,
// the new one enters, then the change callback runs. A switch from inside OnEntry runs to its end first.
#pragma once
#include "engine/di/Container.h"
#include "utils/states/IStateMachineBase.h"
#include "utils/states/StateBase.h"
#include "utils/types/TypeName.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace mibble::utils {

template <typename T> class StateMachineBase : public IStateMachineBase<T>, public engine::Disposable {
    static_assert(std::is_base_of_v<StateBase, T>);

public:
    using typename IStateMachineBase<T>::StateChanged;

    explicit StateMachineBase(engine::Container& container) : _diContainer(container) {}

    void AddState(std::shared_ptr<T> state)
    {
        if (std::find(_states.begin(), _states.end(), state) != _states.end())
            throw std::invalid_argument("State '" + ShortTypeName(typeid(*state)) + "' уже добавлено.");
        _states.push_back(std::move(state));
    }

    template <typename TState> void SetInitialState() { Enter(Find<TState>()); }

    template <typename TState> void SetState()
    {
        T& next = Find<TState>();
        // Every machine sets its initial state first; one that did not has nothing to exit.
        if (T* current = _currentState.Value())
            current->OnExit();
        Enter(next);
    }

    IObservableValue<T*>& CurrentState() override { return _currentState; }
    const StateChanged& OnStateChanged() const override { return _onStateChanged; }
    void OnStateChanged(StateChanged callback) override { _onStateChanged = std::move(callback); }

    // The owning container is going away: the current state exits.
    void LateDispose()
    {
        if (T* current = _currentState.Value())
            current->OnExit();
    }
    void Dispose() override { LateDispose(); }

protected:
    engine::Container& DiContainer() { return _diContainer; }

private:
    template <typename TState> T& Find()
    {
        auto it = std::find_if(_states.begin(), _states.end(), [](const auto& s) { return typeid(*s) == typeid(TState); });
        if (it == _states.end())
            throw std::invalid_argument("Состояние '" + ShortTypeName(typeid(TState)) + "' не найдено.");
        return **it;
    }

    void Enter(T& state)
    {
        _currentState.Set(&state);
        state.OnEntry();
        if (_onStateChanged)
            _onStateChanged(state);
    }

    std::vector<std::shared_ptr<T>> _states;
    engine::Container& _diContainer;
    ObservableValue<T*> _currentState{nullptr};
    StateChanged _onStateChanged;
};

} // namespace mibble::utils
