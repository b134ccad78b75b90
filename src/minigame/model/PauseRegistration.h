// A pause handler's registration that ends once: when asked, or when its holder dies, so that nothing destroyed
// stays registered and nothing is unregistered twice.
#pragma once
#include "services/pause/IPauseManager.h"

namespace mibble::minigame {

class PauseRegistration {
public:
    PauseRegistration() = default;
    PauseRegistration(services::pause::IPauseManager& pauseManager, services::pause::IPauseHandler& handler)
        : _pauseManager(&pauseManager)
        , _handler(&handler)
    {
        pauseManager.Register(handler);
    }
    PauseRegistration(const PauseRegistration&) = delete;
    PauseRegistration& operator=(const PauseRegistration&) = delete;
    PauseRegistration(PauseRegistration&& other) noexcept { *this = std::move(other); }
    PauseRegistration& operator=(PauseRegistration&& other) noexcept
    {
        End();
        _pauseManager = std::exchange(other._pauseManager, nullptr);
        _handler = std::exchange(other._handler, nullptr);
        return *this;
    }
    ~PauseRegistration() { End(); }

    void End()
    {
        if (_pauseManager)
            std::exchange(_pauseManager, nullptr)->UnRegister(*_handler);
    }
    bool Active() const { return _pauseManager != nullptr; }

private:
    services::pause::IPauseManager* _pauseManager = nullptr;
    services::pause::IPauseHandler* _handler = nullptr;
};

} // namespace mibble::minigame
