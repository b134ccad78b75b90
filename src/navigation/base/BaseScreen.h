// Every navigable screen: four lifecycle callbacks driven by its navigator, and data binders polled while it is active.
#pragma once
#include "navigation/utils/DataBinder.h"

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace mibble::navigation {

using Completion = std::function<void()>;

class BaseScreen : public engine::Component {
public:
    bool IsPoolable() const { return _isPoolable; }
    bool DataBindersEnabled() const { return _isDataBindersEnabled; }

    // The base implementations complete at once; a screen that animates calls `onComplete` when it is done.
    virtual void OnAppear(Completion onComplete);
    virtual void OnDisappear(Completion onComplete);
    virtual void OnBecameActive(Completion onComplete);
    virtual void OnBecameInactive(Completion onComplete);

    // The setter is applied once at once, then whenever `comparator(previous, current)` says the value changed.
    template <typename T>
    void BindData(std::function<T()> getter, std::function<void(const T&)> setter,
                  std::function<bool(const T&, const T&)> comparator = [](const T& a, const T& b) { return !(a == b); })
    {
        _dataBinders.push_back(std::make_unique<DataBinder<T>>(std::move(getter), std::move(setter), std::move(comparator)));
    }

protected:
    void LateUpdate(double) override;

private:
    template <typename> friend class BaseScreensInstancesManager;
    void MarkPoolable(bool poolable) { _isPoolable = poolable; }

    bool _isPoolable = false;
    bool _isDataBindersEnabled = true;
    std::vector<std::unique_ptr<IDataBinder>> _dataBinders;
};

} // namespace mibble::navigation
