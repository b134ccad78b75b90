// Hand the engine's application pause and quit to one handler each, for as long as the app runs.
#pragma once
#include "engine/di/SignalBus.h"

#include <functional>

namespace mibble::engine {
class Engine;
}

namespace mibble::services::app_state {

class AppPauseEventProvider {
public:
    explicit AppPauseEventProvider(engine::Engine& engine);
    void SetAppPauseHandler(std::function<void(bool pauseStatus)> handler) { _handler = std::move(handler); }

private:
    std::function<void(bool)> _handler;
    engine::Subscription _subscription;
};

class AppQuitEventProvider {
public:
    explicit AppQuitEventProvider(engine::Engine& engine);
    void SetAppQuitHandler(std::function<void()> handler) { _handler = std::move(handler); }

private:
    std::function<void()> _handler;
    engine::Subscription _subscription;
};

} // namespace mibble::services::app_state
