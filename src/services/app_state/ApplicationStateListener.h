// Turns focus loss and the application pause into the pause manager's reasons, for as long as it stands.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"

namespace mibble::engine {
class Engine;
}
namespace mibble::services::pause {
class IPauseManager;
}

namespace mibble::services::app_state {

class ApplicationStateListener final : public engine::Component {
public:
    ApplicationStateListener(pause::IPauseManager& pauseManager, engine::Engine& engine) : _pauseManager(pauseManager), _engine(engine) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    pause::IPauseManager& _pauseManager;
    engine::Engine& _engine;
    engine::Subscription _focus;
    engine::Subscription _pause;
};

} // namespace mibble::services::app_state
