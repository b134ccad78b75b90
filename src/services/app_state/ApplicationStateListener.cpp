/*
 * Focus loss and the application pause are reported under separate reasons, and both are released
 * when the component goes.
 */
#include "services/app_state/ApplicationStateListener.h"

#include "engine/app/Engine.h"
#include "services/pause/IPauseManager.h"

namespace mibble::services::app_state {

using pause::PauseCallType;

void ApplicationStateListener::Awake()
{
    _focus = _engine.OnFocus([manager = &_pauseManager](bool hasFocus) { manager->SetPause(!hasFocus, PauseCallType::ByApplicationFocus); });
    _pause = _engine.OnPause([manager = &_pauseManager](bool paused) { manager->SetPause(paused, PauseCallType::ByApplicationPause); });
}

void ApplicationStateListener::OnDestroy()
{
    _focus.Cancel();
    _pause.Cancel();
    // Once cancelled, the subscriptions can no longer clear a reason left set, so both are cleared
    // here.
    _pauseManager.SetPause(false, PauseCallType::ByApplicationFocus);
    _pauseManager.SetPause(false, PauseCallType::ByApplicationPause);
}

} // namespace mibble::services::app_state
