/*
 * Polls the binders in the order they were added, unless bindings are paused.
 */
#include "ui/components/layout/DataBindingView.h"

namespace mibble::ui::components {

void DataBindingView::LateUpdate(double)
{
    if (!_isDataBindersEnabled)
        return;
    for (auto& binder : _dataBinders)
        binder->UpdateBindingData();
}

} // namespace mibble::ui::components
