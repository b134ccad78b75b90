// Keeps the set of reasons the app is paused for and tells every handler, in registration order, after each call,
// whether or not the state changed.
#pragma once
#include "services/pause/IPauseManager.h"

#include <set>
#include <vector>

namespace mibble::services::pause {

class PauseManager : public IPauseManager {
public:
    void SetPause(bool isPaused, PauseCallType callType) override;
    void Register(IPauseHandler& handler) override { _pauseHandlers.push_back(&handler); }
    void UnRegister(IPauseHandler& handler) override;
    bool IsPaused() const override { return _isPaused; }
    // For checks that nothing gone is left registered.
    std::size_t HandlerCount() const { return _pauseHandlers.size(); }

private:
    std::vector<IPauseHandler*> _pauseHandlers;
    std::set<PauseCallType> _pauses;
    bool _isPaused = false;
};

} // namespace mibble::services::pause
