#include "services/pause/PauseManager.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace mibble::services::pause {

void PauseManager::SetPause(bool isPaused, PauseCallType callType)
{
    if (isPaused)
        _pauses.insert(callType);
    else
        _pauses.erase(callType);
    _isPaused = !_pauses.empty();
    engine::Log::Verbose("Pause status:{}", _isPaused ? "True" : "False");
    // A handler may register or unregister others while it hears the news: walk a copy, and skip whoever left.
    const std::vector<IPauseHandler*> handlers = _pauseHandlers;
    for (IPauseHandler* handler : handlers)
        if (std::find(_pauseHandlers.begin(), _pauseHandlers.end(), handler) != _pauseHandlers.end())
            handler->SetPause(_isPaused);
}

void PauseManager::UnRegister(IPauseHandler& handler)
{
    auto found = std::find(_pauseHandlers.begin(), _pauseHandlers.end(), &handler);
    if (found != _pauseHandlers.end())
        _pauseHandlers.erase(found);
}

} // namespace mibble::services::pause
