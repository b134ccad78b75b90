/*
 * Completes each lifecycle callback at once, accepting an empty completion, and polls the data
 * binders in the late update while the screen is active. The flag behind this is private, so an
 * override of OnBecameActive or OnBecameInactive that skips the base leaves polling as it was.
 */
#include "navigation/base/BaseScreen.h"

namespace mibble::navigation {

void BaseScreen::OnAppear(Completion onComplete)
{
    if (onComplete)
        onComplete();
}

void BaseScreen::OnDisappear(Completion onComplete)
{
    if (onComplete)
        onComplete();
}

void BaseScreen::OnBecameActive(Completion onComplete)
{
    if (onComplete)
        onComplete();
    _isDataBindersEnabled = true;
}

void BaseScreen::OnBecameInactive(Completion onComplete)
{
    if (onComplete)
        onComplete();
    _isDataBindersEnabled = false;
}

void BaseScreen::LateUpdate(double)
{
    if (!_isDataBindersEnabled)
        return;
    for (auto& binder : _dataBinders)
        binder->UpdateBindingData();
}

} // namespace mibble::navigation
