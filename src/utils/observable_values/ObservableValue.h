// A value holder that tells its listeners the new and the old value whenever the value changes.
#pragma once
#include "utils/events/ListenerList.h"

#include <functional>
#include <utility>

namespace mibble::utils {

template <typename T> using ValueChangeListener = std::function<void(const T& newValue, const T& oldValue)>;

template <typename T> class IObservableValue {
public:
    virtual ~IObservableValue() = default;
    virtual const T& Value() const = 0;
    // The listener is called until the subscription dies.
    [[nodiscard]] virtual engine::Subscription AddOnChangeListener(ValueChangeListener<T> listener) = 0;
};

template <typename T> class ISettableObservableValue : public IObservableValue<T> {
public:
    virtual void Set(T newValue) = 0;
};

template <typename T> class ObservableValue : public ISettableObservableValue<T> {
public:
    // The initial value is nobody's change: listeners hear only later ones.
    explicit ObservableValue(T initialValue = T{}) : _value(std::move(initialValue)) {}

    const T& Value() const override { return _value; }

    engine::Subscription AddOnChangeListener(ValueChangeListener<T> listener) override
    {
        return _listeners.Add(std::move(listener));
    }

    void Set(T newValue) override
    {
        T oldValue = std::exchange(_value, std::move(newValue));
        if (!(oldValue == _value))
            _listeners.Raise(_value, oldValue);
    }

private:
    T _value;
    ListenerList<const T&, const T&> _listeners;
};

} // namespace mibble::utils
