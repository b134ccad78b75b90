// Brings the services up once per process in a fixed order, reporting progress, and says when it is done.
#pragma once
#include "engine/di/Container.h"
#include "engine/tasks/Task.h"
#include "services/bootstrap/IBootstrapService.h"

#include <string>

namespace mibble::engine {
class Container;
class SignalBus;
class PreferenceStore;
} // namespace mibble::engine

namespace mibble::app {

class BootstrapService final : public services::bootstrap::IBootstrapService, public engine::Initializable {
public:
    static constexpr int STRICT_AGE = 13;
    static constexpr const char* STRICT_KEY = "IS_STRICT";

    // The collaborators are taken from the project container as the sequence reaches them.
    BootstrapService(engine::Container& container, engine::SignalBus& signals, std::string corvelApiKey);

    bool AppBootstrapped() const override { return _appBootstrapped; }
    void Bootstrap() override;
    void Initialize() override { Bootstrap(); }

    // Whether the user counts as strict: asks the age gate unless an age of 13 or more was given before.
    engine::Task<bool> CheckUserAge() { return CheckUserAgeOf(this); }
    // An age given elsewhere lifts the strictness the same way.
    void UpdateUserStrict(const services::bootstrap::UserAgeApplySignal& signal);

private:
    static engine::Task<> Sequence(BootstrapService* self);
    static engine::Task<bool> CheckUserAgeOf(BootstrapService* self);
    void Progress(float progress);

    engine::Container& _container;
    engine::SignalBus& _signals;
    std::string _corvelApiKey;
    bool _appBootstrapped = false;
    engine::TaskScope _tasks;
};

} // namespace mibble::app
