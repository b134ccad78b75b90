/*
 * Each constructor subscribes at once and captures its own address, so an event arriving before a
 * handler is set is dropped and the provider must not move.
 */
#include "services/app_state/AppEventProviders.h"

#include "engine/app/Engine.h"

namespace mibble::services::app_state {

AppPauseEventProvider::AppPauseEventProvider(engine::Engine& engine)
    : _subscription(engine.OnPause([this](bool paused) {
        if (_handler)
            _handler(paused);
    }))
{
}

AppQuitEventProvider::AppQuitEventProvider(engine::Engine& engine)
    : _subscription(engine.OnQuit([this] {
        if (_handler)
            _handler();
    }))
{
}

} // namespace mibble::services::app_state
