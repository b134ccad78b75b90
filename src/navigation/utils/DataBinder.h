// A value polled once a frame and handed to a setter when a comparator says it changed.
#pragma once
#include <functional>

namespace mibble::navigation {

class IDataBinder {
public:
    virtual ~IDataBinder() = default;
    virtual void UpdateBindingData() = 0;
};

template <typename T> class DataBinder : public IDataBinder {
public:
    // The target shows the initial value at once.
    DataBinder(std::function<T()> getter, std::function<void(const T&)> setter, std::function<bool(const T&, const T&)> comparator)
        : _getter(std::move(getter)), _setter(std::move(setter)), _comparator(std::move(comparator)), _prevValue(_getter())
    {
        _setter(_prevValue);
    }

    void UpdateBindingData() override
    {
        T current = _getter();
        if (_comparator(_prevValue, current))
            _setter(current);
        _prevValue = std::move(current);
    }

private:
    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    std::function<bool(const T&, const T&)> _comparator;
    T _prevValue;
};

} // namespace mibble::navigation
