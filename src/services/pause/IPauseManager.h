// The one place that says whether the app is paused: paused while any reason holds, and every registered handler
// hears the result of every change.
#pragma once
#include "services/pause/IPauseHandler.h"
#include "services/pause/PauseCallType.h"

namespace mibble::services::pause {

class IPauseManager {
public:
    virtual ~IPauseManager() = default;
    virtual void SetPause(bool isPaused, PauseCallType callType) = 0;
    // A handler registered twice hears each change twice. It must unregister before it dies.
    virtual void Register(IPauseHandler& handler) = 0;
    // Removes the first registration; nothing when there is none.
    virtual void UnRegister(IPauseHandler& handler) = 0;
    virtual bool IsPaused() const = 0;
};

} // namespace mibble::services::pause
