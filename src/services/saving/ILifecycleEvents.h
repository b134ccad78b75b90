// What the saving service hears of the app's lifecycle: focus changes and an orderly quit.
#pragma once
#include "engine/di/SignalBus.h"

#include <functional>

namespace mibble::services::saving {

class ILifecycleEvents {
public:
    virtual ~ILifecycleEvents() = default;
    [[nodiscard]] virtual engine::Subscription OnFocusChanged(std::function<void(bool hasFocus)> handler) = 0;
    [[nodiscard]] virtual engine::Subscription OnQuit(std::function<void()> handler) = 0;
};

} // namespace mibble::services::saving
