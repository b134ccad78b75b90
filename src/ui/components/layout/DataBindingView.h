// Data binders for a view that is not a navigator's screen: each value is polled once a frame, after the
// updates, and handed on when it changed, while the view is enabled and its bindings are not paused.
#pragma once
#include "engine/scene/Component.h"
#include "navigation/utils/DataBinder.h"

#include <functional>
#include <memory>
#include <vector>

namespace mibble::ui::components {

class DataBindingView : public engine::Component {
public:
    // The setter is applied once at once, then whenever `comparator(previous, current)` says the value changed.
    template <typename T>
    void BindData(std::function<T()> getter, std::function<void(const T&)> setter,
                  std::function<bool(const T&, const T&)> comparator = [](const T& a, const T& b) { return !(a == b); })
    {
        _dataBinders.push_back(std::make_unique<navigation::DataBinder<T>>(std::move(getter), std::move(setter), std::move(comparator)));
    }
    void PauseBindings() { _isDataBindersEnabled = false; }
    void ResumeBindings() { _isDataBindersEnabled = true; }

protected:
    void OnEnable() override { ResumeBindings(); }
    void OnDisable() override { PauseBindings(); }
    void LateUpdate(double) override;

private:
    std::vector<std::unique_ptr<navigation::IDataBinder>> _dataBinders;
    bool _isDataBindersEnabled = true;
};

} // namespace mibble::ui::components
